#pragma once

#include <cstdint>

namespace zpk::adapter {

// The channel whose standard centre frequency is `mhz` (61 channels of 2.4, 4.9 and 5 GHz), or 0
// when the frequency is not in the table.
uint32_t ChannelFromFrequency(uint32_t mhz);

}  // namespace zpk::adapter
