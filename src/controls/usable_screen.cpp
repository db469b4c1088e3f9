/*
 * Returns the available geometry of the widget's screen, else the primary screen's, else 640 by
 * 480 at the origin.
 */
#include "controls/usable_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zpk::controls {

app::Rect UsableScreen(const QWidget& widget) {
  QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace zpk::controls
