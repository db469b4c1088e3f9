#pragma once

#include <cstddef>
#include <cstdint>

#include "adapter/driver_commands.h"
#include "store/registry_access.h"

// The live facts of the adapter, read afresh from the driver at every call: the status snapshot,
// the radio state and the radio capabilities.

namespace zpk::adapter {

#pragma pack(push, 1)
struct StatusRecord {
  uint32_t cardState;
  char configName[33];
  uint8_t clientMac[6];
  uint8_t clientIp[4];
  char clientName[17];
  uint8_t apMac[6];
  uint8_t apIp[4];
  char apName[17];
  uint32_t eapType;
  uint32_t channel;
  int32_t rssi;
  uint32_t bitRate;
  uint32_t txPower;
  uint32_t driverVersion;
  uint32_t radioType;
  uint32_t dtimPeriod;
  uint32_t beaconPeriod;
  uint32_t beaconCount;
};
#pragma pack(pop)
static_assert(sizeof(StatusRecord) == 131);
static_assert(offsetof(StatusRecord, radioType) == 115);

// cardState codes.
inline constexpr uint32_t kCardDown = 0;
inline constexpr uint32_t kCardNotAssociated = 1;
inline constexpr uint32_t kCardAssociated = 2;
inline constexpr uint32_t kCardAuthenticated = 3;
inline constexpr uint32_t kCardRadioTest = 4;
inline constexpr uint32_t kCardForeignAdapter = 5;
inline constexpr uint32_t kCardRadioDisabled = 6;
inline constexpr uint32_t kCardError = 7;

// radioType capability bits on top of 2.4 GHz.
inline constexpr uint32_t kRadioType5GHz = 0x1;
inline constexpr uint32_t kRadioType80211n = 0x2;
inline constexpr uint32_t kRadioTypeFlag = 0x100;

// Fills `record` from the driver's AdapterStatus answer plus the host fields (configuration name,
// client name, EAP type of the profile in force). A failed query still gives 0 with cardState 0
// and the stored driver version. Returns 1 only when `record` is null.
int GetAdapterStatus(DriverCommands& driver, store::RegistryAccess& access, StatusRecord* record);

// Writes 1 (on) or 0 (off) to *state and returns 0; returns 1 and leaves *state alone when the
// query fails.
int GetRadioState(DriverCommands& driver, uint32_t* state);

// The 5 GHz band: radioType 1, 3, 0x101 or 0x103.
bool HasBand5GHz(uint32_t radioType);
// 802.11n: radioType 2, 3, 0x102 or 0x103.
bool Has80211nRadio(uint32_t radioType);
// 802.11n as the profile editor asks it: chip set 5 reads radioType 1 as 3.
bool Has80211nRadioForChipSet(uint32_t radioType, uint32_t radioChipSet);

}  // namespace zpk::adapter
