/*
 * Computes the scan dialog's control rectangles from its size, the margin and the buttons' own
 * sizes. Computed widths and heights are clamped at zero, so a very small dialog gets empty
 * rectangles rather than negative ones.
 */
#include "pages/connection/scan_dialog_layout.h"

#include <algorithm>

namespace zpk::connection {

namespace {

constexpr int kListTenths = 8;

}  // namespace

ScanDialogGeometry LayOutScanDialog(app::Size dialog, int margin, app::Size refresh,
                                    app::Size configure, bool buttonsAtBottom) {
  const int buttonHeight = std::max(refresh.height, configure.height);
  // A margin above the list, between it and the buttons, and below them.
  const int listHeight = std::clamp(dialog.height * kListTenths / 10, 0,
                                    std::max(0, dialog.height - 3 * margin - buttonHeight));
  const int buttonTop =
      buttonsAtBottom ? dialog.height - margin - buttonHeight : margin + listHeight + margin;
  // Example: width 250 and margin 10 give halfRow 110, so a 120-wide Refresh shrinks to 110.
  const int halfRow = std::max(0, (dialog.width - 3 * margin) / 2);
  const int refreshWidth = std::min(refresh.width, halfRow);
  const int configureWidth = std::min(configure.width, halfRow);
  ScanDialogGeometry geometry;
  geometry.list = {margin, margin, std::max(0, dialog.width - 2 * margin), listHeight};
  geometry.refresh = {margin, buttonTop, refreshWidth, buttonHeight};
  geometry.configure = {dialog.width - margin - configureWidth, buttonTop, configureWidth,
                        buttonHeight};
  // The busy bar fills the gap between the buttons, with a margin on each side, and has zero width
  // when they meet.
  const int busyLeft = 2 * margin + refreshWidth;
  geometry.busy = {busyLeft, buttonTop, std::max(0, geometry.configure.x - margin - busyLeft),
                   buttonHeight};
  return geometry;
}

}  // namespace zpk::connection
