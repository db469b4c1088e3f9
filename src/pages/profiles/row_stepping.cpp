/*
 * Works out where Tab or Shift+Tab from a row's value editor leads, or nowhere, so the focus
 * leaves the list.
 */
#include "pages/profiles/row_stepping.h"

namespace zpk::pages::profiles {

std::optional<int> RowAfterTab(int row, int count, bool backwards) {
  if (count <= 0)
    return std::nullopt;
  if (backwards)
    return row <= 0 || row > count ? count - 1 : row - 1;
  if (row + 1 >= count)
    return std::nullopt;
  return row < 0 ? 0 : row + 1;
}

}  // namespace zpk::pages::profiles
