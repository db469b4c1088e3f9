/*
 * Holds the check state of channels 1..14, one bool each, seeded from bits 0..13 of a mask and
 * turned back into a mask on demand. The Select All flag is kept apart from the channel states,
 * and only SetSelectAll writes it.
 */
#include "pages/profiles/channel_select_model.h"

#include <cstddef>

namespace zpk::pages {

namespace {
bool IsChannel(int channel) {
  return channel >= 1 && channel <= ChannelSelectModel::kChannelCount;
}
}  // namespace

ChannelSelectModel::ChannelSelectModel(uint32_t mask) {
  // Mask 0x5 checks channels 1 and 3; bits from 14 upward are dropped.
  for (int i = 0; i < kChannelCount; ++i)
    checked_[static_cast<size_t>(i)] = (mask >> i & 1u) != 0;
}

bool ChannelSelectModel::channelChecked(int channel) const {
  return IsChannel(channel) && checked_[static_cast<size_t>(channel - 1)];
}

void ChannelSelectModel::SetChannelChecked(int channel, bool checked) {
  if (IsChannel(channel))
    checked_[static_cast<size_t>(channel - 1)] = checked;
}

void ChannelSelectModel::SetSelectAll(bool checked) {
  selectAll_ = checked;
  checked_.fill(checked);
}

uint32_t ChannelSelectModel::Mask() const {
  uint32_t mask = 0;
  for (int i = 0; i < kChannelCount; ++i) {
    if (checked_[static_cast<size_t>(i)])
      mask |= 1u << i;
  }
  return mask;
}

}  // namespace zpk::pages
