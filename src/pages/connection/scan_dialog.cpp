/*
 * A modal dialog that shows networks from repeated scans run by ScanDialogModel, refreshed by a
 * timer or the Refresh button, and lets the user make a profile from the selected row. The model
 * posts its updates back through a queued invokeMethod, and ShowList redraws the list and the busy
 * state. Registry work runs on storeThread_: the write-access check, the preference read and the
 * whole Configure chain. Prompts and the administrator gate are forwarded to the window thread,
 * and the profile name dialog is opened back there. Run starts each showing; done stops the timer
 * and closes the model.
 */
#include "pages/connection/scan_dialog.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <algorithm>

#include "controls/usable_screen.h"
#include "controls/window_thread.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/page_frame.h"
#include "pages/connection/profile_name_dialog.h"
#include "pages/connection/scan_dialog_layout.h"

namespace zpk::connection {

namespace {

constexpr int kSsidColumnWidth = 100;
constexpr int kRowPadding = 10;
// A screen size fixed by preference: a 20-pixel font and rows 7 pixels taller than it.
constexpr int kFixedScreenFontPixels = 20;
constexpr int kFixedScreenRowPadding = 7;
// Height added to the owner's when the dialog takes its size from the parent page.
constexpr int kExtraHeight = 25;
// Each item keeps its row id in column 0 under this role, so a selection can be found again after
// a refill.
constexpr int kRowIdRole = Qt::UserRole;

QRect ToQRect(const app::Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

app::Size SizeOf(const QSize& size) {
  return {size.width(), size.height()};
}

QString Text(const app::TextSource& texts, int number) {
  return QString::fromStdString(texts.Load(number));
}

}  // namespace

ScanDialog::ScanDialog(PageContext context, QWidget* parent)
    : QDialog(parent),
      context_(std::move(context)),
      storeThread_(QStringLiteral("scan store")),
      prompt_(context_.prompt, *this),
      gate_(context_.gate, *this),
      model_(
          context_.scan,
          [this](std::function<void()> call) {
            // Queued, so each model callback runs on this dialog's thread whichever thread posted
            // it.
            QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
          },
          context_.texts, [this] { ShowList(); }),
      list_(new QTreeWidget(this)),
      refresh_(new QPushButton(Text(context_.texts, kTextRefresh), this)),
      configure_(new QPushButton(Text(context_.texts, kTextConfigure), this)),
      busy_(new QProgressBar(this)) {
  setAttribute(Qt::WA_WindowPropagation);
  setWindowTitle(Text(context_.texts, kTextScan));
  list_->setAccessibleName(Text(context_.texts, kTextNetworks));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Rows stay in the order the model gives them.
  list_->setSortingEnabled(false);
  list_->setHeaderLabels({Text(context_.texts, kTextSsidColumn),
                          Text(context_.texts, kTextRssiColumn),
                          Text(context_.texts, kTextSecurityColumn)});
  // An endless bar while a scan runs, beside the wait cursor.
  busy_->setRange(0, 0);
  busy_->setTextVisible(false);
  busy_->setAccessibleName(Text(context_.texts, kTextScan));
  busy_->hide();
  refresh_->setObjectName(QStringLiteral("refresh"));
  refresh_->setAccessibleName(refresh_->text());
  configure_->setAccessibleName(configure_->text());
  // Stays off until a row is selected, and then only with write access.
  configure_->setEnabled(false);
  // Neither button becomes the default, so Enter does not press them.
  configure_->setAutoDefault(false);
  refresh_->setAutoDefault(false);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { model_.Tick(); });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &ScanDialog::SelectionChanged);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &ScanDialog::Configure);
  connect(configure_, &QPushButton::clicked, this, &ScanDialog::Configure);
  connect(refresh_, &QPushButton::clicked, this, &ScanDialog::Refresh);
}

int ScanDialog::Run() {
  // Write access is looked at afresh at each showing: a change of permissions shows at once.
  const ScanPreferences preferences = storeThread_.RunAndWait<ScanPreferences>([this] {
    canWriteConfig_ = context_.canWriteConfig();
    return ReadScanPreferences(context_.session.access());
  });
  // Reset for each showing, because the same dialog object can be run again.
  profileMade_ = false;
  ApplyScreenSize();
  refresh_->setVisible(preferences.refreshButton);
  configure_->setEnabled(false);
  // A size fixed by preference wins; otherwise the dialog takes the owner's width and is
  // kExtraHeight taller than it.
  if (fixedScreen_)
    setFixedSize(FixedScreenSize());
  else if (QWidget* owner = parentWidget())
    resize(owner->width(), owner->height() + kExtraHeight);
  list_->header()->resizeSection(0, kSsidColumnWidth);
  for (int column : {1, 2})
    list_->header()->resizeSection(column, list_->header()->sectionSizeHint(column));
  model_.Open(preferences);
  timer_.setInterval(ScanTimerMs(preferences.intervalSeconds));
  // With an interval of zero or less the timer is not started, so no timed scans happen.
  if (timer_.interval() > 0)
    timer_.start();
  return exec();
}

void ScanDialog::accept() {
  // Never ends as Accepted: kScanProfileMade only after Configure made a profile, and
  // kScanCancelled otherwise.
  done(profileMade_ ? kScanProfileMade : kScanCancelled);
}

void ScanDialog::done(int result) {
  // Closing never waits for a scan: its result, when it comes, is dropped.
  timer_.stop();
  model_.Close();
  list_->clear();
  // Rejected, as from Escape or the close box, becomes kScanCancelled.
  QDialog::done(result == Rejected ? kScanCancelled : result);
}

void FillScanList(QTreeWidget& list, const ScanList& rows) {
  // Only a current item that is also selected is remembered for reselection.
  uint64_t selected = 0;
  if (QTreeWidgetItem* current = list.currentItem(); current && current->isSelected())
    selected = current->data(0, kRowIdRole).toULongLong();
  // Blocking signals keeps clear() and the refill from firing itemSelectionChanged; ShowList calls
  // SelectionChanged once afterwards.
  QSignalBlocker blocker(&list);
  list.clear();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* reselect = nullptr;
  for (const ScanRow& row : rows.rows()) {
    auto* item =
        new QTreeWidgetItem({QString::fromStdString(row.ssid), QString::fromStdString(row.rssi),
                             QString::fromStdString(row.security)});
    item->setData(0, kRowIdRole, QVariant::fromValue<qulonglong>(row.id));
    if (row.id == selected)
      reselect = item;
    items.append(item);
  }
  list.addTopLevelItems(items);
  // A selected row that the new list no longer holds leaves nothing selected.
  if (reselect)
    list.setCurrentItem(reselect);
}

uint64_t RowIdOf(const QTreeWidgetItem& item) {
  return item.data(0, kRowIdRole).toULongLong();
}

void ScanDialog::ShowList() {
  FillScanList(*list_, model_.list());
  // Selection signals were blocked during the fill, so the Configure button is brought up to date
  // here.
  SelectionChanged();
  bool scanning = model_.scanning();
  refresh_->setEnabled(!scanning);
  busy_->setVisible(scanning);
  setCursor(scanning ? Qt::WaitCursor : Qt::ArrowCursor);
}

void ScanDialog::ApplyScreenSize() {
  const app::Preferences& preferences = context_.preferences;
  // Only a nonzero width together with a nonzero height counts as a fixed screen.
  fixedScreen_ = preferences.screenWidth && preferences.screenHeight;
  int rowPadding = kRowPadding;
  if (fixedScreen_) {
    QFont font = list_->font();
    font.setPixelSize(kFixedScreenFontPixels);
    list_->setFont(font);
    rowPadding = kFixedScreenRowPadding;
  }
  // Set after the font change, so fontMetrics measures the 20-pixel font when the screen is fixed.
  list_->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }")
                           .arg(list_->fontMetrics().height() + rowPadding));
}

QSize ScanDialog::FixedScreenSize() const {
  const app::Rect area = controls::UsableScreen(*this);
  const app::Size usable{area.width, area.height};
  // Falls back to the whole usable area when PreferredScreenSize gives no value.
  const app::Size size = app::PreferredScreenSize(context_.preferences, usable).value_or(usable);
  return {size.width, size.height};
}

void ScanDialog::SelectionChanged() {
  bool selected = !list_->selectedItems().isEmpty();
  // Uses the write access found in Run; ConfigureFromRow asks canWriteConfig again before doing
  // anything.
  configure_->setEnabled(selected && canWriteConfig_);
}

void ScanDialog::Configure() {
  QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty())
    return;
  // The id is looked up in the model's current list; a row that a merge has dropped since it was
  // selected makes Configure do nothing.
  const ScanRow* row = model_.list().Find(RowIdOf(*selected.front()));
  if (row == nullptr)
    return;
  // A copy: scans go on merging while the questions are open.
  ScanRow shown = *row;
  ScanConfigureServices services{context_.canWriteConfig,
                                 gate_,
                                 context_.session.store(),
                                 prompt_,
                                 context_.texts,
                                 [this](const ProfilePreset& preset) {
                                   // nameProfile is called from storeThread_, so the name dialog
                                   // is built and run on this dialog's thread.
                                   return controls::CallOnThreadOf(
                                       *this, [this, preset] { return NameProfile(preset); },
                                       false);
                                 }};
  // The whole check chain runs on storeThread_, and the gate_ and prompt_ wrappers bring its
  // questions to the window thread.
  if (storeThread_.RunAndWait<bool>([&] { return ConfigureFromRow(shown, services); })) {
    profileMade_ = true;
    // profileMade_ is set first, so accept() closes with kScanProfileMade.
    accept();
  }
}

bool ScanDialog::NameProfile(const ProfilePreset& preset) {
  // The selection change fires SelectionChanged, which disables Configure while the name dialog is
  // open.
  list_->clearSelection();
  // ProfileNameDialog wraps the shared prompt in its own cross-thread prompt and keeps its own
  // worker thread.
  ProfileNameDialog dialog(context_.session.store(), context_.session.cache(), context_.prompt,
                           context_.texts, this);
  // kNotAdded and Rejected both count as no profile made.
  return dialog.Run(preset) == QDialog::Accepted;
}

void ScanDialog::Refresh() {
  // Disabled at once; ShowList enables it again when the model reports no scan running.
  refresh_->setEnabled(false);
  // Restarting the timer puts the next timed scan a full interval after this refresh.
  timer_.stop();
  model_.Refresh();
  if (timer_.interval() > 0)
    timer_.start();
}

void ScanDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Every resize recomputes all positions from the current size.
  Layout();
}

void ScanDialog::Layout() {
  const ScanDialogGeometry geometry =
      LayOutScanDialog(SizeOf(size()), PageMargin(*this), SizeOf(refresh_->sizeHint()),
                       SizeOf(configure_->sizeHint()), fixedScreen_);
  list_->setGeometry(ToQRect(geometry.list));
  refresh_->setGeometry(ToQRect(geometry.refresh));
  configure_->setGeometry(ToQRect(geometry.configure));
  busy_->setGeometry(ToQRect(geometry.busy));
}

}  // namespace zpk::connection
