/*
 * Serializes BssSpec descriptions into the byte layout that BssListWalker reads. BuildBssList
 * writes a four-byte little-endian item count and then appends EntryBytes for each spec in order.
 * EntryBytes zero-fills an entry and places each field at the offsets from bss_list.h. The Length,
 * IeLength and count overrides change only header fields, never how many bytes are emitted, so
 * tests can build entries that claim more or less than they hold. Hex and WithFixedBytes turn
 * readable text into IE payloads.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapter/bss_list.h"

// Builds NDIS_802_11_BSSID_LIST_EX bytes for tests, with overrides for malformed entries.

namespace zpk::adapter::testing {

// One entry; by default an infrastructure BSS without privacy, at -60 and 2437000 kHz, with no
// IEs.
struct BssSpec {
  std::array<uint8_t, 6> mac{};
  std::string ssid;
  uint32_t privacy = 0;
  int32_t rssi = -60;
  uint32_t dsConfigKhz = 2437000;
  uint32_t infrastructure = kInfrastructureBss;
  std::vector<uint8_t> ies;          // fixed bytes included
  std::optional<uint32_t> length;    // the Length field; the entry's bytes stay natural:
                                     // 120 + IE bytes - 1 (120 without IEs)
  std::optional<uint32_t> ieLength;  // else ies.size()
};

// Spaces, dashes and colons are dropped and the rest is read two digits at a time, so "00:1a"
// gives {0x00, 0x1A}; an odd trailing digit is ignored.
inline std::vector<uint8_t> Hex(std::string_view text) {
  std::vector<uint8_t> bytes;
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != '-' && c != ':')
      digits.push_back(c);
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

// The 12 fixed bytes (time stamp, beacon interval 100, capabilities) followed by `elements`.
inline std::vector<uint8_t> WithFixedBytes(const std::vector<uint8_t>& elements,
                                           uint16_t capabilities = 0x0001) {
  // Eight zero time-stamp bytes, then the interval and the capabilities as little-endian 16-bit
  // values.
  std::vector<uint8_t> ies(8, 0);
  ies.insert(ies.end(),
             {100, 0, static_cast<uint8_t>(capabilities), static_cast<uint8_t>(capabilities >> 8)});
  ies.insert(ies.end(), elements.begin(), elements.end());
  return ies;
}

// Little-endian store with no bounds check, so offset + 4 must not exceed bytes.size().
inline void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline std::vector<uint8_t> EntryBytes(const BssSpec& spec) {
  const uint32_t ieLength = spec.ieLength.value_or(static_cast<uint32_t>(spec.ies.size()));
  // With 40 IE bytes this gives 120 + 40 - 1 = 159, the Length the walker test expects.
  const uint32_t natural =
      spec.ies.empty() ? kBssEntrySize : kBssEntrySize + static_cast<uint32_t>(spec.ies.size()) - 1;
  const uint32_t length = spec.length.value_or(natural);
  // The buffer always has the natural size, so a Length override larger than it leaves the list
  // shorter than the entry claims.
  std::vector<uint8_t> entry(natural, 0);
  PutU32(entry, kBssLengthOffset, length);
  std::memcpy(&entry[kBssMacOffset], spec.mac.data(), spec.mac.size());
  // The length field keeps the full SSID size even when more than 32 bytes are given and only 32
  // are copied.
  PutU32(entry, kBssSsidLengthOffset, static_cast<uint32_t>(spec.ssid.size()));
  std::memcpy(&entry[kBssSsidOffset], spec.ssid.data(), std::min<size_t>(spec.ssid.size(), 32));
  PutU32(entry, kBssPrivacyOffset, spec.privacy);
  // Stored as two's complement, so -60 becomes 0xFFFFFFC4.
  PutU32(entry, kBssRssiOffset, static_cast<uint32_t>(spec.rssi));
  PutU32(entry, kBssConfigLengthOffset, kConfigurationLength);
  PutU32(entry, kBssDsConfigOffset, spec.dsConfigKhz);
  PutU32(entry, kBssInfrastructureOffset, spec.infrastructure);
  PutU32(entry, kBssIeLengthOffset, ieLength);
  if (!spec.ies.empty())
    std::memcpy(&entry[kBssIesOffset], spec.ies.data(), spec.ies.size());
  return entry;
}

// The list: item count (the number of specs unless overridden), then the entries.
inline std::vector<uint8_t> BuildBssList(const std::vector<BssSpec>& specs,
                                         std::optional<uint32_t> count = std::nullopt) {
  std::vector<uint8_t> list(4, 0);
  // An explicit count may disagree with the number of entries that follow.
  PutU32(list, 0, count.value_or(static_cast<uint32_t>(specs.size())));
  for (const auto& spec : specs) {
    auto entry = EntryBytes(spec);
    list.insert(list.end(), entry.begin(), entry.end());
  }
  return list;
}

}  // namespace zpk::adapter::testing
