#pragma once

#include <QGridLayout>

#include "app/grid_cell.h"

// Applies a page model's grid arrangement to a Qt grid: a page that changes its arrangement (on
// turning between landscape and portrait) moves its controls within the one grid it has.

namespace zpk::controls {

// Moves `widget` (or the nested `layout`) to `cell`, out of wherever it stood in `grid` before.
void PlaceInGrid(QGridLayout& grid, QWidget& widget, const app::GridCell& cell);
void PlaceInGrid(QGridLayout& grid, QLayout& layout, const app::GridCell& cell);

// The stretches named, and none for the grid's other rows and columns.
void SetGridStretches(QGridLayout& grid, const app::GridStretches& stretches);

}  // namespace zpk::controls
