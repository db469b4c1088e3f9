#pragma once

#include <QWidget>

#include "app/sheet_geometry.h"

namespace zpk::controls {

// The usable area of the screen the widget is on (or the primary screen).
app::Rect UsableScreen(const QWidget& widget);

}  // namespace zpk::controls
