/*
 * Converts the WLAN service's BSS entries into the NDIS BSS list layout inside a caller's buffer.
 * TranslateBssList checks the room left before EntryWriter writes each part: first the 120 fixed
 * entry bytes, then 12 fixed IE bytes, then the elements. It updates the item count after each
 * entry, so the header always matches the entries written.
 */
#include "adapter/bss_translation.h"

#include <algorithm>
#include <cstring>

#include "adapter/bss_list.h"

namespace zpk::adapter {
namespace {

constexpr uint32_t kListHeaderSize = 4;
constexpr uint16_t kCapabilityPrivacy = 0x10;

// Writes into one entry's bytes, which the room accounting has already reserved.
class EntryWriter {
 public:
  explicit EntryWriter(std::span<uint8_t> entry) : entry_(entry) {}
  // Little-endian, matching how the entry fields are read back.
  void U32(size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i)
      entry_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  void Bytes(size_t offset, std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), entry_.begin() + static_cast<ptrdiff_t>(offset));
  }

 private:
  std::span<uint8_t> entry_;
};

uint32_t NetworkTypeOf(uint32_t phyType) {
  switch (phyType) {
    case platform::kPhyTypeFhss:
      return kNetworkTypeFh;
    case platform::kPhyTypeDsss:
    case platform::kPhyTypeHrDsss:
      return kNetworkTypeDs;
    case platform::kPhyTypeOfdm:
      return kNetworkTypeOfdm5;
    case platform::kPhyTypeErp:
      return kNetworkTypeOfdm24;
    default:
      // Any other PHY type is reported as automode.
      return kNetworkTypeAutomode;
  }
}

uint32_t InfrastructureOf(uint32_t bssType) {
  // Any BSS type other than infrastructure is reported as IBSS.
  return bssType == platform::kBssTypeInfrastructure ? kInfrastructureBss : kInfrastructureIbss;
}

// The 120 bytes of an entry without its elements.
void WriteEntry(const platform::WlanBssEntry& bss, EntryWriter& w) {
  w.U32(kBssLengthOffset, kBssEntrySize);
  w.Bytes(kBssMacOffset, bss.bssid);
  w.U32(kBssSsidLengthOffset, bss.ssid.length);
  w.Bytes(kBssSsidOffset, bss.ssid.bytes);
  // Privacy is 1 exactly when capability bit 0x10 is set.
  w.U32(kBssPrivacyOffset, (bss.capabilityInformation & kCapabilityPrivacy) ? 1 : 0);
  w.U32(kBssRssiOffset, static_cast<uint32_t>(bss.rssi));
  w.U32(kBssNetworkTypeOffset, NetworkTypeOf(bss.phyType));
  w.U32(kBssConfigLengthOffset, kConfigurationLength);
  w.U32(kBssBeaconPeriodOffset, bss.beaconPeriod);
  // DsConfig carries the centre frequency in kHz as the service gives it.
  w.U32(kBssDsConfigOffset, bss.centerFrequencyKhz);
  w.U32(kBssInfrastructureOffset, InfrastructureOf(bss.bssType));
  uint8_t rates[2 * kRatesSize] = {};
  // Each rate is stored low byte then high byte, and at most 16 bytes are copied: 3 rates give 6
  // bytes, and 10 rates give only the first 8.
  for (size_t i = 0; i < std::min(bss.rates.size(), kRatesSize); ++i) {
    rates[2 * i] = static_cast<uint8_t>(bss.rates[i]);
    rates[2 * i + 1] = static_cast<uint8_t>(bss.rates[i] >> 8);
  }
  const size_t rateBytes = std::min(bss.rates.size() * 2, kRatesSize);
  w.Bytes(kBssRatesOffset, std::span<const uint8_t>(rates, rateBytes));
}

// Time stamp, beacon interval and capabilities in front of the elements.
void WriteFixedBytes(const platform::WlanBssEntry& bss, EntryWriter& w) {
  uint8_t fixed[kIeFixedSize];
  for (size_t i = 0; i < 8; ++i)
    fixed[i] = static_cast<uint8_t>(bss.timestamp >> (8 * i));
  fixed[8] = static_cast<uint8_t>(bss.beaconPeriod);
  fixed[9] = static_cast<uint8_t>(bss.beaconPeriod >> 8);
  fixed[10] = static_cast<uint8_t>(bss.capabilityInformation);
  fixed[11] = static_cast<uint8_t>(bss.capabilityInformation >> 8);
  w.Bytes(kBssIesOffset, fixed);
}

}  // namespace

uint32_t TranslateBssList(std::span<const platform::WlanBssEntry> entries,
                          std::span<uint8_t> room) {
  if (room.size() < kMinTranslationRoom)
    return 0;
  EntryWriter header(room);
  // The count starts at 0, so an empty input still returns 1 with an empty list.
  header.U32(0, 0);
  // Room left for entries; the count in front of them is reserved too, so the last entry never
  // reaches past the buffer.
  size_t left = room.size() - kListHeaderSize;
  size_t position = kListHeaderSize;
  uint32_t count = 0;
  for (const auto& bss : entries) {
    // The first entry that finds fewer than 120 bytes left ends the list; later entries are not
    // tried.
    if (left < kBssEntrySize)
      break;
    auto entry = room.subspan(position, left);
    // The room may hold earlier bytes, so fixed fields not written below must read 0.
    std::fill(entry.begin(), entry.begin() + kBssEntrySize, uint8_t{0});
    EntryWriter w(entry);
    WriteEntry(bss, w);
    left -= kBssEntrySize;
    uint32_t ieLength = 0;
    // Fixed IE bytes need 12 spare bytes; elements are added only when all of them fit, otherwise
    // IELength stays 12.
    if (!bss.ies.empty() && left >= kIeFixedSize) {
      WriteFixedBytes(bss, w);
      left -= kIeFixedSize;
      ieLength = kIeFixedSize;
      if (left >= bss.ies.size()) {
        w.Bytes(kBssIesOffset + kIeFixedSize, bss.ies);
        left -= bss.ies.size();
        ieLength += static_cast<uint32_t>(bss.ies.size());
      }
    }
    // With 20 element bytes, IELength is 32 and Length 151; without elements, Length is 120 and
    // IELength 0.
    const uint32_t length = ieLength != 0 ? kBssEntrySize + ieLength - 1 : kBssEntrySize;
    w.U32(kBssIeLengthOffset, ieLength);
    w.U32(kBssLengthOffset, length);
    // Rewritten after every entry so that the count never exceeds the entries written.
    header.U32(0, ++count);
    position += length;
  }
  return 1;
}

}  // namespace zpk::adapter
