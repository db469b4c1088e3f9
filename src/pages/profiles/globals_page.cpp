/*
 * Builds the Globals page's widgets, creates its GlobalsPageModel on a worker thread and routes
 * every user action through Act. Act runs the action on that thread and gathers each row's value
 * text, the selected row's editor and the button states into a Shown. Only then does it update the
 * widgets on the page's thread. The model reaches back through ChannelChooser for the channel
 * dialog and through the cross-thread prompt for messages. Arrange resizes the controls on every
 * resize and re-places them in the grid only when the orientation flips.
 */
#include "pages/profiles/globals_page.h"

#include <QResizeEvent>
#include <algorithm>
#include <string>

#include "controls/grid_placement.h"
#include "controls/window_thread.h"
#include "pages/profiles/channel_select_dialog.h"
#include "pages/profiles/profiles_texts.h"
#include "pages/profiles/property_list.h"
#include "pages/profiles/property_list_keys.h"

namespace zpk::pages::profiles {

namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

GlobalsPage::GlobalsPage(EditorServices& services, const app::TextSource& texts,
                         app::Prompt& prompt, app::AdminMode& adminMode, EditorLayout sizes,
                         QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      adminMode_(adminMode),
      layout_(sizes),
      modelThread_(QStringLiteral("globals page")),
      prompt_(prompt, *this),
      list_(new PropertyListView(kGlobalsRowCount, 2, this)),
      rowLabel_(new QLabel(this)),
      combo_(new QComboBox(this)),
      edit_(new QLineEdit(this)),
      commit_(new QPushButton(ToQString(texts.Load(kTextCommit)), this)),
      channels_(new QPushButton(ToQString(texts.Load(kTextChannels)), this)) {
  // This is read here on the page's thread; only the plain bool goes into the model's constructor.
  const bool admin = adminMode.on();
  // Capturing locals by reference works because RunAndWait returns only once the model exists.
  modelThread_.RunAndWait([&] {
    // ChannelChooser is a private base, so the conversion is made here inside a member, and the
    // model sees only the chooser interface.
    ChannelChooser& channels = *this;
    model_ = std::make_unique<GlobalsPageModel>(services, texts, prompt_, channels, admin);
  });
  list_->setHorizontalHeaderLabels(
      {ToQString(texts.Load(kTextProperty)), ToQString(texts.Load(kTextValue))});
  list_->setAccessibleName(ToQString(texts.Load(kTextGlobalsTab)));
  SetUpPropertyList(*list_);
  SetUpListFont(*list_, layout_.fixedScreen);
  SizeListRows(*list_, layout_.fixedScreen);
  SetUpEditorColumn(*rowLabel_, {combo_});
  for (int row = 0; row < kGlobalsRowCount; ++row) {
    list_->setItem(row, kPropertyColumn,
                   NewListItem(ToQString(model_->Label(static_cast<GlobalsRow>(row)))));
    list_->setItem(row, kValueColumn, NewListItem({}));
  }
  list_->setObjectName(QStringLiteral("globalsList"));
  combo_->setObjectName(QStringLiteral("valueCombo"));
  edit_->setObjectName(QStringLiteral("valueEdit"));
  commit_->setObjectName(QStringLiteral("commitButton"));
  channels_->setObjectName(QStringLiteral("channelsButton"));
  commit_->setAccessibleName(commit_->text());
  channels_->setAccessibleName(channels_->text());

  grid_ = new QGridLayout(this);
  Arrange();

  // Moving to another cell runs no action; it only refreshes the page, which refills the editor
  // for the new row.
  connect(list_, &QTableWidget::currentCellChanged, this, [this] { Act({}); });
  // Only the user's own picks and keystrokes reach the model, never the page filling them in.
  // A pick is offered again afterwards: a refused supplicant switch or a cancelled channel dialog
  // shows what holds.
  connect(combo_, &QComboBox::activated, this, [this](int position) {
    // The row is read on the page's thread when the pick arrives, since the action itself runs on
    // the worker.
    Act([row = SelectedRow(), position](GlobalsPageModel& model) {
      model.ChooseEntry(row, position);
    });
  });
  connect(edit_, &QLineEdit::textEdited, this, &GlobalsPage::TextEdited);
  connect(commit_, &QPushButton::clicked, this, &GlobalsPage::Commit);
  connect(channels_, &QPushButton::clicked, this,
          [this] { Act([](GlobalsPageModel& model) { model.PressChannels(); }); });
  // Admin mode changes go through Act, so the model switches and Commit's state is redrawn at
  // once.
  subscription_ = adminMode_.Subscribe(
      [this](bool on) { Act([on](GlobalsPageModel& model) { model.SetAdminMode(on); }); });

  controls::HideClosedListItems(*combo_);
  new PropertyListKeys(
      *list_, *combo_, *edit_,
      [this] {
        // The list's key handler commits only in administrator mode.
        if (adminMode_.on())
          Commit();
      },
      [] { return true; }, this);

  // Setting the first current cell emits currentCellChanged, so this is where the page first shows
  // the model's values.
  list_->setCurrentCell(0, kValueColumn);
}

GlobalsPage::~GlobalsPage() {
  // Unsubscribing first stops admin callbacks from calling Act while the model is torn down on its
  // thread.
  adminMode_.Unsubscribe(subscription_);
  modelThread_.RunAndWait([this] { model_.reset(); });
}

void GlobalsPage::resizeEvent(QResizeEvent* event) {
  Arrange();
  QWidget::resizeEvent(event);
}

void GlobalsPage::Arrange() {
  const bool landscape = IsLandscape(width(), height());
  // Heights and maximum widths depend on the size, so they are set on every resize; the grid
  // itself is rebuilt only below.
  ApplyControlHeights(ControlHeightsFor(layout_, landscape), {commit_, channels_}, {combo_});
  const GlobalsArrangement arrangement = ArrangeGlobals(width(), height());
  ApplyLineGap(*grid_, arrangement.lineGap);
  rowLabel_->setMaximumWidth(arrangement.valueLabelMaxWidth > 0 ? arrangement.valueLabelMaxWidth
                                                                : QWIDGETSIZE_MAX);
  commit_->setMaximumWidth(arrangement.commitMaxWidth > 0 ? arrangement.commitMaxWidth
                                                          : QWIDGETSIZE_MAX);
  // arrangedLandscape_ is empty until the first call, so the first Arrange always places the
  // controls; later calls do so only when the orientation flips.
  if (arrangedLandscape_ == landscape)
    return;
  arrangedLandscape_ = landscape;
  controls::PlaceInGrid(*grid_, *rowLabel_, arrangement.valueLabel);
  // The combo box and the line edit share the value editor's cell; ShowValueEditor decides which
  // one shows.
  controls::PlaceInGrid(*grid_, *combo_, arrangement.valueEditor);
  controls::PlaceInGrid(*grid_, *edit_, arrangement.valueEditor);
  controls::PlaceInGrid(*grid_, *commit_, arrangement.commit);
  controls::PlaceInGrid(*grid_, *list_, arrangement.list);
  controls::PlaceInGrid(*grid_, *channels_, arrangement.channels);
  controls::SetGridStretches(*grid_, arrangement.stretches);
}

void GlobalsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    SizeListRows(*list_, layout_.fixedScreen);
    FitColumnsToTexts(*list_, !layout_.fixedScreen);
  }
  QWidget::changeEvent(event);
}

bool GlobalsPage::ConfirmLeave() {
  bool leave = false;
  Act([&leave](GlobalsPageModel& model) { leave = model.ConfirmClose(); });
  return leave;
}

std::optional<uint32_t> GlobalsPage::ChooseChannels(uint32_t mask) {
  // The model asks for channels from its worker thread, so CallOnThreadOf runs the modal dialog on
  // the page's own thread.
  return controls::CallOnThreadOf(
      *this, [this, mask] { return ChannelSelectDialog::Choose(texts_, mask, this); },
      std::optional<uint32_t>());
}

GlobalsRow GlobalsPage::SelectedRow() const {
  // currentRow is -1 while no cell is current; that case reads as the first row.
  return static_cast<GlobalsRow>(std::max(list_->currentRow(), 0));
}

void GlobalsPage::Act(const std::function<void(GlobalsPageModel&)>& action, bool refillEditor) {
  const GlobalsRow row = SelectedRow();
  Shown shown;
  // Every read of the model happens inside this call on the worker; Show below touches only the
  // gathered copy.
  modelThread_.RunAndWait([&] {
    if (action)
      action(*model_);
    for (int each = 0; each < kGlobalsRowCount; ++each)
      shown.values[each] = model_->Value(static_cast<GlobalsRow>(each));
    // SelectRow also sets the Commit and Channels states read just after it, so it must come
    // before them.
    shown.editor = model_->SelectRow(row);
    shown.commitEnabled = model_->commitEnabled();
    shown.channelsVisible = model_->channelsButtonVisible();
    shown.channelsEnabled = model_->channelsButtonEnabled();
  });
  Show(shown, refillEditor);
}

void GlobalsPage::Show(const Shown& shown, bool refillEditor) {
  for (int row = 0; row < kGlobalsRowCount; ++row)
    list_->item(row, kValueColumn)->setText(ToQString(shown.values[row]));
  FitColumnsToTexts(*list_, !layout_.fixedScreen);
  if (refillEditor)
    FillEditor(shown.editor);
  commit_->setEnabled(shown.commitEnabled);
  channels_->setVisible(shown.channelsVisible);
  channels_->setEnabled(shown.channelsEnabled);
}

void GlobalsPage::FillEditor(const ValueEditor& editor) {
  rowLabel_->setText(list_->item(static_cast<int>(SelectedRow()), kPropertyColumn)->text());
  ShowValueEditor(editor, rowLabel_->text(), *combo_, *edit_);
}

void GlobalsPage::TextEdited(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  // Passing false leaves the line edit untouched, so the model's echo does not reset the text or
  // caret while the user types.
  Act(
      [row = SelectedRow(), &utf8](GlobalsPageModel& model) {
        model.EditText(row, std::string_view(utf8.constData(), utf8.size()));
      },
      false);
  // The UTF-8 copy of the typed text, which may be the administrator password, is overwritten with
  // zeros once the model has taken it.
  utf8.fill('\0');
}

void GlobalsPage::Commit() {
  Act([](GlobalsPageModel& model) { model.Commit(); });
}

}  // namespace zpk::pages::profiles
