/*
 * Serves a fixed set of driver commands through the WLAN API. Offer chooses a handler by direction
 * and code. Each WLAN-backed handler runs inside WithClient, which shares one opened client handle
 * among overlapping callers. AcquireClient opens the handle and interface list on first use and
 * counts users under a timed lock, and ReleaseClient closes them when the last user leaves.
 * Answers go after the command header in little-endian layout.
 */
#include "adapter/wlan_bridge.h"

#include <algorithm>

#include "adapter/bss_translation.h"

namespace zpk::adapter {
namespace {

// Payload room CurrentSsid requires: a 4-byte length followed by the SSID bytes, 4 + 32.
constexpr uint32_t kSsidStructSize = 36;

// The payload room after the header; 0 for a buffer too short to have one.
uint32_t PayloadRoom(const uint8_t* buffer, uint32_t size) {
  // The test is strict, so a size exactly equal to the header also gives 0.
  return buffer != nullptr && size > kCommandHeaderSize ? size - kCommandHeaderSize : 0;
}

// Little-endian: 0x01020304 is written as bytes 04 03 02 01.
void PutU32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

// The checks run in order and the first match wins. A radio or BSS-list command whose buffer fails
// its room test falls through to kBridgeDeclined without touching the WLAN API.
uint32_t WlanBridge::Offer(Direction direction, uint32_t code, uint8_t* buffer, uint32_t size) {
  const bool isSet = direction == Direction::kSet;
  const uint32_t room = PayloadRoom(buffer, size);
  // The settings-changed notice only signals a named event, so it needs neither a WLAN client nor
  // buffer room.
  if (isSet && code == kCmdSettingsChanged)
    return SettingsChanged();
  // The radio commands read or write their value after the header; buffers without room for it
  // are declined rather than accessed past their end.
  if (isSet && code == kCmdRadioControl && room >= 1)
    return WithClient([&](const Client& client) { return SwitchRadio(client, buffer); });
  // A radio query needs 4 bytes of room for its 32-bit answer, while the radio set above reads a
  // single byte.
  if (!isSet && code == kCmdRadioControl && room >= 4)
    return WithClient([&](const Client& client) { return RadioState(client, buffer); });
  if (!isSet && code == kOid80211Ssid)
    return WithClient([&](const Client& client) { return CurrentSsid(client, buffer, size); });
  if (isSet && code == kOid80211BssidListScan)
    return WithClient([&](const Client& client) { return StartScan(client); });
  if (!isSet && code == kOid80211BssidList && buffer != nullptr && size != 0)
    return WithClient([&](const Client& client) { return BssList(client, buffer, size); });
  return kBridgeDeclined;
}

// Served only when the event both opened and was set; either failure declines.
uint32_t WlanBridge::SettingsChanged() {
  std::unique_ptr<platform::EventHandle> event = events_.OpenForModify(kSettingsChangedEventName);
  return event && event->Set() ? kBridgeServed : kBridgeDeclined;
}

// A client whose interface list was empty has no interface, so the service is declined without
// running. The client is released in every case after a successful acquire.
uint32_t WlanBridge::WithClient(const std::function<uint32_t(const Client&)>& service) {
  if (!AcquireClient())
    return kBridgeDeclined;
  const uint32_t result = client_->interface ? service(*client_) : kBridgeDeclined;
  ReleaseClient();
  return result;
}

// The lock guards only the count and the open. It is dropped before the service runs, so
// overlapping callers use the same client at once, and the count keeps the handle open until the
// last of them releases.
bool WlanBridge::AcquireClient() {
  if (!lock_.try_lock_for(lockWait_))
    return false;
  ++users_;
  // Opens only when no client exists yet. A failed open undoes the increment so the count matches
  // the callers actually holding the client.
  if (!client_ && !OpenClient()) {
    --users_;
    lock_.unlock();
    return false;
  }
  lock_.unlock();
  return true;
}

// The negotiated version is not used. When listing interfaces fails the handle is closed again, so
// a failure leaves no handle open and client_ empty.
bool WlanBridge::OpenClient() {
  Client client;
  uint32_t negotiated = 0;
  if (api_.OpenHandle(platform::kWlanClientVersion, &negotiated, &client.handle) !=
      platform::kWlanSuccess)
    return false;
  if (api_.EnumInterfaces(client.handle, &client.interfaces) != platform::kWlanSuccess) {
    api_.CloseHandle(client.handle);
    return false;
  }
  if (!client.interfaces.empty())
    client.interface = client.interfaces.front().guid;
  client_ = std::move(client);
  return true;
}

void WlanBridge::ReleaseClient() {
  // A holder stuck past the wait leaves the count as it is; the client then stays open.
  if (!lock_.try_lock_for(lockWait_))
    return;
  // The last user closes the handle and empties client_, so the next AcquireClient opens a fresh
  // one.
  if (--users_ == 0) {
    api_.CloseHandle(client_->handle);
    client_.reset();
  }
  lock_.unlock();
}

uint32_t WlanBridge::SwitchRadio(const Client& client, uint8_t* buffer) {
  // Any nonzero byte asks for on. Both the software and the hardware field of the requested state
  // get the same value.
  const uint32_t state = buffer[kCommandHeaderSize] != 0 ? platform::kRadioOn : platform::kRadioOff;
  const platform::WlanPhyRadioState radio{0, state, state};
  return api_.SetRadioState(client.handle, *client.interface, radio) == platform::kWlanSuccess
             ? kBridgeServed
             : kBridgeDeclined;
}

uint32_t WlanBridge::RadioState(const Client& client, uint8_t* buffer) {
  // Writes 0 first, so a failed query still leaves "off" in the buffer. The answer becomes 1 when
  // at least one PHY has neither its software nor its hardware state off.
  PutU32(buffer + kCommandHeaderSize, 0);
  std::vector<platform::WlanPhyRadioState> phys;
  if (api_.QueryRadioState(client.handle, *client.interface, &phys) != platform::kWlanSuccess)
    return kBridgeDeclined;
  const bool anyOn = std::any_of(phys.begin(), phys.end(), [](const auto& phy) {
    return phy.softwareState != platform::kRadioOff && phy.hardwareState != platform::kRadioOff;
  });
  if (anyOn)
    PutU32(buffer + kCommandHeaderSize, 1);
  return kBridgeServed;
}

uint32_t WlanBridge::CurrentSsid(const Client& client, uint8_t* buffer, uint32_t size) {
  platform::WlanConnection connection;
  // The connection is queried before the room check. The answer is the SSID length, then the SSID
  // bytes starting 4 bytes into the payload.
  if (api_.QueryCurrentConnection(client.handle, *client.interface, &connection) !=
          platform::kWlanSuccess ||
      PayloadRoom(buffer, size) < kSsidStructSize)
    return kBridgeDeclined;
  PutU32(buffer + kCommandHeaderSize, connection.ssid.length);
  std::copy(connection.ssid.bytes.begin(), connection.ssid.bytes.end(),
            buffer + kCommandHeaderSize + 4);
  return kBridgeServed;
}

uint32_t WlanBridge::StartScan(const Client& client) {
  return api_.Scan(client.handle, *client.interface) == platform::kWlanSuccess ? kBridgeServed
                                                                               : kBridgeDeclined;
}

uint32_t WlanBridge::BssList(const Client& client, uint8_t* buffer, uint32_t size) {
  std::vector<platform::WlanBssEntry> list;
  if (api_.GetNetworkBssList(client.handle, *client.interface, platform::kBssTypeAny, &list) !=
      platform::kWlanSuccess)
    return kBridgeDeclined;
  // The translation gets the payload span after the header, and its result is returned as the
  // bridge result.
  return TranslateBssList(list, {buffer + kCommandHeaderSize, PayloadRoom(buffer, size)});
}

}  // namespace zpk::adapter
