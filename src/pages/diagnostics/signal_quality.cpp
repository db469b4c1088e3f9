#include "pages/diagnostics/signal_quality.h"

#include <algorithm>

namespace zpk::diagnostics {

namespace {

constexpr uint32_t kPowerSaveMax = 1;
constexpr uint32_t kPowerSaveFast = 2;
constexpr int64_t kFullQuality = 100;

// The interval between the beacons the adapter listens to: every DTIM beacon while it saves
// power, else every beacon. Wide enough that no product of two 32-bit periods overflows.
uint64_t ListenInterval(uint32_t powerSave, uint32_t dtimPeriod, uint32_t beaconPeriod) {
  if (powerSave == kPowerSaveMax || powerSave == kPowerSaveFast)
    return uint64_t{dtimPeriod} * beaconPeriod;
  return beaconPeriod;
}

}  // namespace

void SignalQualityWindow::Reset() {
  count_ = 0;
  beacons_[0] = 0;
  expected_[0] = 0;
}

int SignalQualityWindow::Sample(uint32_t powerSave, uint32_t dtimPeriod, uint32_t beaconPeriod,
                                uint32_t beaconCount) {
  std::shift_right(expected_.begin(), expected_.end(), 1);
  const uint64_t interval = ListenInterval(powerSave, dtimPeriod, beaconPeriod);
  expected_[0] = interval == 0 ? 0 : static_cast<uint32_t>(kSamplePeriodMs / interval);

  if (beaconCount < beacons_[0]) {
    count_ = 1;  // the counter went back: the adapter restarted
  } else {
    std::shift_right(beacons_.begin(), beacons_.end(), 1);
    count_ = std::min<uint32_t>(count_ + 1, kReadings);
  }
  beacons_[0] = beaconCount;

  if (expected_[0] == 0) {
    count_ = 0;
    return kQualityUnknown;
  }
  // Differences and sums in 64 bits: a counter near its limit cannot wrap the arithmetic.
  const int64_t received = int64_t{beaconCount} - beacons_[count_ - 1];
  int64_t expected = 0;
  for (uint32_t i = 0; i + 1 < count_; ++i)
    expected += expected_[i];
  if (count_ < 2)
    return kQualityUnknown;
  if (expected == 0)
    return 0;
  return static_cast<int>(std::min(received * kFullQuality / expected, kFullQuality));
}

}  // namespace zpk::diagnostics
