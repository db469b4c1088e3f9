#include "pages/profiles/editor_layout.h"

#include <gtest/gtest.h>

namespace zpk::pages::profiles {
namespace {

TEST(EditorLayoutTest, EachOrientationTakesItsOwnHeights) {
  struct Case {
    EditorLayout layout;
    bool landscape;
    int button;
    int dropDown;
  } cases[] = {
      {{}, true, 0, 0},               // nothing stored: every control keeps its own height
      {{40, 0, false}, true, 40, 0},  // landscape height, drop-downs untouched
      {{60, 0, false}, true, 60, 0},  // 60 is not yet tall
      {{61, 0, false}, true, 61, 46},
      {{80, 30, false}, true, 80, 65},
      {{80, 30, false}, false, 30, 0},  // portrait: its own height, drop-downs never changed
      {{80, 0, false}, false, 0, 0},
      {{0, 90, false}, false, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.landscapeButtonHeight << "/"
                                    << c.layout.portraitButtonHeight << " " << c.landscape);
    ControlHeights heights = ControlHeightsFor(c.layout, c.landscape);
    EXPECT_EQ(heights.button, c.button);
    EXPECT_EQ(heights.dropDown, c.dropDown);
  }
  EXPECT_TRUE(IsLandscape(500, 350));
  EXPECT_FALSE(IsLandscape(480, 800));
  EXPECT_FALSE(IsLandscape(400, 400));
}

}  // namespace
}  // namespace zpk::pages::profiles
