/*
 * Tests main-window and secondary-sheet placement, tab metrics, preferred screen size and font
 * height. Each is computed from a screen rectangle or size, a requested size and Preferences.
 * WithMasks fills only the three section masks, which the first test shows decide the width chosen
 * on a short screen. Inside checks that a result is non-empty and lies wholly on the screen; the
 * stored-geometry test uses it to require that no stored value can push the window out of sight.
 */
#include "app/sheet_geometry.h"

#include <gtest/gtest.h>

namespace zpk::app {
namespace {

// Sets only the three section masks; every other preference keeps its default, so stored size and
// position are missing.
Preferences WithMasks(uint32_t status, uint32_t config, uint32_t diag) {
  Preferences preferences;
  preferences.status.mask = status;
  preferences.config.mask = config;
  preferences.diag.mask = diag;
  return preferences;
}

// True only for a rectangle with positive width and height whose edges all lie within the screen.
// Edges exactly on the screen's edges count as inside.
bool Inside(const Rect& rect, const Rect& screen) {
  return rect.x >= screen.x && rect.y >= screen.y && rect.width > 0 && rect.height > 0 &&
         rect.x + rect.width <= screen.x + screen.width &&
         rect.y + rect.height <= screen.y + screen.height;
}

// On a 500-pixel-tall screen, a requested height of 700 becomes 500. Masks 3, 1, 1 keep the
// requested width of 600, while masks 1, 1, 1 give 400.
TEST(SheetGeometryTest, AShortScreenKeepsTheWidthOrNarrowsACompactWindow) {
  const Rect screen{0, 0, 800, 500};
  Rect full = PlaceMainWindow(screen, {600, 700}, WithMasks(3, 1, 1));
  EXPECT_EQ(full.width, 600);
  EXPECT_EQ(full.height, 500);  // the screen's height; the frame allowance is cut to the screen
  Rect compact = PlaceMainWindow(screen, {600, 700}, WithMasks(1, 1, 1));
  EXPECT_EQ(compact.width, 400);
  EXPECT_EQ(compact.height, 500);
  EXPECT_TRUE(Inside(compact, screen));
}

// The 240x320 desktop gets the window at its origin. The 1024x768 one centres it: (1024 - 400) / 2
// = 312 and (768 - 300) / 2 = 234.
TEST(SheetGeometryTest, ASmallDesktopIsNotCentred) {
  const Rect small{0, 0, 240, 320};
  Rect rect = PlaceMainWindow(small, {200, 200}, WithMasks(1, 1, 1));
  EXPECT_EQ(rect.x, 0);
  EXPECT_EQ(rect.y, 0);
  Rect large = PlaceMainWindow({0, 0, 1024, 768}, {400, 300}, WithMasks(1, 1, 1));
  EXPECT_EQ(large.x, 312);
  EXPECT_EQ(large.y, 234);
}

// The screen starts at y 24, so a result at y 0 would fail Inside.
TEST(SheetGeometryTest, StoredGeometryNeverPutsTheWindowOutOfSight) {
  const Rect screen{0, 24, 1024, 744};
  struct Case {
    std::optional<uint32_t> x, y, width, height;
  } cases[] = {
      {0, 0, 0, 0},
      {std::nullopt, std::nullopt, 0xFFFFFFFF, 0xFFFFFFFF},
      {5000, 5000, std::nullopt, std::nullopt},
      {0x80000000u, 0xFFFFFFF0u, 300, 200},
      {1000, 700, 300, 200},
  };
  for (const Case& c : cases) {
    Preferences preferences = WithMasks(1, 1, 1);
    preferences.screenX = c.x;
    preferences.screenY = c.y;
    preferences.screenWidth = c.width;
    preferences.screenHeight = c.height;
    // Every row must give a rectangle on the screen that is no smaller than kMinimumWindow in
    // either direction.
    Rect rect = PlaceMainWindow(screen, {500, 400}, preferences);
    EXPECT_TRUE(Inside(rect, screen))
        << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    EXPECT_GE(rect.width, kMinimumWindow.width);
    EXPECT_GE(rect.height, kMinimumWindow.height);
  }
}

// The stored 300x250 replaces the requested 500x400, and the stored x of 40 replaces the centred
// x. The y is not stored, so it stays centred at (768 - 250) / 2 = 259.
TEST(SheetGeometryTest, PreferredSizeAndPosition) {
  Preferences preferences = WithMasks(1, 1, 1);
  preferences.screenWidth = 300;
  preferences.screenHeight = 250;
  preferences.screenX = 40;
  Rect rect = PlaceMainWindow({0, 0, 1024, 768}, {500, 400}, preferences);
  EXPECT_EQ(rect.width, 300);
  EXPECT_EQ(rect.height, 250);
  EXPECT_EQ(rect.x, 40);
  EXPECT_EQ(rect.y, (768 - 250) / 2);  // centred, then only the stored coordinate moves
}

// With a stored 240x320 screen the tab is 32 high and at least 48 wide. A stored tabHeight of 250
// gives 25. For 0xFFFFFFFF the height is capped at a quarter of 768 (192) and the width at a third
// of 1024 (341). With nothing stored the height is 0.
TEST(SheetGeometryTest, TabMetrics) {
  Preferences preferences;
  preferences.screenWidth = 240;
  preferences.screenHeight = 320;
  TabMetrics metrics = TabMetricsFor(preferences, {1024, 768});
  EXPECT_EQ(metrics.height, 32);
  EXPECT_EQ(metrics.minWidth, 48);
  preferences.tabHeight = 250;
  EXPECT_EQ(TabMetricsFor(preferences, {1024, 768}).height, 25);
  preferences.tabHeight = 0xFFFFFFFF;
  preferences.screenWidth = 0xFFFFFFFF;
  metrics = TabMetricsFor(preferences, {1024, 768});
  EXPECT_EQ(metrics.height, 768 / 4);
  EXPECT_EQ(metrics.minWidth, 1024 / 3);
  EXPECT_EQ(TabMetricsFor(Preferences{}, {1024, 768}).height, 0);
}

// With nothing stored, the secondary sheet takes its parent's 500x400 rather than the requested
// 300x300, and it must still lie on the screen.
TEST(SheetGeometryTest, SecondarySheetFollowsItsParentWithoutAStoredWidth) {
  const Rect screen{0, 0, 1024, 768};
  Rect rect = PlaceSecondarySheet(screen, {100, 50, 500, 400}, {300, 300}, Preferences{}, true);
  EXPECT_EQ(rect.width, 500);
  EXPECT_EQ(rect.height, 400);
  EXPECT_TRUE(Inside(rect, screen));
}

// A preferred size needs both width and height stored, so width alone gives nothing. Each side is
// then cut to the screen: the height of 800 becomes 768, and a width of 0xFFFFFFFF becomes 1024.
TEST(SheetGeometryTest, PreferredScreenSizeIsKeptToTheScreen) {
  Preferences preferences;
  preferences.screenWidth = 480;
  EXPECT_FALSE(PreferredScreenSize(preferences, {1024, 768}));  // both or none
  preferences.screenHeight = 800;
  std::optional<Size> size = PreferredScreenSize(preferences, {1024, 768});
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 480);
  EXPECT_EQ(size->height, 768);
  preferences.screenWidth = 0xFFFFFFFF;
  EXPECT_EQ(PreferredScreenSize(preferences, {1024, 768})->width, 1024);
}

// FontPixelHeight is 0 when no height is stored. Otherwise the value is kept within 6 to 72
// pixels, so 1 becomes 6, 100000 becomes 72 and 16 stays 16.
TEST(SheetGeometryTest, FontHeightIsLimited) {
  Preferences preferences;
  EXPECT_EQ(FontPixelHeight(preferences), 0);
  preferences.fontHeight = 1;
  EXPECT_EQ(FontPixelHeight(preferences), 6);
  preferences.fontHeight = 100000;
  EXPECT_EQ(FontPixelHeight(preferences), 72);
  preferences.fontHeight = 16;
  EXPECT_EQ(FontPixelHeight(preferences), 16);
}

}  // namespace
}  // namespace zpk::app
