/*
 * Builds the Import/Export dialog over ImportExportModel and keeps the widgets and the model in
 * step. Edits to the path, the part check boxes and the add/replace choice write straight into the
 * model's public fields. Switching mode, File Info and Go call into the model, after which Show
 * redraws whatever the model now reports. The model's backend is the session's import/export
 * wrapped so that each call runs on the given worker. The dialog is disabled while File Info or Go
 * waits on it.
 */
#include "pages/diagnostics/import_export_dialog.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>

#include "pages/diagnostics/diagnostics_texts.h"

namespace zpk::diagnostics {

namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

// The wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The dialog's file calls, each answered on a worker while the window goes on.
class OffThreadImportExport : public ImportExportBackend {
 public:
  OffThreadImportExport(ImportExportBackend& inner, controls::OffThread& thread)
      : inner_(inner), thread_(thread) {}
  std::optional<std::string> InstallDir() override {
    return thread_.RunAndWait<std::optional<std::string>>([this] { return inner_.InstallDir(); });
  }
  uint32_t CachedProfileCount() override {
    return thread_.RunAndWait<uint32_t>([this] { return inner_.CachedProfileCount(); });
  }
  int FileInfo(const std::string& path, settingsfile::SettingsFileInfo* info) override {
    return thread_.RunAndWait<int>([&] { return inner_.FileInfo(path, info); });
  }
  int Export(const std::string& path, const ExportParts& parts) override {
    // The wait cursor stays up for the whole wait and is restored when wait leaves scope, after
    // the result is back.
    WaitCursor wait;
    return thread_.RunAndWait<int>([&] { return inner_.Export(path, parts); });
  }
  settingsfile::ImportOutcome Import(const std::string& path,
                                     const settingsfile::ImportChoices& choices) override {
    WaitCursor wait;
    return thread_.RunAndWait<settingsfile::ImportOutcome>(
        [&] { return inner_.Import(path, choices); });
  }

 private:
  ImportExportBackend& inner_;
  controls::OffThread& thread_;
};

// Used for the right-aligned presence and count texts beside each part's check box.
QLabel* NewInfo(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setEnabled(false);  // drawn disabled
  return label;
}

}  // namespace

// The constructor relies on the member order in the header. sessionBackend_ comes before backend_,
// which wraps it. backend_ comes before model_, whose constructor already calls InstallDir through
// it. model_ comes before path_ and the check boxes, which read its path and take pointers to its
// flags.
ImportExportDialog::ImportExportDialog(DiagnosticsServices services, controls::OffThread& calls,
                                       QWidget* parent)
    : QDialog(parent),
      services_(services),
      sessionBackend_(services.session),
      backend_(std::make_unique<OffThreadImportExport>(sessionBackend_, calls)),
      model_(std::make_unique<ImportExportModel>(services.texts, *backend_, services.prompt,
                                                 services.adminGate)),
      import_(new QRadioButton(Text(kTextImportFrom), this)),
      export_(new QRadioButton(Text(kTextExportTo), this)),
      path_(new QLineEdit(ToQString(model_->path), this)),
      browse_(new QPushButton(QStringLiteral("..."), this)),
      global_(NewCheckBox(kTextGlobalSettings, &model_->global)),
      thirdParty_(NewCheckBox(kTextThirdPartyConfig, &model_->thirdParty)),
      profiles_(NewCheckBox(kTextProfiles, &model_->profiles)),
      add_(new QRadioButton(Text(kTextAddToExisting), this)),
      replace_(new QRadioButton(Text(kTextReplace), this)),
      fileInfo_(new QPushButton(Text(kTextFileInfo), this)),
      go_(new QPushButton(this)),
      globalInfo_(NewInfo(this)),
      thirdPartyInfo_(NewInfo(this)),
      profileInfo_(NewInfo(this)) {
  setWindowTitle(Text(kTextImportExport));
  setModal(true);
  path_->setAccessibleName(Text(kTextSettingsFile));
  browse_->setAccessibleName(Text(kTextBrowse));
  // Each accessible name copies the button's visible text.
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{import_, export_, add_, replace_, fileInfo_})
    button->setAccessibleName(button->text());
  // Two separate groups keep import/export and add/replace each mutually exclusive.
  auto* modes = new QButtonGroup(this);
  modes->addButton(import_);
  modes->addButton(export_);
  // This is set before the toggled connection below, so it does not reach the model, which already
  // starts in import mode.
  import_->setChecked(true);
  auto* profileModes = new QButtonGroup(this);
  profileModes->addButton(add_);
  profileModes->addButton(replace_);
  replace_->setChecked(model_->replace);

  // Switching between import and export hides rows; they keep their room so nothing shifts.
  for (QWidget* widget : std::initializer_list<QWidget*>{add_, replace_, fileInfo_, globalInfo_,
                                                         thirdPartyInfo_, profileInfo_}) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
  // The grid has seven rows: the mode buttons, the path with Browse, the three parts each with its
  // info label, add/replace, then File Info beside the go button.
  auto* grid = new QGridLayout(this);
  grid->addWidget(import_, 0, 0);
  grid->addWidget(export_, 0, 1);
  grid->addWidget(path_, 1, 0, 1, 2);
  grid->addWidget(browse_, 1, 2);
  grid->addWidget(global_, 2, 0);
  grid->addWidget(globalInfo_, 2, 1);
  grid->addWidget(thirdParty_, 3, 0);
  grid->addWidget(thirdPartyInfo_, 3, 1);
  grid->addWidget(profiles_, 4, 0);
  grid->addWidget(profileInfo_, 4, 1);
  grid->addWidget(add_, 5, 0);
  grid->addWidget(replace_, 5, 1);
  grid->addWidget(fileInfo_, 6, 0);
  grid->addWidget(go_, 6, 1, 1, 2);
  path_->setMinimumWidth(320);

  // Only import_ is connected. In the exclusive group, checking export_ unchecks import_ and fires
  // this handler with false, so one handler covers both directions.
  connect(import_, &QRadioButton::toggled, this, [this](bool checked) {
    model_->SetMode(checked ? ImportExportModel::Mode::kImport : ImportExportModel::Mode::kExport);
    Show();
  });
  // The model's path follows every keystroke as UTF-8; InFolder is applied only when a file call
  // is made.
  connect(path_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_->path = text.toStdString(); });
  connect(replace_, &QRadioButton::toggled, this,
          [this](bool checked) { model_->replace = checked; });
  connect(browse_, &QPushButton::clicked, this, &ImportExportDialog::Browse);
  connect(fileInfo_, &QPushButton::clicked, this, &ImportExportDialog::ShowFileInfo);
  connect(go_, &QPushButton::clicked, this, &ImportExportDialog::Go);
  // Draws the initial state once, since no toggle has fired during construction.
  Show();
}

ImportExportDialog::~ImportExportDialog() = default;

QString ImportExportDialog::Text(int number) const {
  return ToQString(services_.texts.Load(number));
}

QCheckBox* ImportExportDialog::NewCheckBox(int text, bool* value) {
  auto* box = new QCheckBox(Text(text), this);
  box->setAccessibleName(box->text());
  box->setChecked(*value);
  // Writes the box's state straight into the model field it was built for, for example
  // &model_->global for Global Settings.
  connect(box, &QCheckBox::toggled, this, [value](bool checked) { *value = checked; });
  return box;
}

// Every visible state comes from the model. Add/replace and File Info appear only in import mode.
// The info labels appear after a successful File Info. The profile count also appears in export
// mode, where it holds the cached count.
void ImportExportDialog::Show() {
  const bool importing = model_->importChoicesShown();
  add_->setVisible(importing);
  replace_->setVisible(importing);
  fileInfo_->setVisible(importing);
  go_->setText(ToQString(model_->goText()));
  go_->setAccessibleName(go_->text());
  globalInfo_->setText(ToQString(model_->globalInfo()));
  globalInfo_->setVisible(model_->globalInfoShown());
  thirdPartyInfo_->setText(ToQString(model_->thirdPartyInfo()));
  thirdPartyInfo_->setVisible(model_->thirdPartyInfoShown());
  profileInfo_->setText(ToQString(model_->profileInfo()));
  profileInfo_->setVisible(model_->profileInfoShown());
}

void ImportExportDialog::Browse() {
  QFileDialog dialog(this);
  // Import opens an existing file, and export saves under any name. The default name is
  // preselected.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const bool importing = model_->mode() == ImportExportModel::Mode::kImport;
  dialog.setAcceptMode(importing ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(importing ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters({Text(kTextMrwFiles) + QStringLiteral(" (*.mrw)"),
                         Text(kTextAllFiles) + QStringLiteral(" (*)")});
  dialog.selectFile(QString::fromUtf8(kDefaultSettingsName.data(),
                                      static_cast<int>(kDefaultSettingsName.size())));
  // A cancel or an empty selection leaves the path as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  // Setting the text fires textChanged, which stores the chosen path in the model.
  path_->setText(dialog.selectedFiles().front());
}

void ImportExportDialog::ShowFileInfo() {
  // Disabling the dialog blocks input while the model's call waits on the worker. Show then
  // redraws either the new info or the hidden labels left by a failure.
  setEnabled(false);
  model_->ShowFileInfo();
  setEnabled(true);
  Show();
}

// On success the dialog closes with accept. On any failure, including a refused admin request, it
// stays open and enabled so the user can change the choices.
void ImportExportDialog::Go() {
  setEnabled(false);
  const bool done = model_->Go();
  setEnabled(true);
  if (done)
    accept();
}

}  // namespace zpk::diagnostics
