/*
 * Decodes the driver's BSS list, with the walker handing out bounded entry views one at a time.
 */
#include "adapter/bss_list.h"

#include <algorithm>

namespace zpk::adapter {

std::array<uint8_t, kMacSize> BssEntryView::Mac() const {
  std::array<uint8_t, kMacSize> mac{};
  auto bytes = entry_.subspan(kBssMacOffset, kMacSize);
  std::copy(bytes.begin(), bytes.end(), mac.begin());
  return mac;
}

BssListWalker::BssListWalker(std::span<const uint8_t> list) : cursor_(list) {
  itemCount_ = cursor_.ReadU32().value_or(0);
}

std::optional<BssEntryView> BssListWalker::Next() {
  if (ended_ || walked_ >= itemCount_)
    return std::nullopt;
  // Peeks at Length on a copy of the remaining bytes, so the cursor advances, by Take, only once
  // the whole entry fits.
  auto length = platform::ByteCursor(cursor_.rest()).ReadU32();
  std::optional<std::span<const uint8_t>> entry;
  if (length && *length >= kBssEntrySize)
    entry = cursor_.Take(*length);
  if (!entry) {
    ended_ = true;
    return std::nullopt;
  }
  BssEntryView view(*entry);
  // IELength may be at most Length minus 116, so Length 120 allows 4.
  if (view.IeLength() > *length - kBssIesOffset) {
    ended_ = true;
    return std::nullopt;
  }
  ++walked_;
  return view;
}

}  // namespace zpk::adapter
