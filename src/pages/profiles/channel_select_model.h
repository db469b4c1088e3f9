#pragma once

#include <array>
#include <cstdint>

// The channel selection dialog: the 2.4 GHz channels 1..14 of a bit mask as check boxes (bit n-1
// for channel n) and "Select All". Bits above channel 14 are neither shown nor kept.

namespace zpk::pages {

class ChannelSelectModel {
 public:
  static constexpr int kChannelCount = 14;

  explicit ChannelSelectModel(uint32_t mask);

  // Channels are numbered 1..14; other numbers answer false and change nothing.
  bool channelChecked(int channel) const;
  void SetChannelChecked(int channel, bool checked);
  bool selectAllChecked() const { return selectAll_; }
  // Gives every channel box the state "Select All" now has.
  void SetSelectAll(bool checked);

  // The mask that OK hands back.
  uint32_t Mask() const;
  // OK needs a channel: an empty mask would switch every channel off.
  bool okEnabled() const { return Mask() != 0; }

 private:
  std::array<bool, kChannelCount> checked_{};
  bool selectAll_ = false;
};

}  // namespace zpk::pages
