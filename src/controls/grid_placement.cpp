/*
 * Moves a widget or nested layout to a new grid cell, and resets the grid's stretch factors to the
 * arrangement's.
 */
#include "controls/grid_placement.h"

namespace zpk::controls {

void PlaceInGrid(QGridLayout& grid, QWidget& widget, const app::GridCell& cell) {
  // Removing first keeps a control that is already in the grid from standing in its old cell and
  // its new one.
  grid.removeWidget(&widget);
  grid.addWidget(&widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
}

void PlaceInGrid(QGridLayout& grid, QLayout& layout, const app::GridCell& cell) {
  grid.removeItem(&layout);
  grid.addLayout(&layout, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
}

void SetGridStretches(QGridLayout& grid, const app::GridStretches& stretches) {
  // Every row and column goes back to 0 first; otherwise a stretch named only by the previous
  // arrangement (row 2 at factor 1, say) would linger.
  for (int row = 0; row < grid.rowCount(); ++row)
    grid.setRowStretch(row, 0);
  for (int column = 0; column < grid.columnCount(); ++column)
    grid.setColumnStretch(column, 0);
  for (const app::GridStretch& row : stretches.rows)
    grid.setRowStretch(row.index, row.factor);
  for (const app::GridStretch& column : stretches.columns)
    grid.setColumnStretch(column.index, column.factor);
}

}  // namespace zpk::controls
