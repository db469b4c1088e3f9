#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/wlan_api.h"

// Messages between the WLAN API client and the WLAN service, one request and one reply per
// connection. Every message is a 32-bit length (of what follows, at most kMaxMessageSize) and
// then its body; integers are little-endian.
//
// Request body, always 40 bytes: op, client version, interface GUID (16 bytes), PHY index,
// software state, hardware state, BSS type. Fields an operation does not use are zero.
//
// Reply body: 32-bit status, then on success the operation's payload:
//   Open                  negotiated version
//   EnumInterfaces        count; per interface: GUID (16), state, 16-bit description length,
//                         description bytes
//   QueryRadioState       count; per PHY: index, software state, hardware state
//   QueryCurrentConnection state, SSID (length + 32 bytes), BSSID (6), PHY type
//   GetBssList            count; per BSS: SSID (length + 32 bytes), PHY id, BSSID (6), BSS type,
//                         PHY type, RSSI, link quality, in-regulatory-domain (1), beacon period
//                         (2), time stamp (8), host time stamp (8), capabilities (2), centre
//                         frequency kHz, 16-bit rate count, rates (2 each), IE size, IE bytes
//   Close, SetRadioState, Scan: nothing

namespace zpk::platform::wlan_wire {

enum class Op : uint32_t {
  kOpen = 1,
  kClose = 2,
  kEnumInterfaces = 3,
  kQueryRadioState = 4,
  kQueryCurrentConnection = 5,
  kSetRadioState = 6,
  kScan = 7,
  kGetBssList = 8,
};

inline constexpr uint32_t kMaxMessageSize = 1u << 20;
inline constexpr uint32_t kRequestBodySize = 40;

struct Request {
  Op op = Op::kOpen;
  uint32_t clientVersion = 0;
  WlanGuid interface {};
  WlanPhyRadioState radio{0, 0, 0};
  uint32_t bssType = 0;
};

// The framed request (length prefix included).
std::vector<uint8_t> EncodeRequest(const Request& request);
// A request body; nullopt when its size or op is wrong.
std::optional<Request> DecodeRequest(std::span<const uint8_t> body);

// The framed reply: status and payload (the payload only with kWlanSuccess).
std::vector<uint8_t> EncodeReply(uint32_t status, const std::vector<uint8_t>& payload = {});

std::vector<uint8_t> EncodeVersion(uint32_t version);
std::vector<uint8_t> EncodeInterfaces(const std::vector<WlanInterfaceInfo>& list);
std::vector<uint8_t> EncodeRadioState(const std::vector<WlanPhyRadioState>& phys);
std::vector<uint8_t> EncodeConnection(const WlanConnection& connection);
std::vector<uint8_t> EncodeBssList(const std::vector<WlanBssEntry>& list);

// Payload decoders; each returns false when the payload is short, holds more than it says or
// has bytes left over.
bool DecodeVersion(std::span<const uint8_t> payload, uint32_t* version);
bool DecodeInterfaces(std::span<const uint8_t> payload, std::vector<WlanInterfaceInfo>* list);
bool DecodeRadioState(std::span<const uint8_t> payload, std::vector<WlanPhyRadioState>* phys);
bool DecodeConnection(std::span<const uint8_t> payload, WlanConnection* connection);
bool DecodeBssList(std::span<const uint8_t> payload, std::vector<WlanBssEntry>* list);

}  // namespace zpk::platform::wlan_wire
