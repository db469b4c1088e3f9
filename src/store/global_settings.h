#pragma once

#include <functional>
#include <string>

#include "store/adapter_facts.h"
#include "store/records.h"
#include "store/registry_access.h"
#include "store/settings_announcer.h"

// The two single records of the store: GlobalConfig (read with defaults, checked, repaired,
// written and applied, which tells the driver) and ThirdPartyConfig.

namespace zpk::store {

// The administrator password of a fresh configuration: ZPK_DEFAULT_ADMIN_PASSWORD, else the
// installation default. Cut to the 120 bytes the record holds.
std::string DefaultAdminPassword();

// A GlobalConfig holding every field's default, the default certPath of `access`'s tree and the
// default administrator password.
GlobalConfig DefaultGlobalConfig(RegistryAccess& access);

// certPath when none is stored: InstallDir + "Certs", else empty; at most 64 characters.
std::string DefaultCertPath(RegistryAccess& access);

class GlobalSettings {
 public:
  GlobalSettings(RegistryAccess& access, SettingsAnnouncer& driver, AdapterFacts& status)
      : access_(access), driver_(driver), status_(status) {}

  // 3 without record; else 0 with the defaults overlaid by every value present in the key.
  int ReadGlobalConfig(GlobalConfig* record);
  // ReadGlobalConfig; at service level 2 or more RadioState comes from the driver and the result
  // is that query's (1 when it failed, RadioState then keeps the registry's value).
  int ReadGlobalConfigLive(GlobalConfig* record);
  // True when every checked field is in range. `repair` replaces out-of-range values; `stop` ends
  // the check with false at the first one.
  static bool CheckGlobalConfig(GlobalConfig* record, bool repair, bool stop);
  // Writes every field except polledIRQ in one transaction; 1 when it failed (nothing written).
  int WriteGlobalConfig(const GlobalConfig& record);
  // Clears password remnants, drops auto-profile selection below service level 2, checks (3 on a
  // field out of range, nothing written), writes (1 on a registry failure) and tells the driver.
  int ApplyGlobalConfig(const GlobalConfig* record);
  // The checking and writing part of ApplyGlobalConfig, for callers that write more in the same
  // transaction and tell the driver after their commit with NotifyGlobalConfig.
  int StoreGlobalConfig(const GlobalConfig* record);
  // Stores RadioState (the radio's lasting setting) in the global record; 1 when it could not be
  // stored. The driver is not told.
  int StoreRadioState(uint32_t state);
  // Sends the stored record to the driver (SettingsChanged for index -1); the driver's answer is
  // not reported.
  void NotifyGlobalConfig();
  // Reads the stored record, lets `edit` change it and stores it as ApplyGlobalConfig does, all
  // in one transaction, so values others stored meanwhile are kept. 3 when a checked field is
  // out of range, 1 on a registry failure (nothing written in either case), else 0.
  int UpdateGlobalConfig(const std::function<void(GlobalConfig&)>& edit);

  // 3 without record; else 0.
  int ReadThirdPartyConfig(ThirdPartyConfig* record);
  static bool CheckThirdPartyConfig(ThirdPartyConfig* record, bool repair, bool stop);
  static bool ValidateThirdPartyConfig(const ThirdPartyConfig* record);
  // 1 when the write failed (nothing written).
  int WriteThirdPartyConfig(const ThirdPartyConfig& record);
  // 3 when the record is missing or invalid; 1 on a registry failure; else 0.
  int CommitThirdPartyConfig(const ThirdPartyConfig* record);
  // Reads the stored record, lets `edit` change it and commits it as CommitThirdPartyConfig does,
  // all in one transaction, so values others stored meanwhile are kept. Results as
  // CommitThirdPartyConfig (nothing written unless 0).
  int UpdateThirdPartyConfig(const std::function<void(ThirdPartyConfig&)>& edit);

 private:
  RegistryAccess& access_;
  SettingsAnnouncer& driver_;
  AdapterFacts& status_;
};

}  // namespace zpk::store
