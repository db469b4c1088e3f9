/*
 * Maps a centre frequency back to its channel by searching a fixed list of channels.
 */
#include "adapter/channel_table.h"

#include <array>

namespace zpk::adapter {
namespace {

constexpr std::array<uint32_t, 61> kChannels = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  34,  36,
    38,  40,  42,  44,  46,  48,  52,  54,  56,  60,  62,  64,  100, 102, 104, 108,
    110, 112, 116, 118, 120, 124, 126, 128, 132, 134, 136, 140, 142, 149, 151, 153,
    157, 159, 161, 165, 184, 188, 192, 196, 200, 204, 208, 212, 216};

constexpr uint32_t kChannel14 = 14;
constexpr uint32_t kChannel14Mhz = 2484;
constexpr uint32_t kFirst49GhzChannel = 184;

// Channels below 14 give 2407 + 5n (6 → 2437), 14 gives 2484, 184 and up give 4000 + 5n (184 →
// 4920), and the rest give 5000 + 5n (36 → 5180).
constexpr uint32_t CentreFrequency(uint32_t channel) {
  if (channel < kChannel14)
    return 2407 + 5 * channel;
  if (channel == kChannel14)
    return kChannel14Mhz;
  if (channel >= kFirst49GhzChannel)
    return 4000 + 5 * channel;
  return 5000 + 5 * channel;
}

}  // namespace

// A linear search of 61 entries; a frequency between channels, such as 2413, gives 0.
uint32_t ChannelFromFrequency(uint32_t mhz) {
  for (uint32_t channel : kChannels) {
    if (CentreFrequency(channel) == mhz)
      return channel;
  }
  return 0;
}

}  // namespace zpk::adapter
