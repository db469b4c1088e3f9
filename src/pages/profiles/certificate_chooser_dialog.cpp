/*
 * Builds the "Certificates" dialog over a CertificateChooserModel. The constructor lets the model
 * read the stores once and adds one tab per model page, either a list of that store's rows or the
 * file name box. It wires tab changes, row selections and typing back into the model. OK and
 * Cancel only close the dialog; Choose runs it modally and asks the model for the result after OK.
 * The public constructor reads the default certificate folder on a worker and uses the present
 * time, while the other takes any lister and time.
 */
#include "pages/profiles/certificate_chooser_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>
#include <string>

#include "app/app_texts.h"
#include "controls/off_thread.h"
#include "platform/certificate_store.h"
#include "platform/paths.h"

namespace zpk::pages::profiles {

namespace {

// Wide enough for a name and an issuer side by side, tall enough for a dozen rows.
constexpr int kWidth = 560;
constexpr int kHeight = 360;

QString ToQString(const std::string& text) {
  // fromStdString reads the bytes as UTF-8.
  return QString::fromStdString(text);
}

QStringList ToQStringList(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts)
    list.append(ToQString(text));
  return list;
}

// The cells of a row under the page's columns: a user certificate page shows "Issued To" too.
QStringList Cells(const ChooserPage& page, const CertificateRow& row) {
  // Two cells, or three on a user certificate page, matching the columns the model gives that
  // page.
  QStringList cells;
  if (page.kind == ChooserPageKind::kUserCert)
    cells.append(ToQString(row.issuedTo));
  cells.append(ToQString(row.issuedBy));
  cells.append(ToQString(row.expires));
  return cells;
}

// Wall-clock seconds since the epoch, read once per dialog; the model compares each certificate's
// end date with it.
int64_t SecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Read on a worker while the window goes on painting: a store folder on a slow disk or a share
// must not freeze it.
std::vector<platform::CertificateInfo> ListFromCertDir(std::string_view store) {
  controls::OffThread reader(QStringLiteral("certificate store"));
  // The caller waits for the list; only the reading itself runs on the worker.
  return reader.RunAndWait<std::vector<platform::CertificateInfo>>(
      [store] { return platform::ListCertificateStore(platform::DefaultCertDir(), store); });
}

QPushButton* NewButton(const std::string& text, const char* objectName, QWidget* parent) {
  auto* button = new QPushButton(ToQString(text), parent);
  // The button's own text doubles as its accessible name, and the object name lets each button be
  // looked up.
  button->setAccessibleName(button->text());
  button->setObjectName(QString::fromLatin1(objectName));
  return button;
}

}  // namespace

CertificateChooserDialog::CertificateChooserDialog(ChooserMode mode, const ChooserResult& current,
                                                   const app::TextSource& texts, QWidget* parent)
    : CertificateChooserDialog(mode, current, texts, ListFromCertDir, SecondsNow(), parent) {}

CertificateChooserDialog::CertificateChooserDialog(ChooserMode mode, const ChooserResult& current,
                                                   const app::TextSource& texts,
                                                   const CertificateChooserModel::StoreLister& list,
                                                   int64_t now, QWidget* parent)
    : QDialog(parent), model_(mode, list, texts, now, current), tabs_(new QTabWidget(this)) {
  setWindowTitle(ToQString(model_.title()));
  tabs_->setObjectName(QStringLiteral("certificatePages"));
  tabs_->setAccessibleName(windowTitle());
  // Tabs follow the model's page order, so a tab's index is its page index in ShowPage and
  // SelectRow.
  for (size_t index = 0; index < model_.pages().size(); ++index) {
    const ChooserPage& page = model_.pages()[index];
    QWidget* content =
        page.kind == ChooserPageKind::kInputFile ? NewFilePage(page) : NewStorePage(index, page);
    tabs_->addTab(content, ToQString(page.title));
  }
  // A page counts once the user has seen it: only seen pages decide what OK hands back.
  connect(tabs_, &QTabWidget::currentChanged, this,
          [this](int index) { model_.ShowPage(static_cast<size_t>(index)); });

  QPushButton* ok = NewButton(texts.Load(app::kTextOk), "okButton", this);
  QPushButton* cancel = NewButton(texts.Load(app::kTextCancel), "cancelButton", this);
  // Enter in the dialog presses OK.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // A small screen gets the whole of its free area rather than a dialog that runs off it.
  resize(QSize(kWidth, kHeight).boundedTo(screen()->availableSize()));
}

QWidget* CertificateChooserDialog::NewStorePage(size_t index, const ChooserPage& page) {
  auto* list = new QTreeWidget(this);
  // The page index in the object name tells the lists apart, e.g. "certificateList1" for the
  // second page.
  list->setObjectName(QStringLiteral("certificateList%1").arg(index));
  list->setAccessibleName(ToQString(page.title));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAlternatingRowColors(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One whole row at a time, matching the single selected row the model keeps per page.
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setHeaderLabels(ToQStringList(page.columns));
  for (const CertificateRow& row : page.rows)
    list->addTopLevelItem(new QTreeWidgetItem(Cells(page, row)));
  // Only a user page starts with a selection, its "No cert. selected" row. This happens before the
  // selection signal is connected, so the model is not told again what it already holds.
  if (page.selected >= 0)
    list->setCurrentItem(list->topLevelItem(page.selected));
  // The last column stretches to the list's width.
  for (int column = 0; column + 1 < list->columnCount(); ++column)
    list->resizeColumnToContents(column);
  // The connection ends with the list or the dialog, so the captured pointer is never used after
  // either is gone.
  connect(list, &QTreeWidget::itemSelectionChanged, this,
          [this, index, list] { RowSelected(index, *list); });
  return list;
}

QWidget* CertificateChooserDialog::NewFilePage(const ChooserPage& page) {
  auto* content = new QWidget(this);
  auto* hint = new QLabel(ToQString(model_.fileHint()), content);
  // The box starts with the model's file name. textEdited fires only on the user's typing, so this
  // initial text does not call SetFileName.
  auto* edit = new QLineEdit(ToQString(model_.fileName()), content);
  edit->setObjectName(QStringLiteral("fileNameEdit"));
  edit->setAccessibleName(ToQString(page.title));
  edit->setAccessibleDescription(hint->text());
  // Ties the hint label to the box it describes.
  hint->setBuddy(edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetFileName(text.toStdString()); });
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(hint);
  layout->addWidget(edit);
  layout->addStretch();
  return content;
}

void CertificateChooserDialog::RowSelected(size_t page, const QTreeWidget& list) {
  const QList<QTreeWidgetItem*> selected = list.selectedItems();
  // No selected row sends -1, which clears the page's choice; under single selection the first
  // item is the only one.
  model_.SelectRow(page, selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first()));
}

std::optional<ChooserResult> CertificateChooserDialog::Choose(ChooserMode mode,
                                                              const ChooserResult& current,
                                                              const app::TextSource& texts,
                                                              QWidget* parent) {
  CertificateChooserDialog dialog(mode, current, texts, parent);
  // Anything other than Accepted, closing the window included, counts as Cancel.
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  // result() asks the model, so only the pages the user visited change the caller's value.
  return dialog.result();
}

}  // namespace zpk::pages::profiles
