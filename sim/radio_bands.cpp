#include "sim/radio_bands.h"

#include "adapter/adapter_status.h"

namespace zpk::sim {

namespace {

// Channels 1..14 are on 2.4 GHz; the environment's higher channels are on 5 GHz.
constexpr uint32_t kLastChannel24GHz = 14;

enum class Band { k24GHz, k5GHz };

// The RadioMode codes by the bands their rate sets use.
constexpr uint32_t kModeBOnly = 0;
constexpr uint32_t kModeBgFull = 1;
constexpr uint32_t kModeGOnly = 2;
constexpr uint32_t kModeBgSubset = 3;
constexpr uint32_t kModeAOnly = 4;
constexpr uint32_t kModeGnOnly = 8;
constexpr uint32_t kModeAnOnly = 9;
constexpr uint32_t kModeBgnFull = 12;

Band BandOfChannel(uint32_t channel) {
  return channel <= kLastChannel24GHz ? Band::k24GHz : Band::k5GHz;
}

bool AdapterHasBand(uint32_t radioType, Band band) {
  switch (band) {
    case Band::k24GHz:
      return true;
    case Band::k5GHz:
      return adapter::Supports5GHz(radioType);
  }
  return false;
}

// A-only modes stay off 2.4 GHz, B/G/N-only modes off 5 GHz; the full modes (ABG, BGA, ABGN,
// BGAN) and ad hoc limit neither band.
bool RadioModeAllowsBand(uint32_t radioMode, Band band) {
  switch (radioMode) {
    case kModeBOnly:
    case kModeBgFull:
    case kModeGOnly:
    case kModeBgSubset:
    case kModeGnOnly:
    case kModeBgnFull:
      return band == Band::k24GHz;
    case kModeAOnly:
    case kModeAnOnly:
      return band == Band::k5GHz;
    default:
      return true;
  }
}

}  // namespace

bool NetworkReachable(uint32_t radioType, uint32_t radioMode, const Network& network) {
  Band band = BandOfChannel(network.channel);
  return AdapterHasBand(radioType, band) && RadioModeAllowsBand(radioMode, band);
}

}  // namespace zpk::sim
