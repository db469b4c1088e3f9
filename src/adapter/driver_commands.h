#pragma once

#include <cstdint>
#include <span>

#include "store/settings_announcer.h"

// The driver's command set and the interface through which everything above the adapter layer
// sends commands. DriverChannel implements it; tests substitute fakes. It is also the store's
// announcer of settings changes, which it sends as SettingsChanged commands.

namespace zpk::adapter {

enum class Direction { kQuery, kSet };

// Device control codes of the two directions.
inline constexpr uint32_t kControlCodeQuery = 0x00120804;
inline constexpr uint32_t kControlCodeSet = 0x00120814;

// Command codes.
inline constexpr uint32_t kOidGenDriverVersion = 0x00010110;
inline constexpr uint32_t kOid80211Ssid = 0x0D010102;
inline constexpr uint32_t kOid80211BssidListScan = 0x0D01011A;
inline constexpr uint32_t kOid80211BssidList = 0x0D010217;
inline constexpr uint32_t kCmdSettingsChanged = 0xFFFEDA40;
inline constexpr uint32_t kCmdRadioControl = 0xFFFEDA41;
inline constexpr uint32_t kCmdRegulatoryDomain = 0xFFFEDA42;
inline constexpr uint32_t kCmdAdapterStatus = 0xFFFEDA44;

// Buffer sizes (8-byte header included).
inline constexpr uint32_t kCommandHeaderSize = 8;
inline constexpr uint32_t kMinCommandSize = 12;
inline constexpr uint32_t kDriverVersionSize = 12;
inline constexpr uint32_t kSsidQuerySize = 48;
inline constexpr uint32_t kBssidListInitialSize = 16384;
inline constexpr uint32_t kBssidListMaxSize = 62500;
inline constexpr uint32_t kSettingsChangedProfileSize = 639;
inline constexpr uint32_t kSettingsChangedGlobalSize = 409;
inline constexpr uint32_t kRadioControlSize = 12;
inline constexpr uint32_t kRegulatoryDomainSize = 12;
inline constexpr uint32_t kAdapterStatusSize = 139;

// Object names of the driver and the connection service.
inline constexpr const char* kDeviceName = "\\\\.\\mrwIOCTL";
inline constexpr const char* kSettingsChangedEventName =
    "Global\\73BA9447-87CA-41EC-8371-686DDB52371B";
inline constexpr const char* kAutoProfileEventName = "Global\\423C4C2B-EC7B-4575-804B-256C9DF0418A";

class DriverCommands : public store::SettingsAnnouncer {
 public:
  // Sends one command buffer (header included; the code is written into bytes 0..3). Returns 0
  // on failure, non-zero on success (the reply's byte count, or 1 when it had none).
  virtual uint32_t SendCommand(Direction direction, uint32_t code, uint8_t* buffer,
                               uint32_t size) = 0;
  uint32_t QueryCommand(uint32_t code, uint8_t* buffer, uint32_t size) {
    return SendCommand(Direction::kQuery, code, buffer, size);
  }
  // SettingsChanged with the index and the record after the header; false when not accepted.
  bool AnnounceSettings(store::ConfigIndex index, std::span<const uint8_t> record) final;
};

}  // namespace zpk::adapter
