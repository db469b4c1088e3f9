#include "pages/diagnostics/signal_history.h"

#include <gtest/gtest.h>

#include <string>

namespace zpk::diagnostics {
namespace {

// A history written as text, oldest first: a digit is a strength of -50 - digit, '.' a sample
// with no value.
SignalHistory HistoryOf(const std::string& samples) {
  SignalHistory history;
  for (char sample : samples) {
    history.Add(sample == '.' ? SignalPoint{} : SignalPoint{-50 - (sample - '0'), std::nullopt});
  }
  return history;
}

// The runs written back the same way, separated by '|'.
std::string Shape(const std::vector<HistoryRun>& runs) {
  std::string shape;
  for (const HistoryRun& run : runs) {
    if (!shape.empty())
      shape += '|';
    for (const HistoryPoint& point : run)
      shape += static_cast<char>('0' + (-50 - point.value));
  }
  return shape;
}

TEST(SignalHistoryRunsTest, ASampleWithoutValueBreaksTheLine) {
  const struct {
    const char* samples;
    const char* runs;
  } cases[] = {
      {"", ""}, {"...", ""}, {"123", "123"}, {"12.34", "12|34"}, {".1..2.", "1|2"}, {"1", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shape(RunsOf(HistoryOf(c.samples), &SignalPoint::strength)), c.runs) << c.samples;
    EXPECT_TRUE(RunsOf(HistoryOf(c.samples), &SignalPoint::quality).empty()) << c.samples;
  }
}

TEST(SignalHistoryRunsTest, TheNewestSampleSitsAtZeroAndAFullRingSpansTenMinutes) {
  SignalHistory history;
  for (size_t i = 0; i < kHistoryPoints + 50; ++i)  // the ring keeps the newest 400
    history.Add({-60, 40});
  const std::vector<HistoryRun> runs = RunsOf(history, &SignalPoint::quality);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), kHistoryPoints);
  EXPECT_DOUBLE_EQ(runs[0].back().minutes, 0.0);
  EXPECT_NEAR(runs[0].front().minutes, -kHistoryMinutes, kHistoryMinutes / kHistoryPoints);
  EXPECT_GE(runs[0].front().minutes, -kHistoryMinutes);
  EXPECT_LT(runs[0].front().minutes, runs[0][1].minutes);
}

}  // namespace
}  // namespace zpk::diagnostics
