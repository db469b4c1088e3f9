/*
 * Encodes and decodes the messages exchanged between the WLAN client and service, with every
 * multi-byte integer written little-endian by Writer. Requests and replies are wrapped by Framed
 * in a 4-byte body length. The payload encoders return bare bytes that EncodeReply places after
 * the status. Decoders read through ByteCursor and check each list count against the bytes left
 * before allocating. They accept a payload only when it is used up exactly, so trailing bytes fail
 * just as missing ones do.
 */
#include "platform/wlan_wire.h"

#include <algorithm>

#include "platform/byte_cursor.h"

namespace zpk::platform::wlan_wire {
namespace {

constexpr size_t kGuidSize = 16;
constexpr size_t kMacSize = 6;
constexpr size_t kSsidBytes = 32;
// Smallest encodings, so that a count can be checked against the payload before reserving.
constexpr size_t kMinInterfaceSize = kGuidSize + 4 + 2;
// Three 4-byte fields per PHY.
constexpr size_t kPhySize = 12;
// Sums the fixed fields ReadBss reads, counting the rate count and IE size but no rates or IEs: 93
// bytes.
constexpr size_t kMinBssSize =
    4 + kSsidBytes + 4 + kMacSize + 4 * 4 + 1 + 2 + 8 + 8 + 2 + 4 + 2 + 4;

class Writer {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) {
    // Lowest byte first, so 0x1234 is written as 34 12.
    for (int i = 0; i < 2; ++i)
      bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U64(uint64_t v) {
    // Low 32 bits first, which keeps the whole 64-bit value little-endian.
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
  }
  void Bytes(std::span<const uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void Ssid(const WlanSsid& ssid) {
    U32(ssid.length);
    Bytes(ssid.bytes);
  }
  std::vector<uint8_t> Framed() const {
    Writer framed;
    // The prefix counts only the body, not itself: the 40-byte body from EncodeRequest goes out as
    // 44 bytes beginning with 40.
    framed.U32(static_cast<uint32_t>(bytes_.size()));
    framed.Bytes(bytes_);
    return framed.bytes_;
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

template <size_t N>
bool ReadArray(ByteCursor& cursor, std::array<uint8_t, N>* out) {
  auto bytes = cursor.Take(N);
  if (!bytes)
    return false;
  std::copy(bytes->begin(), bytes->end(), out->begin());
  return true;
}

bool ReadSsid(ByteCursor& cursor, WlanSsid* ssid) {
  auto length = cursor.ReadU32();
  if (!length)
    return false;
  ssid->length = *length;
  return ReadArray(cursor, &ssid->bytes);
}

// Reads a count whose items take at least `minItemSize` bytes each; false when they cannot fit.
bool ReadCount(ByteCursor& cursor, size_t minItemSize, uint32_t* count) {
  auto value = cursor.ReadU32();
  // Dividing instead of multiplying avoids overflow; with 50 bytes left and items of at least 22
  // bytes, at most 2 fit, so a count of 3 fails before any vector is sized.
  if (!value || *value > cursor.remaining() / minItemSize)
    return false;
  *count = *value;
  return true;
}

bool ReadU32Into(ByteCursor& cursor, uint32_t* out) {
  auto v = cursor.ReadU32();
  if (v)
    *out = *v;
  return v.has_value();
}

bool ReadInterface(ByteCursor& cursor, WlanInterfaceInfo* info) {
  if (!ReadArray(cursor, &info->guid) || !ReadU32Into(cursor, &info->state))
    return false;
  auto length = cursor.ReadU16();
  // A missing length skips the Take and fails the same way a short description does.
  auto text = length ? cursor.Take(*length) : std::nullopt;
  if (!text)
    return false;
  info->description.assign(text->begin(), text->end());
  return true;
}

bool ReadBss(ByteCursor& cursor, WlanBssEntry* bss) {
  uint32_t rssi = 0;
  if (!ReadSsid(cursor, &bss->ssid) || !ReadU32Into(cursor, &bss->phyId) ||
      !ReadArray(cursor, &bss->bssid) || !ReadU32Into(cursor, &bss->bssType) ||
      !ReadU32Into(cursor, &bss->phyType) || !ReadU32Into(cursor, &rssi) ||
      !ReadU32Into(cursor, &bss->linkQuality))
    return false;
  // RSSI travels as the bit pattern of the signed value, so -60, written by EncodeBssList as
  // 0xFFFFFFC4, reads back as -60.
  bss->rssi = static_cast<int32_t>(rssi);
  auto inRegDomain = cursor.ReadU8();
  auto beaconPeriod = cursor.ReadU16();
  auto timestamp = cursor.ReadU64();
  auto hostTimestamp = cursor.ReadU64();
  auto capabilities = cursor.ReadU16();
  if (!inRegDomain || !beaconPeriod || !timestamp || !hostTimestamp || !capabilities ||
      !ReadU32Into(cursor, &bss->centerFrequencyKhz))
    return false;
  bss->inRegDomain = *inRegDomain;
  bss->beaconPeriod = *beaconPeriod;
  bss->timestamp = *timestamp;
  bss->hostTimestamp = *hostTimestamp;
  bss->capabilityInformation = *capabilities;
  auto rateCount = cursor.ReadU16();
  // The count is widened to size_t before doubling, and the rates are taken as one block so a
  // short buffer fails before any rate is stored.
  auto rates = rateCount ? cursor.Take(size_t{*rateCount} * 2) : std::nullopt;
  if (!rates)
    return false;
  ByteCursor rateCursor(*rates);
  bss->rates.clear();
  while (auto rate = rateCursor.ReadU16())
    bss->rates.push_back(*rate);
  auto ieSize = cursor.ReadU32();
  auto ies = ieSize ? cursor.Take(*ieSize) : std::nullopt;
  if (!ies)
    return false;
  bss->ies.assign(ies->begin(), ies->end());
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeRequest(const Request& request) {
  Writer w;
  w.U32(static_cast<uint32_t>(request.op));
  w.U32(request.clientVersion);
  w.Bytes(request.interface);
  w.U32(request.radio.phyIndex);
  w.U32(request.radio.softwareState);
  w.U32(request.radio.hardwareState);
  w.U32(request.bssType);
  return w.Framed();
}

std::optional<Request> DecodeRequest(std::span<const uint8_t> body) {
  // Only a body of exactly kRequestBodySize is accepted; the field reads after the op leave their
  // results unchecked and rely on that size.
  if (body.size() != kRequestBodySize)
    return std::nullopt;
  ByteCursor cursor(body);
  Request request;
  const uint32_t op = cursor.ReadU32().value_or(0);
  // A failed op read gives 0, and any value outside kOpen..kGetBssList is refused before the cast
  // to Op.
  if (op < static_cast<uint32_t>(Op::kOpen) || op > static_cast<uint32_t>(Op::kGetBssList))
    return std::nullopt;
  request.op = static_cast<Op>(op);
  ReadU32Into(cursor, &request.clientVersion);
  ReadArray(cursor, &request.interface);
  ReadU32Into(cursor, &request.radio.phyIndex);
  ReadU32Into(cursor, &request.radio.softwareState);
  ReadU32Into(cursor, &request.radio.hardwareState);
  ReadU32Into(cursor, &request.bssType);
  return request;
}

std::vector<uint8_t> EncodeReply(uint32_t status, const std::vector<uint8_t>& payload) {
  Writer w;
  w.U32(status);
  // Error replies carry the status alone, a 4-byte body, which is the smallest length Call
  // accepts.
  if (status == kWlanSuccess)
    w.Bytes(payload);
  return w.Framed();
}

std::vector<uint8_t> EncodeVersion(uint32_t version) {
  Writer w;
  w.U32(version);
  return w.Take();
}

std::vector<uint8_t> EncodeInterfaces(const std::vector<WlanInterfaceInfo>& list) {
  Writer w;
  w.U32(static_cast<uint32_t>(list.size()));
  for (const auto& info : list) {
    w.Bytes(info.guid);
    w.U32(info.state);
    // Descriptions longer than 65535 bytes are cut to fit the 2-byte length.
    const size_t length = std::min<size_t>(info.description.size(), UINT16_MAX);
    w.U16(static_cast<uint16_t>(length));
    w.Bytes({reinterpret_cast<const uint8_t*>(info.description.data()), length});
  }
  return w.Take();
}

std::vector<uint8_t> EncodeRadioState(const std::vector<WlanPhyRadioState>& phys) {
  Writer w;
  w.U32(static_cast<uint32_t>(phys.size()));
  for (const auto& phy : phys) {
    w.U32(phy.phyIndex);
    w.U32(phy.softwareState);
    w.U32(phy.hardwareState);
  }
  return w.Take();
}

std::vector<uint8_t> EncodeConnection(const WlanConnection& connection) {
  Writer w;
  w.U32(connection.state);
  w.Ssid(connection.ssid);
  w.Bytes(connection.bssid);
  w.U32(connection.phyType);
  return w.Take();
}

std::vector<uint8_t> EncodeBssList(const std::vector<WlanBssEntry>& list) {
  Writer w;
  w.U32(static_cast<uint32_t>(list.size()));
  for (const auto& bss : list) {
    w.Ssid(bss.ssid);
    w.U32(bss.phyId);
    w.Bytes(bss.bssid);
    w.U32(bss.bssType);
    w.U32(bss.phyType);
    w.U32(static_cast<uint32_t>(bss.rssi));
    w.U32(bss.linkQuality);
    w.U8(bss.inRegDomain);
    w.U16(bss.beaconPeriod);
    w.U64(bss.timestamp);
    w.U64(bss.hostTimestamp);
    w.U16(bss.capabilityInformation);
    w.U32(bss.centerFrequencyKhz);
    // Only the first 65535 rates are sent, matching the 2-byte count ReadBss reads.
    const size_t rates = std::min<size_t>(bss.rates.size(), UINT16_MAX);
    w.U16(static_cast<uint16_t>(rates));
    for (size_t i = 0; i < rates; ++i)
      w.U16(bss.rates[i]);
    w.U32(static_cast<uint32_t>(bss.ies.size()));
    w.Bytes(bss.ies);
  }
  return w.Take();
}

bool DecodeVersion(std::span<const uint8_t> payload, uint32_t* version) {
  ByteCursor cursor(payload);
  // A version payload is exactly 4 bytes; anything longer is refused.
  return ReadU32Into(cursor, version) && cursor.empty();
}

bool DecodeInterfaces(std::span<const uint8_t> payload, std::vector<WlanInterfaceInfo>* list) {
  ByteCursor cursor(payload);
  uint32_t count = 0;
  if (!ReadCount(cursor, kMinInterfaceSize, &count))
    return false;
  list->assign(count, {});
  for (auto& info : *list) {
    if (!ReadInterface(cursor, &info))
      return false;
  }
  return cursor.empty();
}

bool DecodeRadioState(std::span<const uint8_t> payload, std::vector<WlanPhyRadioState>* phys) {
  ByteCursor cursor(payload);
  uint32_t count = 0;
  if (!ReadCount(cursor, kPhySize, &count))
    return false;
  phys->assign(count, {});
  for (auto& phy : *phys) {
    // ReadCount has ensured that count times 12 is no more than the bytes left, so these unchecked
    // reads cannot run short.
    ReadU32Into(cursor, &phy.phyIndex);
    ReadU32Into(cursor, &phy.softwareState);
    ReadU32Into(cursor, &phy.hardwareState);
  }
  return cursor.empty();
}

bool DecodeConnection(std::span<const uint8_t> payload, WlanConnection* connection) {
  ByteCursor cursor(payload);
  return ReadU32Into(cursor, &connection->state) && ReadSsid(cursor, &connection->ssid) &&
         ReadArray(cursor, &connection->bssid) && ReadU32Into(cursor, &connection->phyType) &&
         cursor.empty();
}

bool DecodeBssList(std::span<const uint8_t> payload, std::vector<WlanBssEntry>* list) {
  ByteCursor cursor(payload);
  uint32_t count = 0;
  if (!ReadCount(cursor, kMinBssSize, &count))
    return false;
  list->assign(count, {});
  for (auto& bss : *list) {
    if (!ReadBss(cursor, &bss))
      return false;
  }
  return cursor.empty();
}

}  // namespace zpk::platform::wlan_wire
