#pragma once

#include <cstdint>
#include <optional>

#include "app/preferences.h"

// Where the main window goes and how large its tabs are, from the screen and the preferences.
// The stored values are clamped so that no preference (zero, huge, off-screen) can put the window
// out of sight.

namespace zpk::app {

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The smallest window the sheets are laid out for.
inline constexpr Size kMinimumWindow = {240, 200};

// True unless one of the three section masks has both sections switched on (missing masks count
// as 0).
bool CompactLayout(const Preferences& preferences);

// The main window's rectangle on a screen whose usable area is `screen` (x, y its top-left
// corner), for a window whose own size is `window`: fitted to the screen, sized by
// "screenWidth"/"screenHeight" when both exist, centred on a desktop taller than 320 pixels, moved
// to "screenX"/"screenY" where they exist, and finally kept inside the usable area.
Rect PlaceMainWindow(const Rect& screen, Size window, const Preferences& preferences);

// A secondary sheet: its parent's size and vertical position at x 0 without "screenWidth" (when
// `followParentWithoutWidth`), the preferred size at the screen's top when both sizes exist, else
// its own; centred and kept inside the usable area.
Rect PlaceSecondarySheet(const Rect& screen, const Rect& parent, Size sheet,
                         const Preferences& preferences, bool followParentWithoutWidth);

// The size "screenWidth" × "screenHeight" asks for, kept to the usable screen; none unless both
// exist.
std::optional<Size> PreferredScreenSize(const Preferences& preferences, Size screen);

struct TabMetrics {
  int height = 0;    // 0: the style's own
  int minWidth = 0;  // 0: the style's own
};

// Tab height "tabHeight" / 10 (else "screenHeight" / 10) and minimum tab width "screenWidth" / 5,
// each limited so that the tab row stays usable on the screen.
TabMetrics TabMetricsFor(const Preferences& preferences, Size screen);

// The configured font height limited to a readable range; 0 when none is configured.
int FontPixelHeight(const Preferences& preferences);

}  // namespace zpk::app
