/*
 * Draws and places what the connection pages share. It picks a 10- or 20-pixel margin from the
 * page's horizontal DPI, renders SVG resources into transparent pixmaps of a fixed size, maps a
 * bar colour to a pure RGB value, centres the logo, and divides the height below the logo into
 * equal slots. Render registers the icon resource set on its first call, before any SVG is loaded.
 */
#include "pages/connection/page_frame.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

// Resources of a static library are registered by hand, outside any namespace.
static int RegisterSignalIcons() {
  Q_INIT_RESOURCE(signal_icons);
  return 0;
}

namespace zpk::connection {

namespace {

constexpr int kStandardDpi = 96;
constexpr int kNarrowScreen = 460;
constexpr int kLogoTop = 5;
const QSize kLogoSize(240, 48);
const QSize kNarrowLogoSize(160, 32);

QPixmap Render(const QString& path, QSize size) {
  // A function-local static, so RegisterSignalIcons runs only on the first render and later calls
  // skip it.
  [[maybe_unused]] static const int registered = RegisterSignalIcons();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace

int PageMargin(const QWidget& page) {
  return page.logicalDpiX() > kStandardDpi ? 20 : 10;
}

QPixmap LogoPixmap(const QWidget& page) {
  // A widget that is not yet on a screen falls back to the primary screen; with no screen at all,
  // narrow stays false and the full-size logo is used.
  QScreen* screen = page.screen() ? page.screen() : QGuiApplication::primaryScreen();
  bool narrow = screen && screen->availableGeometry().width() < kNarrowScreen;
  return Render(QStringLiteral(":/connection/icons/logo.svg"),
                narrow ? kNarrowLogoSize : kLogoSize);
}

QColor BarColourOf(BarColour colour) {
  switch (colour) {
    case BarColour::kRed:
      return QColor(255, 0, 0);
    case BarColour::kYellow:
      return QColor(255, 255, 0);
    case BarColour::kGreen:
      return QColor(0, 255, 0);
  }
  // Reached only for a value outside the three enumerators, which gets green.
  return QColor(0, 255, 0);
}

QPixmap IconPixmap(const QString& name, int size) {
  return Render(QStringLiteral(":/connection/icons/%1.svg").arg(name), QSize(size, size));
}

int PlaceLogo(QLabel& logo, int pageWidth) {
  QSize size = logo.pixmap().size();
  // Integer halving, so a 241-pixel page with a 240-pixel logo puts it at x 0.
  logo.setGeometry((pageWidth - size.width()) / 2, kLogoTop, size.width(), size.height());
  return kLogoTop + size.height();
}

std::vector<QRect> SlotRects(const QRect& page, int logoHeight, int margin, int slotCount) {
  std::vector<QRect> rects;
  if (slotCount <= 0)
    return rects;
  // Example: page height 500, logo 53 and 3 slots give a share of 149, and the leftover pixel is
  // dropped. Slot i then starts at 53 + 149*i and is 149 - margin/2 tall, so margin/2 pixels
  // separate neighbouring slots.
  int share = (page.height() - logoHeight) / slotCount;
  for (int i = 0; i < slotCount; ++i) {
    rects.emplace_back(page.left() + margin / 2, logoHeight + i * share, page.width() - margin,
                       share - margin / 2);
  }
  return rects;
}

}  // namespace zpk::connection
