/*
 * Tests the grid placement functions ArrangeStatusView and ArrangePingTools. Each takes a page
 * size and returns GridCell positions (row, column and optional row and column spans) plus the
 * rows or columns that take spare space. Every arrangement is first passed to ExpectNoCellsOverlap
 * under readable names, so a clash reports which two cells share a slot. The tests then check the
 * exact cells of each layout variant.
 */
#include "pages/diagnostics/views_layout.h"

#include <gtest/gtest.h>

#include "support/grid_cells.h"

namespace zpk::diagnostics {
namespace {

// Names every cell of the status arrangement, so that an overlap failure says which lines collide.
zpk::testing::NamedCells CellsOf(const StatusViewArrangement& a) {
  return {{"profile", a.profileLine},
          {"client address", a.clientAddress},
          {"client MAC", a.clientMac},
          {"AP name", a.apName},
          {"AP address", a.apAddress},
          {"AP MAC", a.apMac},
          {"channel", a.channelLine},
          {"bit rate", a.bitRate},
          {"beacon period", a.beaconPeriod},
          {"transmit power", a.txPower},
          {"DTIM", a.dtim},
          {"strength", a.strength},
          {"quality", a.quality},
          {"history", a.history}};
}

// The cases show two columns only when the page is wider than it is tall and its width reaches
// twoColumnsWidth. 320 against 320 qualifies, 321 does not, and the square 400 by 400 stays in one
// column.
TEST(ViewsLayoutTest, SixLinesInTwoColumnsWhenWideAndInOneWhenTallOrNarrow) {
  struct Case {
    int width;
    int height;
    int twoColumnsWidth;
    bool twoColumns;
  } cases[] = {
      {500, 350, 400, true},  {320, 240, 320, true},  {320, 240, 321, false},
      {480, 800, 300, false}, {400, 400, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    const StatusViewArrangement a = ArrangeStatusView(c.width, c.height, c.twoColumnsWidth);
    zpk::testing::ExpectNoCellsOverlap(CellsOf(a));
    // Both arrays are listed top to bottom, so index i gives the expected row offset.
    const app::GridCell client[] = {a.profileLine, a.clientAddress, a.clientMac};
    const app::GridCell ap[] = {a.apName, a.apAddress, a.apMac};
    int below = 0;
    // Two columns put the client lines at rows 0 to 2 in column 0 and the AP lines beside them in
    // column 1. One column stacks all six lines across both columns. below is the first free row:
    // 3 or 6.
    if (c.twoColumns) {
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client[i], (app::GridCell{i, 0}));
        EXPECT_EQ(ap[i], (app::GridCell{i, 1}));
      }
      below = 3;
    } else {
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client[i], (app::GridCell{i, 0, 1, 2}));
        EXPECT_EQ(ap[i], (app::GridCell{3 + i, 0, 1, 2}));
      }
      below = 6;
    }
    // The rest follow in the same order either way, the history taking the spare height.
    EXPECT_EQ(a.channelLine, (app::GridCell{below, 0, 1, 2}));
    EXPECT_EQ(a.bitRate, (app::GridCell{below + 1, 0}));
    EXPECT_EQ(a.beaconPeriod, (app::GridCell{below + 1, 1}));
    EXPECT_EQ(a.txPower, (app::GridCell{below + 2, 0}));
    EXPECT_EQ(a.dtim, (app::GridCell{below + 2, 1}));
    EXPECT_EQ(a.strength, (app::GridCell{below + 3, 0, 1, 2}));
    EXPECT_EQ(a.quality, (app::GridCell{below + 4, 0, 1, 2}));
    EXPECT_EQ(a.history, (app::GridCell{below + 5, 0, 1, 2}));
    // Only the history row carries stretch weight, 1, so it alone grows with the page height.
    EXPECT_EQ(a.stretches.rows, (std::vector<app::GridStretch>{{below + 5, 1}}));
  }
}

// The client address, destination and output cells have fixed positions. They are listed by hand
// so that the overlap check still covers them.
zpk::testing::NamedCells CellsOf(const PingToolsArrangement& a) {
  // The addresses and the output never move.
  return {{"client address", {0, 0, 1, 2}},
          {"destination", {0, 2, 1, 2}},
          {"output", {1, 0, 1, 4}},
          {"buttons", a.buttons},
          {"indicators", a.indicators},
          {"delay label", a.delayLabel},
          {"delay", a.delay},
          {"timeout label", a.timeoutLabel},
          {"timeout", a.timeout},
          {"payload label", a.payloadLabel},
          {"payload", a.payload}};
}

// At width 400 the layout counts as wide. At 399 it switches to the narrow form: the buttons span
// all four columns, each label starts column 0 on a row of its own, and the indicators sit in
// columns 2 and 3 beside the payload.
TEST(ViewsLayoutTest, PingToolsGiveEachValueARowOfItsOwnWhenNarrow) {
  const PingToolsArrangement wide = ArrangePingTools(400, 400);
  zpk::testing::ExpectNoCellsOverlap(CellsOf(wide));
  EXPECT_EQ(wide.buttons, (app::GridCell{2, 0, 1, 3}));
  EXPECT_EQ(wide.indicators, (app::GridCell{2, 3}));  // right of the buttons
  EXPECT_EQ(wide.timeoutLabel.row, wide.delay.row);   // delay and timeout in one row
  EXPECT_EQ(wide.payload.row, wide.delay.row + 1);

  const PingToolsArrangement narrow = ArrangePingTools(399, 400);
  zpk::testing::ExpectNoCellsOverlap(CellsOf(narrow));
  EXPECT_EQ(narrow.buttons, (app::GridCell{2, 0, 1, 4}));
  for (const app::GridCell& cell : {narrow.delayLabel, narrow.timeoutLabel, narrow.payloadLabel})
    EXPECT_EQ(cell.column, 0);
  EXPECT_EQ(narrow.timeout.row, narrow.delay.row + 1);
  EXPECT_EQ(narrow.payload.row, narrow.timeout.row + 1);
  EXPECT_EQ(narrow.indicators, (app::GridCell{narrow.payload.row, 2, 1, 2}));
}

}  // namespace
}  // namespace zpk::diagnostics
