/*
 * Shows the summary page in Qt widgets: a logo, a Wi-Fi group with a signal icon and one line, a
 * Bluetooth group with a fixed icon and line, a ping notice, and About and Advanced buttons that
 * forward their clicks as signals. Render refreshes the model with the snapshot and whether a ping
 * runs, and ShowModel copies the model's line, icon and ping visibility into the widgets. Icons
 * are loaded at one of two sizes chosen from the main window's height and are reloaded when a
 * resize crosses that height.
 */
#include "pages/connection/summary_page.h"

#include <QResizeEvent>
#include <algorithm>

#include "app/app_texts.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/page_frame.h"

namespace zpk::connection {

namespace {

constexpr uint8_t kWifiSection = 1;
constexpr uint8_t kBluetoothSection = 2;
constexpr int kLargeIcon = 48;
constexpr int kSmallIcon = 24;
// The large icons need a main window at least 320 pixels high.
constexpr int kLargeIconWindowHeight = 320;

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

QString IconName(SignalIcon icon) {
  switch (icon) {
    case SignalIcon::kNone:
      return QStringLiteral("signal_none");
    case SignalIcon::kWeak:
      return QStringLiteral("signal_weak");
    case SignalIcon::kMedium:
      return QStringLiteral("signal_medium");
    case SignalIcon::kGood:
      return QStringLiteral("signal_good");
  }
  // Reached only for a value outside the enumerators, which falls back to the no-signal icon.
  return QStringLiteral("signal_none");
}

}  // namespace

SummaryPage::SummaryPage(const app::TextSource& texts, app::SectionLayout sections,
                         std::function<bool()> pingRunning, int buttonHeight, QWidget* parent)
    : QWidget(parent),
      model_(texts),
      sections_(sections),
      pingRunning_(std::move(pingRunning)),
      buttonHeight_(buttonHeight),
      logo_(new QLabel(this)),
      wifiGroup_(new QGroupBox(ToQString(texts.Load(kTextWifiGroup)), this)),
      wifiIcon_(new QLabel(wifiGroup_)),
      wifiLine_(new QLabel(wifiGroup_)),
      bluetoothGroup_(new QGroupBox(ToQString(texts.Load(kTextBluetoothGroup)), this)),
      bluetoothIcon_(new QLabel(bluetoothGroup_)),
      bluetoothLine_(new QLabel(ToQString(model_.bluetoothLine()), bluetoothGroup_)),
      pingLine_(new QLabel(ToQString(texts.Load(kTextPingRunning)), this)),
      aboutButton_(new QPushButton(ToQString(texts.Load(app::kTextAbout)), this)),
      advancedButton_(new QPushButton(ToQString(texts.Load(kTextAdvanced)), this)) {
  logo_->setPixmap(LogoPixmap(*this));
  logo_->setAccessibleName(QStringLiteral("Kestu"));
  wifiLine_->setObjectName(QStringLiteral("summaryLine"));
  wifiIcon_->setAccessibleName(ToQString(texts.Load(kTextSignalIcon)));
  bluetoothIcon_->setAccessibleName(ToQString(texts.Load(kTextBluetoothGroup)));
  bluetoothLine_->setAccessibleName(bluetoothLine_->text());
  pingLine_->setAccessibleName(pingLine_->text());
  pingLine_->hide();
  wifiGroup_->setVisible(sections_.Shows(kWifiSection));
  bluetoothGroup_->setVisible(sections_.Shows(kBluetoothSection));
  connect(aboutButton_, &QPushButton::clicked, this, &SummaryPage::aboutRequested);
  connect(advancedButton_, &QPushButton::clicked, this, &SummaryPage::advancedRequested);
  LoadIcons();
  ShowModel();
}

void SummaryPage::Render(const StatusSnapshot& snapshot) {
  model_.Refresh(snapshot, pingRunning_());
  ShowModel();
}

void SummaryPage::SetAdvancedEnabled(bool enabled) {
  advancedButton_->setEnabled(enabled);
}

void SummaryPage::LoadIcons() {
  // Pixmaps are cached per icon at the current size, so ShowModel only looks them up.
  int size = largeIcons_ ? kLargeIcon : kSmallIcon;
  for (SignalIcon icon :
       {SignalIcon::kNone, SignalIcon::kWeak, SignalIcon::kMedium, SignalIcon::kGood})
    icons_[icon] = IconPixmap(IconName(icon), size);
  bluetoothIcon_->setPixmap(IconPixmap(QStringLiteral("bluetooth"), size));
}

void SummaryPage::ShowModel() {
  QString line = ToQString(model_.line());
  wifiLine_->setText(line);
  wifiLine_->setAccessibleName(line);
  wifiIcon_->setPixmap(icons_[model_.icon()]);
  wifiIcon_->setAccessibleDescription(IconName(model_.icon()));
  pingLine_->setVisible(model_.pingShown());
}

void SummaryPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Crossing the 320-pixel window height swaps the icon size; the icons are reloaded and re-shown
  // before Layout, since PlaceGroup sizes each icon label from its pixmap.
  bool large = window()->height() >= kLargeIconWindowHeight;
  if (large != largeIcons_) {
    largeIcons_ = large;
    LoadIcons();
    ShowModel();
  }
  Layout();
}

void SummaryPage::Layout() {
  int margin = PageMargin(*this);
  int logoHeight = PlaceLogo(*logo_, width());
  std::vector<uint8_t> shown = sections_.Shown();
  // One slot per shown section plus one for the ping line and buttons, at most three; e.g. two
  // sections give three slots and none gives one.
  int slotCount = std::min(static_cast<int>(shown.size()) + 1, 3);
  std::vector<QRect> areas = SlotRects(rect(), logoHeight, margin, slotCount);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == kWifiSection)
      PlaceGroup(areas[i], wifiGroup_, wifiIcon_, wifiLine_);
    else
      PlaceGroup(areas[i], bluetoothGroup_, bluetoothIcon_, bluetoothLine_);
  }
  // The ping line and the buttons share the last slot, which is the only slot when no section is
  // shown.
  const QRect& last = areas.back();
  int lineHeight = pingLine_->sizeHint().height();
  pingLine_->setGeometry(margin, last.top(), width() - 2 * margin, lineHeight);
  // A buttonHeight_ of zero or less means the About button's own size-hint height is used.
  int buttonHeight = buttonHeight_ > 0 ? buttonHeight_ : aboutButton_->sizeHint().height();
  // Both buttons take the wider size hint so they match; Advanced sits at the right margin, and
  // About sits one button width and one margin to its left.
  int buttonWidth = std::max(aboutButton_->sizeHint().width(), advancedButton_->sizeHint().width());
  int top = last.top() + lineHeight + margin;
  advancedButton_->setGeometry(width() - margin - buttonWidth, top, buttonWidth, buttonHeight);
  aboutButton_->setGeometry(width() - 2 * margin - 2 * buttonWidth, top, buttonWidth, buttonHeight);
}

// Icon and line are each centred vertically in the slot height, with an inset of a thirtieth of
// the slot width; e.g. width 300 and a 48-pixel icon give inset 10, so the line starts at 68 and
// is 222 wide.
void SummaryPage::PlaceGroup(const QRect& slot, QGroupBox* group, QLabel* icon, QLabel* line) {
  group->setGeometry(slot);
  int inset = slot.width() / 30;
  QSize iconSize = icon->pixmap().size();
  int top = (slot.height() - iconSize.height()) / 2;
  icon->setGeometry(inset, top, iconSize.width(), iconSize.height());
  int left = inset + iconSize.width() + inset;
  int lineHeight = line->sizeHint().height();
  line->setGeometry(left, (slot.height() - lineHeight) / 2, slot.width() - left - inset,
                    lineHeight);
}

}  // namespace zpk::connection
