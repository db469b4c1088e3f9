/*
 * Checks OutputList, which keeps a bounded list of lines with the newest one selected. Narrated
 * lines are widened to UTF-8 and cut to length. Narrated lines also update a pair of success or
 * failure pictures, while plain appends leave those pictures alone.
 */
#include "pages/diagnostics/output_list.h"

#include <gtest/gtest.h>

namespace zpk::diagnostics {
namespace {

using I = Indicator;

// After 81 appends the oldest line has been dropped, and the selection sits on the last index.
TEST(OutputListTest, KeepsTheNewest80AndSelectsTheNewest) {
  OutputList list;
  for (int i = 1; i <= 81; ++i)
    list.Append("line " + std::to_string(i));
  ASSERT_EQ(list.lines().size(), kOutputLines);
  EXPECT_EQ(list.lines().front(), "line 2");
  EXPECT_EQ(list.lines().back(), "line 81");
  EXPECT_EQ(list.selected(), kOutputLines - 1);
}

TEST(OutputListTest, NarrationIsWidenedAndCutTo80Characters) {
  OutputList list;
  list.AppendNarration(std::string(90, 'x'));
  // The single byte \xe9 is taken as Latin-1 and becomes the two UTF-8 bytes \xc3\xa9.
  list.AppendNarration("caf\xe9");
  EXPECT_EQ(list.lines()[0], std::string(80, 'x'));
  EXPECT_EQ(list.lines()[1], "caf\xc3\xa9");
}

struct IndicatorStep {
  const char* line;
  std::array<Indicator, 2> shown;
};

// Each result line writes its picture into the slot that did not take the previous result, and the
// other slot turns into its "previous" form. For example, (2) fail puts kFailure in slot 0 and
// turns slot 1's kSuccess into kPreviousSuccess. The summary line counts as a success, and the end
// markers hide both pictures.
TEST(OutputListTest, IndicatorsAlternateBetweenThePictures) {
  const IndicatorStep steps[] = {
      {"----Start Ping----", {I::kSuccess, I::kPreviousFailure}},
      {"(1) 127.0.0.1 success 0 ms", {I::kPreviousSuccess, I::kSuccess}},
      {"(2) 127.0.0.1 fail", {I::kFailure, I::kPreviousSuccess}},
      {"(3) 127.0.0.1 fail", {I::kPreviousFailure, I::kFailure}},
      {"(4) 127.0.0.1 success 1 ms", {I::kSuccess, I::kPreviousFailure}},
      {"3 tries, 2 good 66% success", {I::kPreviousSuccess, I::kSuccess}},
      {"----End Ping----", {I::kHidden, I::kHidden}},
      // "Failed" is not "fail": the test is case-sensitive.
      {"Release OS call Failed", {I::kSuccess, I::kPreviousSuccess}},
      {"---End Release/Renew---", {I::kHidden, I::kHidden}},
  };
  OutputList list;
  for (const IndicatorStep& step : steps) {
    list.AppendNarration(step.line);
    EXPECT_EQ(list.indicators(), step.shown) << step.line;
  }
}

TEST(OutputListTest, PlainLinesLeaveTheIndicators) {
  OutputList list;
  list.AppendNarration("(1) 127.0.0.1 fail");
  const auto before = list.indicators();
  // Append, unlike AppendNarration, does not look at the text. Even lines that look like ping
  // output leave the pictures as they were.
  list.Append("---Reconnect---");
  list.Append("disabling radio");
  EXPECT_EQ(list.indicators(), before);
}

}  // namespace
}  // namespace zpk::diagnostics
