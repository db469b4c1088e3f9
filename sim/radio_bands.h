#pragma once

#include <cstdint>

#include "sim/environment.h"

// Which networks the radio can reach, as a real driver decides it: the adapter's radio type says
// whether it has the 5 GHz band (every adapter has 2.4 GHz), and the RadioMode of the
// configuration in force narrows the bands it scans and joins on.

namespace zpk::sim {

// The RadioMode that limits no band: the mode of a record read with defaults, used as well while
// ThirdPartyConfig (another supplicant) is in force.
constexpr uint32_t kRadioModeAllBands = 10;

// Whether `network` lies on a band that an adapter of `radioType` has and `radioMode` allows.
bool NetworkReachable(uint32_t radioType, uint32_t radioMode, const Network& network);

}  // namespace zpk::sim
