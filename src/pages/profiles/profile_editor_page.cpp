/*
 * A Qt page that shows a ProfileEditorModel and passes the user's actions to it, with the model
 * living on the worker thread held by modelThread_. Each action goes through Step. Step runs a
 * lambda on that thread and waits for it, then calls Read there to copy everything the page shows
 * into a Shown snapshot. The Render functions then paint the widgets on the window thread from
 * shown_ alone. selectedRow_ carries the remembered row from one step to the next, and Read may
 * replace it. The drop-down and the list are refilled under QSignalBlocker, so repainting them
 * never starts another step.
 */
#include "pages/profiles/profile_editor_page.h"

#include <QFont>
#include <QHeaderView>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "controls/grid_placement.h"
#include "pages/profiles/profiles_texts.h"
#include "pages/profiles/property_list.h"
#include "pages/profiles/property_list_keys.h"

namespace zpk::pages::profiles {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so model texts are expected in that encoding.
QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

ProfileEditorPage::ProfileEditorPage(EditorServices& services, const app::TextSource& texts,
                                     app::Prompt& prompt, app::AdminMode& adminMode,
                                     EditorSettings settings, EditorDialogs& dialogs,
                                     EditorLayout sizes, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      adminMode_(adminMode),
      dialogs_(dialogs),
      layout_(sizes),
      modelThread_(QStringLiteral("profile editor")),
      prompt_(prompt, *this),
      profileLabel_(new QLabel(ToQString(texts.Load(kTextProfileLabel)), this)),
      profiles_(new QComboBox(this)),
      new_(new QPushButton(ToQString(texts.Load(kTextNew)), this)),
      delete_(new QPushButton(ToQString(texts.Load(kTextDelete)), this)),
      list_(new PropertyListView(this)),
      rowLabel_(new QLabel(ToQString(texts.Load(kTextValueLabel)), this)),
      combo_(new QComboBox(this)),
      edit_(new QLineEdit(this)),
      commit_(new QPushButton(ToQString(texts.Load(kTextCommit)), this)) {
  // The model starts in the current administrator mode; later changes arrive through the
  // subscription made below.
  settings.adminMode = adminMode.on();
  // The model is built on its own thread. The page waits for it, so the reference captures stay
  // valid and model_ is set before any Step runs.
  modelThread_.RunAndWait([&] {
    model_ = std::make_unique<ProfileEditorModel>(services, texts, prompt_, std::move(settings));
  });
  profileLabel_->setBuddy(profiles_);
  profiles_->setAccessibleName(profileLabel_->text());
  list_->setAccessibleName(ToQString(texts.Load(kTextProfileTab)));
  SetUpPropertyList(*list_);
  SetUpEditorColumn(*rowLabel_, {profiles_, combo_});
  for (QPushButton* button : {new_, delete_, commit_})
    button->setAccessibleName(button->text());
  SetUpListFont(*list_, layout_.fixedScreen);
  SizeListRows(*list_, layout_.fixedScreen);
  profiles_->setObjectName(QStringLiteral("profileDropDown"));
  new_->setObjectName(QStringLiteral("newButton"));
  delete_->setObjectName(QStringLiteral("deleteButton"));
  list_->setObjectName(QStringLiteral("profileList"));
  combo_->setObjectName(QStringLiteral("valueCombo"));
  edit_->setObjectName(QStringLiteral("valueEdit"));
  commit_->setObjectName(QStringLiteral("commitButton"));

  // The grid is made after every widget exists because Arrange places them all into it.
  grid_ = new QGridLayout(this);
  // arrangedLandscape_ is still empty here, so this first call places every widget whatever the
  // orientation.
  Arrange();

  // currentCellChanged also carries the column and the previous cell; only the new row matters to
  // the editor.
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) { RowSelected(row); });
  // Property views also emit itemChanged while RenderList fills them, but that happens under a
  // signal blocker, and AutoProfileToggled ignores every view except the auto-profile list.
  connect(list_, &QTableWidget::itemChanged, this, &ProfileEditorPage::AutoProfileToggled);
  // Only the user's own picks and keystrokes reach the model, never the page filling them in.
  connect(profiles_, &QComboBox::activated, this, [this](int position) {
    Step([position](ProfileEditorModel& model) { model.SelectEntry(position); });
    Render();
  });
  connect(combo_, &QComboBox::activated, this, &ProfileEditorPage::EntryChosen);
  connect(edit_, &QLineEdit::textEdited, this, &ProfileEditorPage::TextEdited);
  connect(new_, &QPushButton::clicked, this, &ProfileEditorPage::New);
  connect(delete_, &QPushButton::clicked, this, [this] {
    Step([](ProfileEditorModel& model) { model.Delete(); });
    Render();
  });
  connect(commit_, &QPushButton::clicked, this, [this] {
    Step([](ProfileEditorModel& model) { model.Commit(); });
    Render();
  });
  // The handle is kept so that the destructor can unsubscribe before the model goes away.
  subscription_ = adminMode_.Subscribe([this](bool on) {
    Step([on](ProfileEditorModel& model) { model.SetAdminMode(on); });
    Render();
  });

  for (QComboBox* combo : {profiles_, combo_})
    controls::HideClosedListItems(*combo);
  // The key handler is parented to the page, so Qt deletes it with the page. Its second callback
  // uses the same condition RenderEditor uses to decide whether a value editor is showing.
  new PropertyListKeys(
      *list_, *combo_, *edit_, [this] { CommitInAdminMode(); },
      [this] { return shown_.view != EditorView::kAutoProfile && !shown_.rows.empty(); }, this);
  // No Step has run yet, so this paints the default Shown: an empty drop-down with no current
  // item, no rows, and a hidden editor. The first step, such as Activate, fills the page.
  Render();
}

void ProfileEditorPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // A new font changes the text height, so the row heights and the column widths are both
    // recomputed.
    SizeListRows(*list_, layout_.fixedScreen);
    FitColumnsToTexts(*list_, !layout_.fixedScreen);
  }
  QWidget::changeEvent(event);
}

void ProfileEditorPage::resizeEvent(QResizeEvent* event) {
  Arrange();
  QWidget::resizeEvent(event);
}

void ProfileEditorPage::Arrange() {
  const bool landscape = IsLandscape(width(), height());
  // The control heights and the line gap are set again on every resize. The widgets are re-placed
  // in the grid only when the orientation flips.
  ApplyControlHeights(ControlHeightsFor(layout_, landscape), {new_, delete_, commit_},
                      {profiles_, combo_});
  const ProfileEditorArrangement arrangement = ArrangeProfileEditor(width(), height());
  ApplyLineGap(*grid_, arrangement.lineGap);
  if (arrangedLandscape_ == landscape)
    return;
  arrangedLandscape_ = landscape;
  controls::PlaceInGrid(*grid_, *profileLabel_, arrangement.profileLabel);
  controls::PlaceInGrid(*grid_, *profiles_, arrangement.profileDropDown);
  controls::PlaceInGrid(*grid_, *new_, arrangement.newButton);
  controls::PlaceInGrid(*grid_, *delete_, arrangement.deleteButton);
  controls::PlaceInGrid(*grid_, *list_, arrangement.list);
  controls::PlaceInGrid(*grid_, *rowLabel_, arrangement.valueLabel);
  // The combo box and the line edit share one cell; ShowValueEditor decides which of them is
  // visible.
  controls::PlaceInGrid(*grid_, *combo_, arrangement.valueEditor);
  controls::PlaceInGrid(*grid_, *edit_, arrangement.valueEditor);
  controls::PlaceInGrid(*grid_, *commit_, arrangement.commit);
  controls::SetGridStretches(*grid_, arrangement.stretches);
}

ProfileEditorPage::~ProfileEditorPage() {
  // Unsubscribing comes first so that no admin-mode callback can start a Step while the model is
  // being destroyed on its thread.
  adminMode_.Unsubscribe(subscription_);
  modelThread_.RunAndWait([this] { model_.reset(); });
}

void ProfileEditorPage::CommitInAdminMode() {
  if (!adminMode_.on())
    return;
  Step([](ProfileEditorModel& model) { model.Commit(); });
  Render();
}

void ProfileEditorPage::Activate() {
  Step([](ProfileEditorModel& model) { model.Activate(); });
  Render();
}

void ProfileEditorPage::ShowAddedProfile() {
  Step([](ProfileEditorModel& model) { model.ProfileAdded(); });
  // This is a position in shown_.rows, one past kFastReauth's numeric value, and not a row value.
  // If that value were 5, the row at position 6 would be chosen.
  constexpr size_t kFirstCredentialRow = static_cast<size_t>(ProfileRow::kFastReauth) + 1;
  if (shown_.view == EditorView::kProfile && shown_.rows.size() > kFirstCredentialRow) {
    selectedRow_ = shown_.rows[kFirstCredentialRow];
    // The empty step lets Read move the editor onto the row just stored in selectedRow_.
    Step([](ProfileEditorModel&) {});
  }
  Render();
}

bool ProfileEditorPage::ConfirmLeave() {
  bool leave = true;
  // leave is written on the model thread; the value is read only after the step has returned.
  Step([&leave](ProfileEditorModel& model) { leave = model.Leave(); });
  Render();
  return leave;
}

void ProfileEditorPage::Step(const std::function<void(ProfileEditorModel&)>& action) {
  // The model thread gets the remembered row as a value and hands the row it shows back.
  const ProfileRow wanted = selectedRow_;
  Shown shown = modelThread_.RunAndWait<Shown>([&] {
    action(*model_);
    return Read(*model_, wanted);
  });
  shown_ = std::move(shown);
  // The page adopts whichever row Read settled on, which may differ from the one it asked for.
  selectedRow_ = shown_.selectedRow;
}

ProfileEditorPage::Shown ProfileEditorPage::Read(ProfileEditorModel& model, ProfileRow wanted) {
  Shown shown;
  shown.entries = model.entries();
  shown.selectedEntry = model.selectedEntry();
  shown.view = model.view();
  shown.rows = model.Rows();
  for (ProfileRow row : shown.rows) {
    // cells and states are filled in step with rows, so one index addresses the same row in all
    // three vectors.
    shown.cells.emplace_back(model.Label(row), model.Value(row));
    shown.states.push_back(model.State(row));
  }
  shown.autoRows = model.autoProfileRows();
  // A row that went away with the security choices gives its place to the first row.
  shown.selectedRow = wanted;
  // If wanted was a credential row that a security choice removed, the editor falls back to the
  // first shown row. If no rows are shown, it falls back to kProfileName, and the editor and its
  // label keep their defaults.
  if (std::find(shown.rows.begin(), shown.rows.end(), wanted) == shown.rows.end())
    shown.selectedRow = shown.rows.empty() ? ProfileRow::kProfileName : shown.rows.front();
  if (!shown.rows.empty()) {
    // SelectRow both tells the model which row is being edited and returns the editor to show for
    // it.
    shown.editor = model.SelectRow(shown.selectedRow);
    shown.editorLabel = model.Label(shown.selectedRow);
  }
  shown.commitEnabled = model.commitEnabled();
  shown.deleteEnabled = model.deleteEnabled();
  return shown;
}

void ProfileEditorPage::Render() {
  RenderDropDown();
  RenderList();
  RenderEditor();
  RenderButtons();
}

void ProfileEditorPage::RenderDropDown() {
  QSignalBlocker blocker(profiles_);
  profiles_->clear();
  for (const DropDownEntry& entry : shown_.entries)
    profiles_->addItem(ToQString(entry.name));
  // An index of -1 leaves the drop-down with no current item.
  profiles_->setCurrentIndex(shown_.selectedEntry);
}

void ProfileEditorPage::RenderList() {
  // Without the blocker, setItem would fire itemChanged into AutoProfileToggled, and
  // setCurrentCell would fire currentCellChanged into RowSelected, each of them starting a Step.
  QSignalBlocker blocker(list_);
  if (shown_.view == EditorView::kAutoProfile) {
    list_->setColumnCount(1);
    list_->setHorizontalHeaderLabels({ToQString(texts_.Load(kTextProfileTab))});
    list_->setRowCount(static_cast<int>(shown_.autoRows.size()));
    for (int row = 0; row < list_->rowCount(); ++row) {
      const AutoProfileRow& entry = shown_.autoRows[static_cast<size_t>(row)];
      QTableWidgetItem* item = NewListItem(ToQString(entry.name));
      // Outside administrator mode the check state is still drawn, but the user cannot toggle it.
      item->setFlags(item->flags() | (adminMode_.on() ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
      item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
      list_->setItem(row, 0, item);
    }
    FitColumnsToTexts(*list_, !layout_.fixedScreen);
    return;
  }
  list_->setColumnCount(2);
  list_->setHorizontalHeaderLabels(
      {ToQString(texts_.Load(kTextProperty)), ToQString(texts_.Load(kTextValue))});
  list_->setRowCount(static_cast<int>(shown_.rows.size()));
  for (int row = 0; row < list_->rowCount(); ++row) {
    const auto& [label, value] = shown_.cells[static_cast<size_t>(row)];
    list_->setItem(row, kPropertyColumn, NewListItem(ToQString(label)));
    QTableWidgetItem* valueItem = NewListItem(ToQString(value));
    MarkValueState(*valueItem, shown_.states[static_cast<size_t>(row)]);
    list_->setItem(row, kValueColumn, valueItem);
  }
  FitColumnsToTexts(*list_, !layout_.fixedScreen);
  // After a refill the current cell is put back on the value column of the remembered row, if that
  // row is still shown.
  auto selected = std::find(shown_.rows.begin(), shown_.rows.end(), selectedRow_);
  if (selected != shown_.rows.end())
    list_->setCurrentCell(static_cast<int>(selected - shown_.rows.begin()), kValueColumn);
}

void ProfileEditorPage::MarkValueState(QTableWidgetItem& item, RowState state) {
  // Stored values keep the item's normal font and carry no note.
  if (state == RowState::kStored)
    return;
  QFont font = item.font();
  font.setBold(true);
  // Pending values are shown bold, and refused values bold and italic.
  font.setItalic(state == RowState::kRefused);
  item.setFont(font);
  QString note =
      ToQString(texts_.Load(state == RowState::kPending ? kTextValuePending : kTextValueRefused));
  item.setToolTip(note);
  item.setData(Qt::AccessibleDescriptionRole, note);
}

void ProfileEditorPage::RenderEditor() {
  // The value editor is shown only for property rows, never in the auto-profile list.
  const bool rows = shown_.view != EditorView::kAutoProfile && !shown_.rows.empty();
  rowLabel_->setVisible(rows);
  if (!rows) {
    combo_->hide();
    edit_->hide();
    return;
  }
  rowLabel_->setText(ToQString(shown_.editorLabel));
  ShowValueEditor(shown_.editor, rowLabel_->text(), *combo_, *edit_);
  // isVisibleTo(this) judges visibility relative to the page, so the buddy is right even while the
  // page itself is hidden.
  rowLabel_->setBuddy(combo_->isVisibleTo(this) ? static_cast<QWidget*>(combo_) : edit_);
}

void ProfileEditorPage::RenderButtons() {
  const bool admin = adminMode_.on();
  commit_->setEnabled(shown_.commitEnabled);
  // New depends only on administrator mode, while Commit and Delete follow what the model allows.
  new_->setEnabled(admin);
  delete_->setEnabled(shown_.deleteEnabled);
}

void ProfileEditorPage::RowSelected(int row) {
  // Rejects the -1 that Qt sends when the list is cleared, rows outside the snapshot, and every
  // selection in the auto-profile list.
  if (shown_.view == EditorView::kAutoProfile || row < 0 ||
      row >= static_cast<int>(shown_.rows.size()))
    return;
  selectedRow_ = shown_.rows[static_cast<size_t>(row)];
  // The empty step lets Read move the editor. Only the editor is repainted, because the list
  // already shows the new current cell.
  Step([](ProfileEditorModel&) {});
  RenderEditor();
}

void ProfileEditorPage::EntryChosen(int position) {
  const ProfileRow row = selectedRow_;
  std::optional<ChooserMode> mode;
  ChooserResult current;
  // One step asks whether the entry opens a chooser and, when it does not, applies the entry at
  // once.
  Step([row, position, &mode, &current](ProfileEditorModel& model) {
    mode = model.ChooserFor(row, position);
    if (mode)
      current = model.CertificateChoice(row);
    else
      model.ChooseEntry(row, position);
  });
  // The chooser is a dialog of the window: it runs here, and only its result goes to the model.
  if (mode) {
    // After Cancel no second step runs, but the page is still repainted below.
    if (std::optional<ChooserResult> chosen = dialogs_.ChooseCertificate(*mode, current, this)) {
      // The references to mode and chosen stay valid because the step waits for the model thread.
      Step([row, &mode, &chosen](ProfileEditorModel& model) {
        model.ChooseCertificate(row, *mode, *chosen);
      });
    }
  }
  // Rendered whole: a security choice adds or removes the credential rows.
  Render();
}

void ProfileEditorPage::TextEdited(const QString& text) {
  // The UTF-8 copy is wiped after the step so that the typed text, which can be a password, does
  // not linger in this buffer.
  QByteArray utf8 = text.toUtf8();
  const ProfileRow row = selectedRow_;
  Step([row, &utf8](ProfileEditorModel& model) {
    // The view points into utf8 and is valid only while this step runs.
    model.EditText(row, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  });
  utf8.fill('\0');
  // The box keeps what the user is typing; only the list and the buttons follow.
  RenderList();
  RenderButtons();
}

void ProfileEditorPage::AutoProfileToggled(QTableWidgetItem* item) {
  if (shown_.view != EditorView::kAutoProfile)
    return;
  // The list position goes to the model as the auto-profile entry's index.
  const int row = item->row();
  const bool checked = item->checkState() == Qt::Checked;
  Step([row, checked](ProfileEditorModel& model) { model.SetAutoProfileChecked(row, checked); });
  // The list already shows the new check, so only the buttons need to follow the model.
  RenderButtons();
}

void ProfileEditorPage::New() {
  // AddProfile returns false only when the dialog was cancelled, and then the model is left alone.
  if (!dialogs_.AddProfile(this))
    return;
  Step([](ProfileEditorModel& model) { model.ProfileAdded(); });
  Render();
}

}  // namespace zpk::pages::profiles
