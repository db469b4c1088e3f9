/*
 * Computes grid cells for the diagnostics page's Status and Ping Tools views from the page size.
 * Both functions depend only on their arguments and return a fresh arrangement, so they can be
 * rerun on every resize.
 */
#include "pages/diagnostics/views_layout.h"

namespace zpk::diagnostics {

namespace {

constexpr int kColumns = 2;      // the Status view's
constexpr int kPingColumns = 4;  // the Ping Tools view's

// A line across both columns.
app::GridCell Across(int row) {
  // Row `row` from column 0, spanning both of the Status view's columns.
  return {row, 0, 1, kColumns};
}

}  // namespace

StatusViewArrangement ArrangeStatusView(int width, int height, int twoColumnsWidth) {
  StatusViewArrangement arrangement;
  int below = 0;  // the first row under the six lines
  // A square page, or one narrower than twoColumnsWidth, takes the one-column branch; e.g. a page
  // of 800 by 600 with 700 needed gets two columns.
  if (width > height && width >= twoColumnsWidth) {
    arrangement.profileLine = {0, 0};
    arrangement.clientAddress = {1, 0};
    arrangement.clientMac = {2, 0};
    arrangement.apName = {0, 1};
    arrangement.apAddress = {1, 1};
    arrangement.apMac = {2, 1};
    below = 3;
  } else {
    arrangement.profileLine = Across(0);
    arrangement.clientAddress = Across(1);
    arrangement.clientMac = Across(2);
    arrangement.apName = Across(3);
    arrangement.apAddress = Across(4);
    arrangement.apMac = Across(5);
    below = 6;
  }
  // With two columns, below is 3: channel on row 3, bit rate and beacon period on 4, power and
  // DTIM on 5, the gauges on 6 and 7, and the history on 8. One column shifts each of these down
  // by 3.
  arrangement.channelLine = Across(below);
  arrangement.bitRate = {below + 1, 0};
  arrangement.beaconPeriod = {below + 1, 1};
  arrangement.txPower = {below + 2, 0};
  arrangement.dtim = {below + 2, 1};
  arrangement.strength = Across(below + 3);
  arrangement.quality = Across(below + 4);
  arrangement.history = Across(below + 5);
  // Only the history's row is given a stretch, so it takes the height left over.
  arrangement.stretches.rows = {{below + 5, 1}};
  return arrangement;
}

PingToolsArrangement ArrangePingTools(int width, int wideWidth) {
  constexpr int kButtonsRow = 2;
  // A width equal to wideWidth already counts as wide.
  if (width >= wideWidth) {
    return {.buttons = {kButtonsRow, 0, 1, kPingColumns - 1},
            .indicators = {kButtonsRow, 3},
            .delayLabel = {3, 0},
            .delay = {3, 1},
            .timeoutLabel = {3, 2},
            .timeout = {3, 3},
            .payloadLabel = {4, 0},
            .payload = {4, 1}};
  }
  return {.buttons = {kButtonsRow, 0, 1, kPingColumns},
          .indicators = {5, 2, 1, 2},
          .delayLabel = {3, 0},
          .delay = {3, 1},
          .timeoutLabel = {4, 0},
          .timeout = {4, 1},
          .payloadLabel = {5, 0},
          .payload = {5, 1}};
}

}  // namespace zpk::diagnostics
