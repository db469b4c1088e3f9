#include "pages/diagnostics/signal_quality.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zpk::diagnostics {
namespace {

constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();

struct Reading {
  uint32_t beaconCount;
  int quality;  // expected result of this refresh
};

struct QualityCase {
  const char* name;
  uint32_t powerSave;
  uint32_t dtimPeriod;
  uint32_t beaconPeriod;
  std::vector<Reading> readings;
};

class SignalQualityTest : public ::testing::TestWithParam<QualityCase> {};

TEST_P(SignalQualityTest, GivesTheQualityOfEachRefresh) {
  const QualityCase& c = GetParam();
  SignalQualityWindow window;
  window.Reset();
  for (size_t i = 0; i < c.readings.size(); ++i) {
    EXPECT_EQ(window.Sample(c.powerSave, c.dtimPeriod, c.beaconPeriod, c.readings[i].beaconCount),
              c.readings[i].quality)
        << "refresh " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalQualityTest,
    ::testing::Values(
        // 1500 ms at 100 ms per beacon expects 15: 12 received is 80 %.
        QualityCase{"GrowthOf12", 0, 1, 100, {{1000, -1}, {1012, 80}}},
        // The window sums the expected counts of the last three intervals.
        QualityCase{"WindowOfFour",
                    0,
                    1,
                    100,
                    {{0, -1}, {15, 100}, {30, 100}, {45, 100}, {51, 80}, {66, 80}}},
        QualityCase{"MoreThanExpectedIsFull", 0, 1, 100, {{0, -1}, {40, 100}}},
        QualityCase{"NothingReceived", 0, 1, 100, {{7, -1}, {7, 0}}},
        // Power saving listens to every DTIM beacon only: 1500 / 300 = 5 expected.
        QualityCase{"PowerSaveFastUsesDtim", 2, 3, 100, {{0, -1}, {4, 80}}},
        QualityCase{"PowerSaveMaxUsesDtim", 1, 3, 100, {{0, -1}, {5, 100}}},
        QualityCase{"PowerSaveOffIgnoresDtim", 0, 3, 100, {{0, -1}, {5, 33}}},
        // A counter that goes back restarts the window.
        QualityCase{"CounterDropRestarts", 0, 1, 100, {{500, -1}, {515, 100}, {10, -1}, {22, 80}}},
        // Nothing expected: no beacon period, or an interval longer than the refresh.
        QualityCase{"NoBeaconPeriod", 0, 1, 0, {{0, -1}, {15, -1}, {30, -1}}},
        QualityCase{"IntervalBeyondRefresh", 2, 20, 100, {{0, -1}, {1, -1}}},
        // Periods whose product overflows 32 bits expect nothing rather than a wrapped count.
        QualityCase{"HugePeriodsDoNotWrap", 1, 0x80000001, 2, {{0, -1}, {750, -1}}},
        // A counter near its limit: the differences stay exact.
        QualityCase{
            "CounterNearLimit", 0, 1, 1, {{kMax - 3000, -1}, {kMax - 1500, 100}, {kMax, 100}}},
        QualityCase{"HugeGrowth", 0, 1, 100, {{0, -1}, {kMax, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalQualityResetTest, ActivationForgetsTheReadings) {
  SignalQualityWindow window;
  window.Sample(0, 1, 100, 0);
  EXPECT_EQ(window.Sample(0, 1, 100, 15), 100);
  window.Reset();
  EXPECT_EQ(window.Sample(0, 1, 100, 30), -1);
  EXPECT_EQ(window.Sample(0, 1, 100, 42), 80);
}

}  // namespace
}  // namespace zpk::diagnostics
