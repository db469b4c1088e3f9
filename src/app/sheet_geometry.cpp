/*
 * Placement arithmetic on plain Rect and Size values. Both placement functions build a starting
 * rectangle, take the stored preferred size when both dimensions exist, centre the result and
 * finish with KeptOnScreen, so what they return lies inside the usable area. Every stored DWORD
 * passes through Clamped before use, and the tab and font helpers apply the same kind of limit to
 * style values.
 */
#include "app/sheet_geometry.h"

#include <algorithm>

namespace zpk::app {

namespace {

constexpr uint32_t kBothSections = 3;
constexpr int kCentringMinimumHeight = 320;
constexpr int kMaxTabHeightDivisor = 4;  // tabs take at most a quarter of the screen's height
constexpr int kMaxTabWidthDivisor = 3;   // three tabs side by side still fit
constexpr int kMinFontHeight = 6;
constexpr int kMaxFontHeight = 72;

// Stored DWORDs are unsigned; anything beyond an int's range is as unusable as a huge value.
int Clamped(uint32_t value, int low, int high) {
  // Clamps in the unsigned domain, so a stored 0xFFFFFFFF becomes `high` rather than a negative
  // int; for example Clamped(5000, 0, 800) gives 800. The bounds are expected to be non-negative.
  return static_cast<int>(
      std::clamp<uint32_t>(value, static_cast<uint32_t>(low), static_cast<uint32_t>(high)));
}

Rect KeptOnScreen(Rect rect, const Rect& screen) {
  // A screen smaller than the minimum window lowers the floor to the screen's own size: on a
  // 200-pixel-wide screen the 240 minimum becomes 200, so the clamp's bounds never cross.
  rect.width = std::clamp(rect.width, std::min(kMinimumWindow.width, screen.width), screen.width);
  rect.height =
      std::clamp(rect.height, std::min(kMinimumWindow.height, screen.height), screen.height);
  // Position is clamped after size, so x + width never passes the right edge: on a screen spanning
  // 0..800, a width of 300 keeps x within 0..500.
  rect.x = std::clamp(rect.x, screen.x, screen.x + screen.width - rect.width);
  rect.y = std::clamp(rect.y, screen.y, screen.y + screen.height - rect.height);
  return rect;
}

Rect Centred(Rect rect, const Rect& screen) {
  // The result goes left of or above the screen when the rectangle is larger than the screen,
  // which is why callers fit it first.
  rect.x = screen.x + (screen.width - rect.width) / 2;
  rect.y = screen.y + (screen.height - rect.height) / 2;
  return rect;
}

// At the usable area's top-left corner.
std::optional<Rect> PreferredRect(const Rect& screen, const Preferences& preferences) {
  std::optional<Size> size = PreferredScreenSize(preferences, {screen.width, screen.height});
  if (!size)
    return std::nullopt;
  return Rect{screen.x, screen.y, size->width, size->height};
}

}  // namespace

bool CompactLayout(const Preferences& preferences) {
  for (const SectionPreferences* sections :
       {&preferences.status, &preferences.config, &preferences.diag}) {
    if ((sections->mask.value_or(0) & kBothSections) == kBothSections)
      return false;
  }
  return true;
}

Rect PlaceMainWindow(const Rect& screen, Size window, const Preferences& preferences) {
  Rect rect{screen.x, screen.y, window.width, window.height};
  // A screen narrower than the window takes priority over a short one; in the short case a compact
  // layout narrows the window to two thirds, for example 480 to 320.
  if (screen.width < window.width) {
    rect.width = screen.width + 3;
    rect.height = screen.height + 25;
  } else if (screen.height < window.height) {
    rect.width = CompactLayout(preferences) ? window.width * 2 / 3 : window.width;
    rect.height = CompactLayout(preferences) ? screen.height : screen.height + 25;
  }
  if (std::optional<Rect> preferred = PreferredRect(screen, preferences))
    rect = *preferred;
  // Centring works on the already fitted rectangle, so an oversized one is shrunk first; screens
  // of 320 pixels or less keep the top-left corner.
  if (screen.height > kCentringMinimumHeight)
    rect = Centred(KeptOnScreen(rect, screen), screen);
  // Stored offsets override the centred position and count from the usable area's corner; the
  // final KeptOnScreen pulls back an offset that would push the window past an edge.
  if (preferences.screenX)
    rect.x = screen.x + Clamped(*preferences.screenX, 0, screen.width);
  if (preferences.screenY)
    rect.y = screen.y + Clamped(*preferences.screenY, 0, screen.height);
  return KeptOnScreen(rect, screen);
}

Rect PlaceSecondarySheet(const Rect& screen, const Rect& parent, Size sheet,
                         const Preferences& preferences, bool followParentWithoutWidth) {
  Rect rect{screen.x, screen.y, sheet.width, sheet.height};
  if (followParentWithoutWidth && !preferences.screenWidth)
    rect = {screen.x, parent.y, parent.width, parent.height};
  else if (std::optional<Rect> preferred = PreferredRect(screen, preferences))
    rect = *preferred;
  return KeptOnScreen(Centred(KeptOnScreen(rect, screen), screen), screen);
}

std::optional<Size> PreferredScreenSize(const Preferences& preferences, Size screen) {
  if (!preferences.screenWidth || !preferences.screenHeight)
    return std::nullopt;
  return Size{Clamped(*preferences.screenWidth, 0, screen.width),
              Clamped(*preferences.screenHeight, 0, screen.height)};
}

TabMetrics TabMetricsFor(const Preferences& preferences, Size screen) {
  TabMetrics metrics;
  if (std::optional<uint32_t> tenths =
          preferences.tabHeight ? preferences.tabHeight : preferences.screenHeight) {
    // Example: a tabHeight of 300 gives 30 pixels, and on a 480-pixel-high screen the cap is 120,
    // so 30 stays; a stored 0 gives 0, the style's own height.
    metrics.height = Clamped(*tenths / 10, 0, screen.height / kMaxTabHeightDivisor);
  }
  if (preferences.screenWidth)
    metrics.minWidth = Clamped(*preferences.screenWidth / 5, 0, screen.width / kMaxTabWidthDivisor);
  return metrics;
}

int FontPixelHeight(const Preferences& preferences) {
  if (preferences.fontHeight == 0)
    return 0;
  return Clamped(preferences.fontHeight, kMinFontHeight, kMaxFontHeight);
}

}  // namespace zpk::app
