#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Signal quality from the growth of the adapter's beacon counter: over the last few refreshes,
// the beacons received against the beacons the refresh period and the beacon interval promise.

namespace zpk::diagnostics {

// The refresh period the expected counts are measured in, in milliseconds.
inline constexpr uint32_t kSamplePeriodMs = 1500;
// The result while fewer than two readings exist or nothing is expected.
inline constexpr int kQualityUnknown = -1;

class SignalQualityWindow {
 public:
  // Forgets every reading: the next result is kQualityUnknown.
  void Reset();
  // Takes one reading of the beacon counter with the profile's power-save mode and the
  // adapter's DTIM and beacon periods (ms); the quality 0..100 over the window, or
  // kQualityUnknown.
  int Sample(uint32_t powerSave, uint32_t dtimPeriod, uint32_t beaconPeriod, uint32_t beaconCount);

 private:
  static constexpr size_t kReadings = 4;

  uint32_t count_ = 0;                          // readings in the window, 0..4
  std::array<uint32_t, kReadings> beacons_{};   // [0] newest
  std::array<uint32_t, kReadings> expected_{};  // [0] newest
};

}  // namespace zpk::diagnostics
