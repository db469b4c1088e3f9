#pragma once

#include "app/sheet_geometry.h"

// Where the scan dialog's controls stand: the list across the width, eight tenths of the height
// as far as the buttons leave room, "Refresh" at the left margin and "Configure" at the right one
// below it (at the dialog's bottom on a screen size fixed by preference), and the busy bar
// between the two.

namespace zpk::connection {

struct ScanDialogGeometry {
  app::Rect list;
  app::Rect refresh;
  app::Rect configure;
  app::Rect busy;
};

// `refresh` and `configure` are the buttons' own sizes; a dialog too narrow for both gives each
// half of the room.
ScanDialogGeometry LayOutScanDialog(app::Size dialog, int margin, app::Size refresh,
                                    app::Size configure, bool buttonsAtBottom);

}  // namespace zpk::connection
