#include "pages/profiles/editor_layout.h"

#include <gtest/gtest.h>

#include "support/grid_cells.h"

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
    SCOPED_TRACE(::testing::Message() << c.layout.landscapeButtonHeight << "/"
                                      << c.layout.portraitButtonHeight << " " << c.landscape);
    ControlHeights heights = ControlHeightsFor(c.layout, c.landscape);
    EXPECT_EQ(heights.button, c.button);
    EXPECT_EQ(heights.dropDown, c.dropDown);
  }
  EXPECT_TRUE(IsLandscape(500, 350));
  EXPECT_FALSE(IsLandscape(480, 800));
  EXPECT_FALSE(IsLandscape(400, 400));
}

// The screens the pages are laid out for: a configured portrait screen, a small landscape one, the
// sheet over a main window of its natural size, and a square page, which counts as portrait.
struct Screen {
  int width;
  int height;
  bool landscape;
};
constexpr Screen kScreens[] = {
    {480, 800, false}, {320, 240, true}, {500, 350, true}, {400, 400, false}, {240, 320, false}};

zpk::testing::NamedCells CellsOf(const ProfileEditorArrangement& a) {
  return {{"Profile:", a.profileLabel},
          {"drop-down", a.profileDropDown},
          {"New", a.newButton},
          {"Delete", a.deleteButton},
          {"list", a.list},
          {"row label", a.valueLabel},
          {"value editor", a.valueEditor},
          {"Commit", a.commit}};
}

zpk::testing::NamedCells CellsOf(const GlobalsArrangement& a) {
  return {{"row label", a.valueLabel},
          {"value editor", a.valueEditor},
          {"Commit", a.commit},
          {"list", a.list},
          {"Channels", a.channels}};
}

TEST(EditorLayoutTest, TheProfileEditorStandsInLinesAroundTheListInPortrait) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
    const ProfileEditorArrangement a = ArrangeProfileEditor(screen.width, screen.height);
    zpk::testing::ExpectNoCellsOverlap(CellsOf(a));
    if (screen.landscape) {
      // The list on the left, down the whole height; the rest in the column beside it.
      EXPECT_EQ(a.list, (app::GridCell{0, 0, 8, 1}));
      for (const app::GridCell& cell : {a.profileLabel, a.profileDropDown, a.newButton,
                                        a.deleteButton, a.valueLabel, a.valueEditor, a.commit})
        EXPECT_GE(cell.column, 1);
      EXPECT_LT(a.profileDropDown.row, a.newButton.row);
      EXPECT_EQ(a.newButton.row, a.deleteButton.row);
      EXPECT_LT(a.newButton.row, a.valueLabel.row);
      EXPECT_LT(a.valueEditor.row, a.commit.row);
      EXPECT_EQ(a.lineGap, -1);
      EXPECT_EQ(a.stretches.columns,
                (std::vector<app::GridStretch>{{0, 10}, {1, 3}, {2, 3}}));  // five eighths
      continue;
    }
    // "Profile:", the drop-down, New and Delete in one line, left to right, above the list; the
    // row's label, its editor and Commit in one line below it.
    const int width = 4;
    EXPECT_EQ(a.list, (app::GridCell{1, 0, 1, width}));
    const app::GridCell top[] = {a.profileLabel, a.profileDropDown, a.newButton, a.deleteButton};
    const app::GridCell bottom[] = {a.valueLabel, a.valueEditor, a.commit};
    for (const app::GridCell& cell : top)
      EXPECT_EQ(cell.row, 0);
    for (const app::GridCell& cell : bottom)
      EXPECT_EQ(cell.row, 2);
    for (size_t i = 1; i < std::size(top); ++i)
      EXPECT_EQ(top[i].column, top[i - 1].column + top[i - 1].columnSpan);
    for (size_t i = 1; i < std::size(bottom); ++i)
      EXPECT_EQ(bottom[i].column, bottom[i - 1].column + bottom[i - 1].columnSpan);
    EXPECT_EQ(a.commit.column + a.commit.columnSpan, width);
    EXPECT_EQ(a.stretches.rows, (std::vector<app::GridStretch>{{1, 1}}));  // the list takes it
    EXPECT_EQ(a.lineGap, screen.height * 3 / 100);
  }
}

TEST(EditorLayoutTest, GlobalsPutTheEditorAboveAndChannelsBelowTheListInPortrait) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
    const GlobalsArrangement a = ArrangeGlobals(screen.width, screen.height);
    zpk::testing::ExpectNoCellsOverlap(CellsOf(a));
    if (screen.landscape) {
      EXPECT_EQ(a.list.column, 0);
      EXPECT_EQ(a.list.rowSpan, 6);
      EXPECT_LT(a.valueEditor.row, a.commit.row);
      EXPECT_LT(a.commit.row, a.channels.row);  // Commit halfway, Channels at the bottom
      EXPECT_EQ(a.channels.row, a.list.rowSpan - 1);
      EXPECT_EQ(a.lineGap, -1);
      EXPECT_EQ(a.valueLabelMaxWidth, 0);
      EXPECT_EQ(a.commitMaxWidth, 0);
      continue;
    }
    EXPECT_EQ(a.valueLabel, (app::GridCell{0, 0}));
    EXPECT_EQ(a.valueEditor, (app::GridCell{0, 1}));
    EXPECT_EQ(a.commit, (app::GridCell{0, 2}));
    EXPECT_EQ(a.list, (app::GridCell{1, 0, 1, 3}));
    EXPECT_EQ(a.channels, (app::GridCell{2, 2}));  // bottom right
    EXPECT_EQ(a.lineGap, screen.height * 3 / 100);
    EXPECT_EQ(a.valueLabelMaxWidth, screen.width / 3);
    EXPECT_EQ(a.commitMaxWidth, screen.width / 4);
  }
}

}  // namespace
}  // namespace zpk::pages::profiles
