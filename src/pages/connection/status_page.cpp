/*
 * Shows the status page model in Qt widgets: a logo, a Wi-Fi group with the status line, IP line
 * and signal bar, and a Bluetooth group whose bar stays at its low end. Render hands a snapshot to
 * the model, and ShowModel copies its texts and bar into the widgets. resizeEvent lays the shown
 * groups out again and re-shows the model, since which form of the status line fits depends on the
 * label's width.
 */
#include "pages/connection/status_page.h"

#include <QResizeEvent>
#include <algorithm>

#include "pages/connection/connection_texts.h"
#include "pages/connection/page_frame.h"

namespace zpk::connection {

namespace {

constexpr uint8_t kWifiSection = 1;
constexpr uint8_t kBluetoothSection = 2;
constexpr int kBluetoothBarLow = -127;
constexpr int kBluetoothBarHigh = 128;
const QColor kBarBackground(213, 233, 253);
// Dark text reads on every bar colour; the highlight colour stays for the unfilled part.
const QColor kTextOverBar(Qt::black);

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* NewLine(QWidget* parent, const QString& accessibleName) {
  auto* label = new QLabel(parent);
  label->setAccessibleName(accessibleName);
  return label;
}

controls::TextProgressBar* NewBar(QWidget* parent, int low, int high) {
  auto* bar = new controls::TextProgressBar(parent);
  bar->SetRange(low, high);
  bar->SetBackgroundColour(kBarBackground);
  bar->SetTextColourOverBar(kTextOverBar);
  return bar;
}

}  // namespace

StatusPage::StatusPage(const app::TextSource& texts, app::SectionLayout sections, QWidget* parent)
    : QWidget(parent),
      model_(texts),
      sections_(sections),
      logo_(new QLabel(this)),
      wifiGroup_(new QGroupBox(ToQString(texts.Load(kTextWifiGroup)), this)),
      statusLine_(NewLine(wifiGroup_, {})),
      ipLine_(NewLine(wifiGroup_, {})),
      signalBar_(NewBar(wifiGroup_, kBarLow, kBarHigh)),
      bluetoothGroup_(new QGroupBox(ToQString(texts.Load(kTextBluetoothGroup)), this)),
      bluetoothStatus_(NewLine(bluetoothGroup_, ToQString(texts.Load(kTextBluetoothGroup)))),
      bluetoothAddress_(NewLine(bluetoothGroup_, ToQString(texts.Load(kTextBluetoothGroup)))),
      bluetoothBar_(NewBar(bluetoothGroup_, kBluetoothBarLow, kBluetoothBarHigh)) {
  logo_->setPixmap(LogoPixmap(*this));
  logo_->setAccessibleName(QStringLiteral("Kestu"));
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  ipLine_->setObjectName(QStringLiteral("ipLine"));
  signalBar_->setObjectName(QStringLiteral("signalBar"));
  // The Bluetooth bar gets no model values: it is parked at its lowest position with a blank text.
  bluetoothBar_->SetPosition(kBluetoothBarLow);
  bluetoothBar_->SetText(QStringLiteral(" "));
  wifiGroup_->setVisible(sections_.Shows(kWifiSection));
  bluetoothGroup_->setVisible(sections_.Shows(kBluetoothSection));
  ShowModel();
}

void StatusPage::Render(const StatusSnapshot& snapshot) {
  model_.Refresh(snapshot);
  ShowModel();
}

void StatusPage::ShowModel() {
  // fits measures a candidate line in the label's font against the label's current width, so
  // StatusLine can fall back to the short form.
  QFontMetrics metrics(statusLine_->font());
  int width = statusLine_->width();
  QString line = ToQString(model_.StatusLine([&](std::string_view text) {
    return metrics.horizontalAdvance(
               QString::fromUtf8(text.data(), static_cast<int>(text.size()))) <= width;
  }));
  statusLine_->setText(line);
  statusLine_->setAccessibleName(line);
  QString ip = ToQString(model_.ipLine());
  ipLine_->setText(ip);
  ipLine_->setAccessibleName(ip);
  const SignalBar& bar = model_.bar();
  signalBar_->SetBarColour(BarColourOf(bar.colour));
  signalBar_->SetText(ToQString(bar.text));
  signalBar_->SetPosition(bar.position);
}

void StatusPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
  ShowModel();
}

void StatusPage::Layout() {
  int margin = PageMargin(*this);
  int logoHeight = PlaceLogo(*logo_, width());
  // Only shown sections get slots, in the order Shown returns them; any section other than Wi-Fi
  // is placed as the Bluetooth group.
  std::vector<uint8_t> shown = sections_.Shown();
  std::vector<QRect> areas = SlotRects(rect(), logoHeight, margin, static_cast<int>(shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    QGroupBox* group = shown[i] == kWifiSection ? wifiGroup_ : bluetoothGroup_;
    group->setGeometry(areas[i]);
    if (shown[i] == kWifiSection)
      PlaceRows(areas[i], statusLine_, ipLine_, signalBar_);
    else
      PlaceRows(areas[i], bluetoothStatus_, bluetoothAddress_, bluetoothBar_);
  }
}

// Positions are relative to the group: t is its height, u its width and v a tenth of the width;
// each row is at least the bar's minimum height, or the font height plus 4 if that is larger.
void StatusPage::PlaceRows(const QRect& group, QWidget* first, QWidget* second, QWidget* bar) {
  int t = group.height();
  int u = group.width();
  int v = u / 10;
  int minimumRow = std::max(bar->minimumHeight(), first->fontMetrics().height() + 4);
  // A landscape window puts the two lines side by side above the bar; e.g. u 300 gives v 30 and h
  // 135, so the first line is 145 wide at x 10 and the second 125 wide at x 155.
  if (window()->width() > window()->height()) {
    int h = (u - v) / 2;
    int row = std::max((t - 3 * t / 10) / 4, minimumRow);
    first->setGeometry(v / 3, 2 * t / 10, h + 10, row);
    second->setGeometry(v / 3 + h + 10, 2 * t / 10, h - 10, row);
    bar->setGeometry(v / 2, 2 * t / 3, u - v, row);
    return;
  }
  // Portrait stacks the three rows at a quarter, a half and three quarters of the group height.
  int row = std::max((t - 4 * t / 10) / 9, minimumRow);
  first->setGeometry(v / 3, t / 4, u - v, row);
  second->setGeometry(v / 3, 2 * t / 4, u - v, row);
  bar->setGeometry(v / 3, 3 * t / 4, u - v, row);
}

}  // namespace zpk::connection
