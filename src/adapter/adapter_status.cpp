#include "adapter/adapter_status.h"

#include <cstring>
#include <initializer_list>

namespace zpk::adapter {

namespace {

constexpr uint32_t kChipSetReadsAbgAsAbgn = 5;

bool OneOf(uint32_t value, std::initializer_list<uint32_t> set) {
  for (uint32_t v : set) {
    if (v == value)
      return true;
  }
  return false;
}

// The host fields come from the registry, not the driver: the driver does not know the names the
// program gave the configuration in force.
void FillHostFields(store::RegistryAccess& access, StatusRecord* record) {
  using store::ConfigIndex;
  uint32_t active = 0;
  if (access.ReadDwordValue(store::kConfigsKey, store::kActiveConfigValue, &active) != 0 ||
      active == static_cast<uint32_t>(store::kThirdPartyIndex)) {
    std::strcpy(record->configName, "ThirdPartyConfig");
    record->clientName[0] = '\0';
    access.ReadRecordText(store::kThirdPartyIndex, "ClientName", record->clientName,
                          sizeof record->clientName);
    return;
  }
  auto index = static_cast<ConfigIndex>(active);
  if (!store::IsProfileIndex(index))
    return;
  access.ReadRecordText(index, "ConfigName", record->configName, sizeof record->configName);
  record->clientName[0] = '\0';
  access.ReadRecordText(index, "ClientName", record->clientName, sizeof record->clientName);
  uint32_t eapType = 0;
  if (access.ReadRecordDword(index, "EAPType", &eapType) == 0)
    record->eapType = eapType;
}

}  // namespace

int GetAdapterStatus(DriverCommands& driver, store::RegistryAccess& access, StatusRecord* record) {
  if (record == nullptr)
    return 1;
  std::memset(record, 0, sizeof *record);
  uint8_t buffer[kAdapterStatusSize] = {};
  if (driver.QueryCommand(kCmdAdapterStatus, buffer, sizeof buffer) != 0) {
    std::memcpy(record, buffer + kCommandHeaderSize, sizeof *record);
  } else {
    record->cardState = kCardDown;
    uint32_t version = 0;
    if (access.ReadDwordValue(store::kParmsKey, store::kDriverVersionValue, &version) == 0)
      record->driverVersion = version;
  }
  FillHostFields(access, record);
  return 0;
}

int GetRadioState(DriverCommands& driver, uint32_t* state) {
  uint8_t buffer[kMinCommandSize] = {};
  if (driver.QueryCommand(kCmdRadioControl, buffer, sizeof buffer) == 0)
    return 1;
  std::memcpy(state, buffer + kCommandHeaderSize, sizeof *state);
  return 0;
}

bool HasBand5GHz(uint32_t radioType) {
  return OneOf(radioType, {1, 3, 0x101, 0x103});
}

bool Has80211nRadio(uint32_t radioType) {
  return OneOf(radioType, {2, 3, 0x102, 0x103});
}

bool Has80211nRadioForChipSet(uint32_t radioType, uint32_t radioChipSet) {
  if (radioChipSet == kChipSetReadsAbgAsAbgn && radioType == 1)
    radioType = 3;
  return Has80211nRadio(radioType);
}

}  // namespace zpk::adapter
