#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/byte_cursor.h"

// NDIS_802_11_BSSID_LIST_EX, the BSS list the driver (or the WLAN service bridge) returns: a
// 32-bit item count, then NDIS_WLAN_BSSID_EX entries, each stepping by its own Length field.

namespace zpk::adapter {

// Field offsets inside one NDIS_WLAN_BSSID_EX entry.
inline constexpr size_t kBssLengthOffset = 0;
inline constexpr size_t kBssMacOffset = 4;
inline constexpr size_t kBssSsidLengthOffset = 12;
inline constexpr size_t kBssSsidOffset = 16;
inline constexpr size_t kBssPrivacyOffset = 48;
inline constexpr size_t kBssRssiOffset = 52;
inline constexpr size_t kBssNetworkTypeOffset = 56;
inline constexpr size_t kBssConfigLengthOffset = 60;
inline constexpr size_t kBssBeaconPeriodOffset = 64;
inline constexpr size_t kBssDsConfigOffset = 72;
inline constexpr size_t kBssInfrastructureOffset = 92;
inline constexpr size_t kBssRatesOffset = 96;
inline constexpr size_t kBssIeLengthOffset = 112;
inline constexpr size_t kBssIesOffset = 116;
// The entry structure with its one-byte IE array, padded: the smallest valid Length.
inline constexpr uint32_t kBssEntrySize = 120;

inline constexpr size_t kMacSize = 6;
inline constexpr size_t kSsidMaxSize = 32;
inline constexpr size_t kRatesSize = 16;
inline constexpr uint32_t kConfigurationLength = 32;
// Time stamp, beacon interval and capability information in front of the variable elements.
inline constexpr uint32_t kIeFixedSize = 12;

// NetworkTypeInUse values.
inline constexpr uint32_t kNetworkTypeFh = 0;
inline constexpr uint32_t kNetworkTypeDs = 1;
inline constexpr uint32_t kNetworkTypeOfdm5 = 2;
inline constexpr uint32_t kNetworkTypeOfdm24 = 3;
inline constexpr uint32_t kNetworkTypeAutomode = 4;

// InfrastructureMode values.
inline constexpr uint32_t kInfrastructureIbss = 0;
inline constexpr uint32_t kInfrastructureBss = 1;

// One entry whose Length and IELength were checked against the list; the accessors never read
// outside it.
class BssEntryView {
 public:
  uint32_t Length() const { return U32(kBssLengthOffset); }
  std::array<uint8_t, kMacSize> Mac() const;
  // The 32 SSID bytes as stored (the SSID length field is not trusted).
  std::span<const uint8_t> SsidBytes() const {
    return entry_.subspan(kBssSsidOffset, kSsidMaxSize);
  }
  uint32_t Privacy() const { return U32(kBssPrivacyOffset); }
  int32_t Rssi() const { return static_cast<int32_t>(U32(kBssRssiOffset)); }
  uint32_t DsConfig() const { return U32(kBssDsConfigOffset); }
  uint32_t InfrastructureMode() const { return U32(kBssInfrastructureOffset); }
  uint32_t IeLength() const { return U32(kBssIeLengthOffset); }
  // The IELength bytes from the fixed bytes on (bounded by the entry).
  std::span<const uint8_t> Ies() const { return entry_.subspan(kBssIesOffset, IeLength()); }

 private:
  friend class BssListWalker;
  explicit BssEntryView(std::span<const uint8_t> entry) : entry_(entry) {}

  uint32_t U32(size_t offset) const {
    return platform::ByteCursor::At(entry_, offset).ReadU32().value_or(0);
  }
  std::span<const uint8_t> entry_;
};

// Walks the entries of a list. The walk ends after the announced item count, or at the first
// entry that is shorter than kBssEntrySize, runs past the list, or whose IELength points past its
// own Length, so a count larger than what the list holds is bounded by the list.
class BssListWalker {
 public:
  // `list` starts at the item count (offset 8 of the command buffer).
  explicit BssListWalker(std::span<const uint8_t> list);

  // The announced item count (0 when the list is shorter than 4 bytes).
  uint32_t ItemCount() const { return itemCount_; }
  // The next valid entry, or nullopt when the walk has ended.
  std::optional<BssEntryView> Next();

 private:
  platform::ByteCursor cursor_;
  uint32_t itemCount_ = 0;
  uint32_t walked_ = 0;
  bool ended_ = false;
};

}  // namespace zpk::adapter
