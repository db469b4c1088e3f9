#include "pages/profiles/editor_layout.h"

namespace zpk::pages::profiles {

namespace {

constexpr int kTallButton = 60;
constexpr int kDropDownBelowButton = 15;

}  // namespace

ControlHeights ControlHeightsFor(const EditorLayout& layout, bool landscape) {
  if (!landscape)
    return {layout.portraitButtonHeight, 0};
  ControlHeights heights{layout.landscapeButtonHeight, 0};
  if (heights.button > kTallButton)
    heights.dropDown = heights.button - kDropDownBelowButton;
  return heights;
}

}  // namespace zpk::pages::profiles
