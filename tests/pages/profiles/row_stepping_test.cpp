#include "pages/profiles/row_stepping.h"

#include <gtest/gtest.h>

#include <optional>

namespace zpk::pages::profiles {
namespace {

TEST(RowAfterTabTest, StepsForwardUntilTheLastRowAndBackwardsRound) {
  struct Case {
    int row;
    int count;
    bool backwards;
    std::optional<int> next;
  };
  const Case cases[] = {
      {0, 11, false, 1},              // forward to the next row
      {9, 11, false, 10},             // onto the last row
      {10, 11, false, std::nullopt},  // past the last row: the focus moves on
      {-1, 11, false, 0},             // no row yet: the first
      {5, 11, true, 4},               // backwards to the previous row
      {0, 11, true, 10},              // backwards from the first row round to the last
      {-1, 11, true, 10},             // no row yet: the last
      {0, 1, false, std::nullopt},    // a single row has nowhere to go forwards
      {0, 1, true, 0},                // and stays on itself backwards
      {0, 0, false, std::nullopt},    // an empty list keeps the key
      {0, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowAfterTab(c.row, c.count, c.backwards), c.next)
        << "row " << c.row << " of " << c.count << (c.backwards ? " backwards" : "");
  }
}

}  // namespace
}  // namespace zpk::pages::profiles
