/*
 * Builds and drives the Configuration tab: a Wi-Fi group with the active-profile choice, Manage
 * Profiles and Scan, and a Bluetooth group whose controls are only enabled or disabled. Store and
 * driver work goes through the profileWork_ JobQueue. Each job runs a MainPageModel read or
 * activation and returns a closure, which Post queues back onto the page, where ShowDisplay or
 * Warn updates the widgets. RadioSwitch drives the Wi-Fi caption box through the same Post and
 * calls ShowRadio when its controls change. Layout splits the page below the logo into one slot
 * per shown section and places two rows of cells in each.
 */
#include "pages/connection/main_page.h"

#include <QApplication>
#include <QMetaObject>
#include <QResizeEvent>
#include <algorithm>

#include "app/app_texts.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/page_frame.h"

namespace zpk::connection {

namespace {

// Section ids as returned by SectionLayout. Layout places any shown id other than kWifiSection as
// the Bluetooth group.
constexpr uint8_t kWifiSection = 1;
constexpr uint8_t kBluetoothSection = 2;
// A screenHeight preference above 250 fixes rows at 50 pixels; otherwise RowHeight derives them
// from the group height.
constexpr int kTallScreen = 250;
constexpr int kTallScreenRow = 50;
// At most five profile names show in the open drop-down before it scrolls.
constexpr int kDropDownRows = 5;

QString Text(const app::TextSource& texts, int number) {
  return QString::fromStdString(texts.Load(number));
}

// The caption doubles as the accessible name.
QPushButton* NewButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(text);
  return button;
}

}  // namespace

// Members are built in declaration order, so context_ is already filled when the model, the texts
// and the widgets use it. The lambdas capture references into context_, which lives as long as the
// page. RadioSwitch gets a toggle, a read of the cache's radio state, the page's Post, and
// ShowRadio as its callback.
MainPage::MainPage(PageContext context, QWidget* parent)
    : QWidget(parent),
      context_(std::move(context)),
      model_(
          {context_.session.store(), context_.session.globals(), context_.session.cache(),
           context_.canWriteConfig, context_.session.status().GetRadioChipSet(),
           [&registry = context_.session.registry()] { return app::ReadNotification(registry); }},
          context_.texts, context_.prompt),
      sections_(app::ValidSectionLayout(context_.preferences.config)),
      logo_(new QLabel(this)),
      wifiGroup_(new controls::CheckableGroupBox(Text(context_.texts, kTextWifiGroup), this)),
      profileLabel_(new QLabel(Text(context_.texts, kTextActiveProfile), wifiGroup_)),
      profiles_(new controls::ReadOnlyComboBox(wifiGroup_)),
      profileText_(new QLineEdit(wifiGroup_)),
      manage_(NewButton(Text(context_.texts, app::kTextManageProfiles), wifiGroup_)),
      scan_(NewButton(Text(context_.texts, kTextScan), wifiGroup_)),
      bluetoothGroup_(
          new controls::CheckableGroupBox(Text(context_.texts, kTextBluetoothGroup), this)),
      manageDevices_(NewButton(Text(context_.texts, kTextManageDevices), bluetoothGroup_)),
      discoverable_(new QCheckBox(bluetoothGroup_)),
      discoverableText_(new QLabel(Text(context_.texts, kTextDiscoverable), bluetoothGroup_)),
      bluetoothScan_(NewButton(Text(context_.texts, kTextScan), bluetoothGroup_)),
      scanDialog_(new ScanDialog(context_, this)),
      radio_({[&session = context_.session] { return session.cache().ToggleRadio(); },
              [&session = context_.session] { return session.cache().IsRadioEnabled(); }},
             Post(), [this] { ShowRadio(); }),
      profileWork_(Post()) {
  logo_->setPixmap(LogoPixmap(*this));
  logo_->setAccessibleName(QStringLiteral("Kestu"));
  wifiGroup_->setObjectName(QStringLiteral("wifiGroup"));
  profiles_->setObjectName(QStringLiteral("profiles"));
  profileText_->setObjectName(QStringLiteral("profileText"));
  manage_->setObjectName(QStringLiteral("manageProfiles"));
  scan_->setObjectName(QStringLiteral("scan"));
  profileLabel_->setBuddy(profiles_);
  profiles_->setAccessibleName(Text(context_.texts, kTextActiveProfileShown));
  profiles_->setMaxVisibleItems(kDropDownRows);
  profileText_->setReadOnly(true);
  profileText_->setAccessibleName(Text(context_.texts, kTextActiveProfileShown));
  // Hidden at first; ShowDisplay later shows exactly one of it and the combo box.
  profileText_->hide();
  discoverable_->setAccessibleName(discoverableText_->text());
  // Sections missing from the layout stay hidden and are left out by Layout.
  wifiGroup_->setVisible(sections_.Shows(kWifiSection));
  bluetoothGroup_->setVisible(sections_.Shows(kBluetoothSection));
  // The Bluetooth box starts unchecked: its controls stay off.
  BluetoothClicked(false);

  // The user's pick only: refilling the list never activates anything.
  connect(profiles_, &QComboBox::activated, this, &MainPage::ProfilePicked);
  // Opened from the button, so the sheet has no just-made profile to show.
  connect(manage_, &QPushButton::clicked, this, [this] { ManageProfiles(false); });
  connect(scan_, &QPushButton::clicked, this, &MainPage::Scan);
  connect(wifiGroup_, &controls::CheckableGroupBox::captionClicked, this,
          [this](controls::CheckableGroupBox*, bool checked) { radio_.Click(checked); });
  connect(bluetoothGroup_, &controls::CheckableGroupBox::captionClicked, this,
          [this](controls::CheckableGroupBox*, bool checked) { BluetoothClicked(checked); });

  // The first mark comes from the live radio state, read on a worker like everything else.
  profileWork_.Enqueue([this] {
    // Runs as the job; the closure it returns is posted back to seed the switch's mark.
    bool enabled = context_.session.cache().IsRadioEnabled();
    return [this, enabled] { radio_.Load(enabled); };
  });
  // Queues the first profile read.
  RefreshDisplay();
}

// invokeMethod with Qt::QueuedConnection always defers the call to the page's event loop, even
// when posted from the page's own thread, so a result never runs inside the caller's stack.
WindowPost MainPage::Post() {
  return [this](std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
  };
}

// Each activation of the tab re-runs Layout and queues a new read, so profile changes made
// elsewhere show.
void MainPage::Activate() {
  profiles_->setFocus();
  Layout();
  RefreshDisplay();
}

void MainPage::RefreshDisplay() {
  // ReadDisplay runs as the job; Show and ShowDisplay run in the posted closure, so display_ and
  // the widgets only change when the closure runs on the page.
  profileWork_.Enqueue([this] {
    ProfileDisplay display = model_.ReadDisplay();
    return [this, display = std::move(display)] {
      model_.Show(display);
      ShowDisplay();
    };
  });
}

void MainPage::ShowDisplay() {
  const ProfileDisplay& display = model_.display();
  // The list is rebuilt from scratch each time; a selected value of -1 leaves no entry current.
  profiles_->clear();
  for (const std::string& name : display.names)
    profiles_->addItem(QString::fromStdString(name));
  profiles_->setCurrentIndex(display.selected);
  // Exactly one of the combo box and the read-only text is visible.
  profiles_->setVisible(display.choice);
  profiles_->SetChoiceEnabled(display.choiceEnabled);
  profileText_->setText(QString::fromStdString(display.text));
  profileText_->setVisible(!display.choice);
}

void MainPage::ShowRadio() {
  const RadioControls& controls = radio_.controls();
  wifiGroup_->setCaptionChecked(controls.checked);
  wifiGroup_->setEnabled(controls.boxEnabled);
  manage_->setEnabled(controls.manageEnabled);
  scan_->setEnabled(controls.scanEnabled);
  // A wait cursor while RadioSwitch reports a change in progress.
  if (controls.waitCursor)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
}

void MainPage::ProfilePicked(int position) {
  // The position is mapped through the display the page last showed, and the stored 8-bit name is
  // the one that goes to the store. A position of -1 or one beyond the list does nothing.
  std::optional<std::string> name = model_.NameAt(position);
  if (!name)
    return;
  // The name is copied into the job; the warnings are shown from the posted closure.
  profileWork_.Enqueue([this, name = *name] {
    ChoiceWarnings warnings = model_.Activate(name);
    return [this, warnings] { model_.Warn(warnings); };
  });
  // A second read is queued so the list shows the store after the choice.
  RefreshDisplay();
}

// The signal's handler runs the sheet modally, so the buttons stay hidden while it is open and the
// display is re-read only after it closes.
void MainPage::ManageProfiles(bool scanCreated) {
  manage_->hide();
  scan_->hide();
  emit manageProfilesRequested(scanCreated);
  RefreshDisplay();
  manage_->show();
  scan_->show();
}

void MainPage::Scan() {
  scan_->hide();
  // Run returns when the dialog closes; only kScanProfileMade leads on to the sheet, with
  // scanCreated set.
  int result = scanDialog_->Run();
  scan_->show();
  if (result == kScanProfileMade)
    ManageProfiles(true);
}

void MainPage::BluetoothClicked(bool checked) {
  // Nothing stands behind the Bluetooth group: its box only shows and hides its controls' use.
  if (!checked)
    discoverable_->setChecked(false);
  discoverable_->setEnabled(checked);
  bluetoothScan_->setEnabled(checked);
}

void MainPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void MainPage::Layout() {
  int margin = PageMargin(*this);
  int logoHeight = PlaceLogo(*logo_, width());
  std::vector<uint8_t> shown = sections_.Shown();
  // areas[i] belongs to shown[i]; each group's inner rows are placed afterwards in the group's own
  // coordinates.
  std::vector<QRect> areas = SlotRects(rect(), logoHeight, margin, static_cast<int>(shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == kWifiSection) {
      wifiGroup_->setGeometry(areas[i]);
      PlaceWifiRows(areas[i]);
    } else {
      bluetoothGroup_->setGeometry(areas[i]);
      PlaceBluetoothRows(areas[i]);
    }
  }
}

// Otherwise the height is half of what is left after 30% of the group, but never less than the
// Manage button's preferred height; a 100 px group gives (100 - 30) / 2 = 35.
int MainPage::RowHeight(int groupHeight) const {
  if (context_.preferences.screenHeight.value_or(0) > kTallScreen)
    return kTallScreenRow;
  return std::max((groupHeight - 3 * groupHeight / 10) / 2, manage_->sizeHint().height());
}

// Coordinates are relative to the group because the placed widgets are its children. Example: a
// 200x100 group with a 30 px button hint gives inset 20, left 90, right 70, row min(35, 40) = 35,
// and height min(35, max(30, 28)) = 30. The first row then has cells (20,20,80,30) and
// (110,20,70,30), the second row starts at y 55, and the 10 px gap separates the two cells.
MainPage::Rows MainPage::RowsIn(const QRect& group) const {
  int t = group.height();
  int u = group.width();
  int inset = u / 10;
  int left = (u - 2 * inset) / 2 + 10;
  int right = (u - 2 * inset) / 2 - 10;
  int row = std::min(RowHeight(t), t * 4 / 10);
  int height = std::min(row, std::max(manage_->sizeHint().height(), row * 8 / 10));
  int firstTop = 2 * t / 10;
  int secondTop = firstTop + row;
  return {QRect(inset, firstTop, left - 10, height), QRect(inset + left, firstTop, right, height),
          QRect(inset, secondTop, left - 10, height), QRect(inset + left, secondTop, right, height),
          row};
}

void MainPage::PlaceWifiRows(const QRect& group) {
  Rows rows = RowsIn(group);
  QRect field = rows.firstRight;
  int fieldHeight = profiles_->sizeHint().height();
  // The label and the field both take the field's preferred height at the row's top, not the row
  // height.
  profileLabel_->setGeometry(rows.firstLeft.x(), field.y(), rows.firstLeft.width(), fieldHeight);
  profiles_->setGeometry(field.x(), field.y(), field.width(), fieldHeight);
  profileText_->setGeometry(field.x(), field.y(), field.width(), fieldHeight);
  QRect manage = rows.secondLeft;
  QRect scan = rows.secondRight;
  // When ButtonHeight returns a non-zero value, it replaces the row-derived height of both
  // buttons.
  if (int buttonHeight = app::ButtonHeight(context_.preferences.configButtonHeight)) {
    manage.setHeight(buttonHeight);
    scan.setHeight(buttonHeight);
  }
  manage_->setGeometry(manage);
  scan_->setGeometry(scan);
  // Drop-down entries are raised to 40% of the row, such as 14 px for a 35 px row, only when the
  // first entry's natural height is smaller.
  int itemHeight = rows.rowHeight * 4 / 10;
  if (profiles_->view()->sizeHintForRow(0) < itemHeight) {
    profiles_->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item { height: %1px; }").arg(itemHeight));
  }
}

void MainPage::PlaceBluetoothRows(const QRect& group) {
  Rows rows = RowsIn(group);
  manageDevices_->setGeometry(rows.firstLeft);
  bluetoothScan_->setGeometry(rows.firstRight);
  QRect second = rows.secondLeft;
  // The check box gets just its preferred width, and its label fills the rest of the cell after a
  // 4 px gap.
  int box = discoverable_->sizeHint().width();
  discoverable_->setGeometry(second.x(), second.y(), box, second.height());
  discoverableText_->setGeometry(second.x() + box + 4, second.y(), second.width() - box - 4,
                                 second.height());
}

}  // namespace zpk::connection
