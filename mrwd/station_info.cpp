/*
 * Decodes the attribute payloads of nl80211 replies into StationInfo, InterfaceInfo and
 * RegulatoryInfo, and converts a few values into the adapter's units. Each parser indexes one
 * attribute level by type with Attributes, then reads typed fields from that map with helpers that
 * give nullopt when the type is absent or its payload has the wrong size. Nested levels, such as
 * the station info and the rate info inside it, are indexed again by the same function. No state
 * is kept between calls.
 */
#include "mrwd/station_info.h"

#include <linux/nl80211.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/byte_cursor.h"

namespace zpk::mrwd {
namespace {

constexpr uint16_t kAttributeTypeMask = 0x3FFF;  // without NLA_F_NESTED and NLA_F_NET_BYTEORDER
constexpr size_t kAttributeHeaderSize = 4;
constexpr uint32_t kRegulatoryWorld = 3;
constexpr uint32_t kRegulatoryNoAnswer = 64;

// The attributes of one level by type (the first of a repeated type wins). Netlink lengths count
// the 4-byte header; each attribute is padded to 4 bytes. A length that is too short or runs past
// the end ends the level, keeping what came before. Integers are in host order, which ByteCursor
// reads as little-endian: this is built for little-endian machines.
std::map<uint16_t, std::span<const uint8_t>> Attributes(std::span<const uint8_t> bytes) {
  std::map<uint16_t, std::span<const uint8_t>> attributes;
  platform::ByteCursor cursor(bytes);
  while (cursor.remaining() >= kAttributeHeaderSize) {
    uint16_t length = *cursor.ReadU16();
    uint16_t type = *cursor.ReadU16() & kAttributeTypeMask;
    if (length < kAttributeHeaderSize)
      break;
    auto payload = cursor.Take(length - kAttributeHeaderSize);
    if (!payload)
      break;
    attributes.emplace(type, *payload);
    // Skips the padding to the next 4-byte boundary, clamped so a last attribute without padding
    // is still kept: length 5 skips 3 bytes, length 8 skips none.
    cursor.Skip(std::min<size_t>(cursor.remaining(), (4 - length % 4) % 4));
  }
  return attributes;
}

using AttributeMap = std::map<uint16_t, std::span<const uint8_t>>;

template <typename T>
std::optional<T> Unsigned(const AttributeMap& attributes, uint16_t type) {
  auto it = attributes.find(type);
  // The payload must be exactly sizeof(T): a 2-byte attribute asked for as uint32_t gives nullopt
  // rather than a partial read.
  if (it == attributes.end() || it->second.size() != sizeof(T))
    return std::nullopt;
  platform::ByteCursor cursor(it->second);
  if constexpr (sizeof(T) == 1)
    return cursor.ReadU8();
  else if constexpr (sizeof(T) == 2)
    return cursor.ReadU16();
  else if constexpr (sizeof(T) == 4)
    return cursor.ReadU32();
  else
    return cursor.ReadU64();
}

std::optional<int> SignedDbm(const AttributeMap& attributes, uint16_t type) {
  auto value = Unsigned<uint8_t>(attributes, type);
  if (!value)
    return std::nullopt;
  // Reinterprets the byte as two's complement: 0xC4 (196) becomes -60 dBm.
  return static_cast<int>(static_cast<int8_t>(*value));
}

std::optional<MacAddress> Mac(const AttributeMap& attributes, uint16_t type) {
  auto it = attributes.find(type);
  if (it == attributes.end() || it->second.size() != 6)
    return std::nullopt;
  MacAddress mac{};
  std::copy(it->second.begin(), it->second.end(), mac.begin());
  return mac;
}

// A string attribute, without its terminating zero.
std::string Text(const AttributeMap& attributes, uint16_t type) {
  auto it = attributes.find(type);
  if (it == attributes.end())
    return {};
  std::string text(it->second.begin(), it->second.end());
  // Cuts at the first zero byte, so a name followed by its terminator loses the terminator;
  // without a zero the whole payload is kept.
  return text.substr(0, text.find('\0'));
}

std::optional<uint32_t> Bitrate(const AttributeMap& station, uint16_t type) {
  auto it = station.find(type);
  if (it == station.end())
    return std::nullopt;
  // The rate is itself a nested level, indexed again; a malformed one simply yields no rate.
  AttributeMap rate = Attributes(it->second);
  if (auto wide = Unsigned<uint32_t>(rate, NL80211_RATE_INFO_BITRATE32))
    return wide;
  if (auto narrow = Unsigned<uint16_t>(rate, NL80211_RATE_INFO_BITRATE))
    return *narrow;
  return std::nullopt;
}

}  // namespace

std::optional<StationInfo> ParseStationAttributes(std::span<const uint8_t> attributes) {
  AttributeMap top = Attributes(attributes);
  // Only a missing NL80211_ATTR_STA_INFO gives nullopt; its nested attributes are read as far as
  // they are well-formed, each absent field stays nullopt, and the MAC is taken from the top level
  // beside it.
  auto nested = top.find(NL80211_ATTR_STA_INFO);
  if (nested == top.end())
    return std::nullopt;
  AttributeMap station = Attributes(nested->second);
  StationInfo info;
  info.mac = Mac(top, NL80211_ATTR_MAC);
  info.signalDbm = SignedDbm(station, NL80211_STA_INFO_SIGNAL);
  info.signalAverageDbm = SignedDbm(station, NL80211_STA_INFO_SIGNAL_AVG);
  info.beaconSignalAverageDbm = SignedDbm(station, NL80211_STA_INFO_BEACON_SIGNAL_AVG);
  info.txBitrate100Kbps = Bitrate(station, NL80211_STA_INFO_TX_BITRATE);
  info.rxBitrate100Kbps = Bitrate(station, NL80211_STA_INFO_RX_BITRATE);
  info.beaconsReceived = Unsigned<uint64_t>(station, NL80211_STA_INFO_BEACON_RX);
  info.beaconsLost = Unsigned<uint32_t>(station, NL80211_STA_INFO_BEACON_LOSS);
  info.connectedSeconds = Unsigned<uint32_t>(station, NL80211_STA_INFO_CONNECTED_TIME);
  info.inactiveMs = Unsigned<uint32_t>(station, NL80211_STA_INFO_INACTIVE_TIME);
  return info;
}

std::optional<InterfaceInfo> ParseInterfaceAttributes(std::span<const uint8_t> attributes) {
  AttributeMap top = Attributes(attributes);
  InterfaceInfo info;
  info.ifindex = Unsigned<uint32_t>(top, NL80211_ATTR_IFINDEX);
  // A reply without a 4-byte NL80211_ATTR_IFINDEX is rejected; every other field is optional.
  if (!info.ifindex)
    return std::nullopt;
  info.wiphy = Unsigned<uint32_t>(top, NL80211_ATTR_WIPHY);
  info.name = Text(top, NL80211_ATTR_IFNAME);
  info.mac = Mac(top, NL80211_ATTR_MAC);
  if (auto power = Unsigned<uint32_t>(top, NL80211_ATTR_WIPHY_TX_POWER_LEVEL))
    info.txPowerMbm = static_cast<int32_t>(*power);
  return info;
}

std::optional<RegulatoryInfo> ParseRegulatoryAttributes(std::span<const uint8_t> attributes) {
  AttributeMap top = Attributes(attributes);
  RegulatoryInfo info;
  info.alpha2 = Text(top, NL80211_ATTR_REG_ALPHA2);
  // Any other length, including a missing attribute, gives nullopt; the characters themselves are
  // not checked here.
  if (info.alpha2.size() != 2)
    return std::nullopt;
  info.dfsRegion = Unsigned<uint8_t>(top, NL80211_ATTR_DFS_REGION);
  return info;
}

uint32_t RegulatoryDomainCode(const std::string& alpha2) {
  if (alpha2 == "00")
    return kRegulatoryWorld;
  auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (alpha2.size() != 2 || !letter(alpha2[0]) || !letter(alpha2[1]))
    return kRegulatoryNoAnswer;
  // Packs the two ASCII letters, first in the low byte: "DE" gives 0x44 | 0x45 << 8 = 0x4544.
  // Lower-case or non-letter codes already fell to the no-answer value.
  return static_cast<uint32_t>(static_cast<uint8_t>(alpha2[0])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(alpha2[1])) << 8);
}

uint32_t MilliwattsFromMbm(int32_t mbm) {
  // 10^(mBm/1000) converts to milliwatts: 2000 mBm is 20 dBm and 100 mW; 1500 mBm is about 31.6 mW
  // and rounds to 32.
  return static_cast<uint32_t>(std::lround(std::pow(10.0, mbm / 1000.0)));
}

uint32_t AdapterRateFrom100Kbps(uint32_t rate100Kbps) {
  // Integer division truncates: 55 (5.5 Mbit/s) gives 11, 540 (54 Mbit/s) gives 108, and 4 gives
  // 0.
  return rate100Kbps / 5;
}

}  // namespace zpk::mrwd
