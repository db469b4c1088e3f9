#include "pages/profiles/editor_layout.h"

namespace zpk::pages::profiles {

namespace {

constexpr int kTallButton = 60;
constexpr int kDropDownBelowButton = 15;

// Landscape: the list takes five eighths of the width, the column beside it the rest.
constexpr int kListShare = 5;
constexpr int kColumnShare = 3;
// Portrait: the lines stand this many hundredths of the page's height apart and from its edges.
constexpr int kLineGapPercent = 3;
// Portrait "Globals": the row's label takes at most a third of the width, "Commit" a quarter.
constexpr int kLabelWidthDivisor = 3;
constexpr int kCommitWidthDivisor = 4;

int LineGap(int height) {
  return height * kLineGapPercent / 100;
}

}  // namespace

ControlHeights ControlHeightsFor(const EditorLayout& layout, bool landscape) {
  if (!landscape)
    return {layout.portraitButtonHeight, 0};
  ControlHeights heights{layout.landscapeButtonHeight, 0};
  if (heights.button > kTallButton)
    heights.dropDown = heights.button - kDropDownBelowButton;
  return heights;
}

ProfileEditorArrangement ArrangeProfileEditor(int width, int height) {
  if (IsLandscape(width, height)) {
    // The column's two halves hold "New" and "Delete"; the other controls span both. The spare
    // height goes above the row's label and below "Commit".
    return {.profileLabel = {0, 1, 1, 2},
            .profileDropDown = {1, 1, 1, 2},
            .newButton = {2, 1},
            .deleteButton = {2, 2},
            .list = {0, 0, 8, 1},
            .valueLabel = {4, 1, 1, 2},
            .valueEditor = {5, 1, 1, 2},
            .commit = {6, 1, 1, 2},
            .stretches = {{{3, 1}, {7, 1}},
                          {{0, 2 * kListShare}, {1, kColumnShare}, {2, kColumnShare}}},
            .lineGap = -1};
  }
  // A line of "Profile:", the drop-down, "New" and "Delete"; the list; a line of the row's
  // label, its value editor and "Commit". The drop-down and the value editor take the spare
  // width.
  return {.profileLabel = {0, 0},
          .profileDropDown = {0, 1},
          .newButton = {0, 2},
          .deleteButton = {0, 3},
          .list = {1, 0, 1, 4},
          .valueLabel = {2, 0},
          .valueEditor = {2, 1, 1, 2},
          .commit = {2, 3},
          .stretches = {{{1, 1}}, {{1, 1}}},
          .lineGap = LineGap(height)};
}

GlobalsArrangement ArrangeGlobals(int width, int height) {
  if (IsLandscape(width, height)) {
    // "Commit" halfway down the column, "Channels" at its bottom.
    return {.valueLabel = {0, 1},
            .valueEditor = {1, 1},
            .commit = {3, 1},
            .list = {0, 0, 6, 1},
            .channels = {5, 1},
            .stretches = {{{2, 1}, {4, 1}}, {{0, kListShare}, {1, kColumnShare}}},
            .lineGap = -1,
            .valueLabelMaxWidth = 0,
            .commitMaxWidth = 0};
  }
  // A line of the row's label, its value editor and "Commit"; the list; "Channels" at the
  // bottom right.
  return {.valueLabel = {0, 0},
          .valueEditor = {0, 1},
          .commit = {0, 2},
          .list = {1, 0, 1, 3},
          .channels = {2, 2},
          .stretches = {{{1, 1}}, {{1, 1}}},
          .lineGap = LineGap(height),
          .valueLabelMaxWidth = width / kLabelWidthDivisor,
          .commitMaxWidth = width / kCommitWidthDivisor};
}

}  // namespace zpk::pages::profiles
