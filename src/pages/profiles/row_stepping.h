#pragma once

#include <optional>

namespace zpk::pages::profiles {

// Where Tab (or Shift+Tab, `backwards`) from the value editor of `row` goes in a list of `count`
// rows: the next row; past the last row nowhere, so that the key moves the focus on; backwards
// from the first row (or from no row) round to the last.
std::optional<int> RowAfterTab(int row, int count, bool backwards);

}  // namespace zpk::pages::profiles
