#pragma once

#include <QTabWidget>
#include <QWidget>

#include "app/preferences.h"
#include "app/sheet_geometry.h"

namespace zpk::app {

// Tab height and minimum width from the preferences, and the configured font height.
void StyleSheetTabs(QTabWidget& tabs, const Preferences& preferences);

// The configured font height for every window the application shows from now on: the sheets,
// their dialogs and the message boxes alike. Nothing changes when none is configured.
void ApplyFontHeight(const Preferences& preferences);

// Places a widget's frame on the rectangle (the rectangle is the client area).
void ApplyRect(QWidget& widget, const Rect& rect);

}  // namespace zpk::app
