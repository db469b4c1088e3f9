/*
 * Applies the geometry helpers' results to Qt widgets. Tab metrics become a QTabBar style sheet,
 * the font height becomes a pixel-sized font on the tab widget or on the whole application, and a
 * Rect becomes resize and move calls.
 */
#include "app/sheet_style.h"

#include <QApplication>
#include <QTabBar>

#include "controls/usable_screen.h"

namespace zpk::app {

void StyleSheetTabs(QTabWidget& tabs, const Preferences& preferences) {
  Rect screen = controls::UsableScreen(tabs);
  TabMetrics metrics = TabMetricsFor(preferences, {screen.width, screen.height});
  QString style;
  if (metrics.height > 0)
    style += QStringLiteral("min-height: %1px; max-height: %1px;").arg(metrics.height);
  if (metrics.minWidth > 0)
    style += QStringLiteral("min-width: %1px;").arg(metrics.minWidth);
  if (!style.isEmpty())
    tabs.tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { %1 }").arg(style));
  if (int pixels = FontPixelHeight(preferences); pixels > 0) {
    QFont font = tabs.font();
    font.setPixelSize(pixels);
    tabs.setFont(font);
  }
}

void ApplyFontHeight(const Preferences& preferences) {
  if (int pixels = FontPixelHeight(preferences); pixels > 0) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    QApplication::setFont(font);
  }
}

void ApplyRect(QWidget& widget, const Rect& rect) {
  widget.resize(rect.width, rect.height);
  widget.move(rect.x, rect.y);
}

}  // namespace zpk::app
