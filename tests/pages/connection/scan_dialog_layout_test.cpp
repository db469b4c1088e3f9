/*
 * Tests LayOutScanDialog, which places the scan list, the refresh and configure buttons and the
 * busy indicator within a dialog, given a margin and the buttons' preferred sizes. The button row
 * goes either at the dialog's bottom or one margin below the list. Inside and Overlap check every
 * case: each rectangle lies within the dialog and no two share any area. Exact positions are then
 * checked against the margin.
 */
#include "pages/connection/scan_dialog_layout.h"

#include <gtest/gtest.h>

namespace zpk::connection {
namespace {

// Passes only a rectangle with non-negative origin and size that ends within the dialog, so a
// zero-sized rectangle at the origin passes.
bool Inside(const app::Rect& rect, app::Size dialog) {
  return rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
         rect.x + rect.width <= dialog.width && rect.y + rect.height <= dialog.height;
}

// Uses strict comparisons, so rectangles that only touch along an edge do not count as
// overlapping.
bool Overlap(const app::Rect& a, const app::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

constexpr int kMargin = 10;
constexpr app::Size kRefresh{80, 30};
constexpr app::Size kConfigure{90, 30};

TEST(ScanDialogLayoutTest, EveryControlFitsTheDialogWithoutOverlapping) {
  struct Case {
    app::Size dialog;
    bool atBottom;
    int listHeight;  // eight tenths of the height, less where the buttons need the room
  } cases[] = {
      {{480, 800}, true, 640},  {{480, 800}, false, 640}, {{320, 240}, true, 240 - 30 - 30},
      {{320, 240}, false, 180}, {{240, 320}, true, 256},  {{150, 60}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.dialog.width << "x" << c.dialog.height << " " << c.atBottom);
    const ScanDialogGeometry g =
        LayOutScanDialog(c.dialog, kMargin, kRefresh, kConfigure, c.atBottom);
    const app::Rect rects[] = {g.list, g.refresh, g.configure, g.busy};
    for (const app::Rect& rect : rects)
      EXPECT_TRUE(Inside(rect, c.dialog))
          << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    for (size_t i = 0; i < std::size(rects); ++i)
      for (size_t j = i + 1; j < std::size(rects); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
    EXPECT_EQ(g.list.height, c.listHeight);
    EXPECT_EQ(g.list.width, c.dialog.width - 2 * kMargin);
    EXPECT_EQ(g.refresh.x, kMargin);
    EXPECT_EQ(g.configure.x + g.configure.width, c.dialog.width - kMargin);
    // At the bottom, the button row ends one margin above the dialog's lower edge; otherwise it
    // starts one margin below the list.
    if (c.atBottom)
      EXPECT_EQ(g.refresh.y + g.refresh.height, c.dialog.height - kMargin);
    else
      EXPECT_EQ(g.refresh.y, g.list.y + g.list.height + kMargin);
  }
}

// At width 150 the buttons' 80 and 90 do not fit, so the 120 left after three margins is split
// evenly: 60 each, with no room for the busy indicator. At 480 the buttons keep their widths, and
// the indicator starts at 10+80+10 = 100 and ends one margin before configure.
TEST(ScanDialogLayoutTest, ANarrowDialogHalvesTheButtonRow) {
  const ScanDialogGeometry g = LayOutScanDialog({150, 300}, kMargin, kRefresh, kConfigure, true);
  EXPECT_EQ(g.refresh.width, 60);
  EXPECT_EQ(g.configure.width, 60);
  EXPECT_EQ(g.busy.width, 0);
  const ScanDialogGeometry wide = LayOutScanDialog({480, 300}, kMargin, kRefresh, kConfigure, true);
  EXPECT_EQ(wide.refresh.width, kRefresh.width);
  EXPECT_EQ(wide.configure.width, kConfigure.width);
  EXPECT_EQ(wide.busy.x, 2 * kMargin + kRefresh.width);
  EXPECT_EQ(wide.busy.x + wide.busy.width, wide.configure.x - kMargin);
}

}  // namespace
}  // namespace zpk::connection
