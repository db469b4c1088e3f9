#pragma once

#include <vector>

// Where a control stands in a page's grid of rows and columns, so that page models can decide a
// page's arrangement without Qt and the views only apply it.

namespace zpk::app {

struct GridCell {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;

  bool operator==(const GridCell&) const = default;
};

// A row or a column that takes `factor` shares of the room left over.
struct GridStretch {
  int index = 0;
  int factor = 0;

  bool operator==(const GridStretch&) const = default;
};

struct GridStretches {
  std::vector<GridStretch> rows;
  std::vector<GridStretch> columns;
};

}  // namespace zpk::app
