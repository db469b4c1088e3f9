#pragma once

#include "app/grid_cell.h"

// Where the diagnostics page's views place the controls that move with the page's size.

namespace zpk::diagnostics {

// The Status view: when the page is wider than tall the client's three lines (profile, address,
// MAC) fill a left column and the access point's three a right one; when it is taller than wide,
// or too narrow for the two columns' texts, the six stand in one column. The lines below them
// keep their order under the six.

struct StatusViewArrangement {
  app::GridCell profileLine;
  app::GridCell clientAddress;
  app::GridCell clientMac;
  app::GridCell apName;
  app::GridCell apAddress;
  app::GridCell apMac;
  app::GridCell channelLine;  // with the two indicator pictures to its right
  app::GridCell bitRate;
  app::GridCell beaconPeriod;
  app::GridCell txPower;
  app::GridCell dtim;
  app::GridCell strength;
  app::GridCell quality;
  app::GridCell history;  // the signal history takes the room left over
  app::GridStretches stretches;
};

// `twoColumnsWidth`: the page width that shows the six lines in two columns uncut.
StatusViewArrangement ArrangeStatusView(int width, int height, int twoColumnsWidth);

// The Ping Tools view: the addresses stand on row 0 and the output on row 1 of four columns, the
// three buttons on row 2. On a page wide enough the indicator pictures stand to the right of the
// buttons, the delay and the timeout share row 3 and the payload has row 4; on a narrower page
// the delay, the timeout and the payload each have a row of their own, the pictures beside the
// payload.
struct PingToolsArrangement {
  app::GridCell buttons;
  app::GridCell indicators;
  app::GridCell delayLabel;
  app::GridCell delay;
  app::GridCell timeoutLabel;
  app::GridCell timeout;
  app::GridCell payloadLabel;
  app::GridCell payload;
};

// `wideWidth`: the page width the wide arrangement needs to show every control uncut.
PingToolsArrangement ArrangePingTools(int width, int wideWidth);

}  // namespace zpk::diagnostics
