#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/grid_cell.h"

// Checks of a page model's grid arrangement: controls that share a cell on purpose (a value
// editor's drop-down and text box, only one of which shows) are listed once.

namespace zpk::testing {

using NamedCells = std::vector<std::pair<std::string, app::GridCell>>;

inline bool CellsOverlap(const app::GridCell& a, const app::GridCell& b) {
  return a.row < b.row + b.rowSpan && b.row < a.row + a.rowSpan &&
         a.column < b.column + b.columnSpan && b.column < a.column + a.columnSpan;
}

inline void ExpectNoCellsOverlap(const NamedCells& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_GE(cells[i].second.row, 0) << cells[i].first;
    EXPECT_GE(cells[i].second.column, 0) << cells[i].first;
    for (size_t j = i + 1; j < cells.size(); ++j)
      EXPECT_FALSE(CellsOverlap(cells[i].second, cells[j].second))
          << cells[i].first << " and " << cells[j].first << " share a cell";
  }
}

}  // namespace zpk::testing
