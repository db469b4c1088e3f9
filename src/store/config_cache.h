#pragma once

#include <array>
#include <cstdint>

#include "adapter/adapter_status.h"
#include "adapter/radio_control.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// The application-wide cache of the profiles, the third-party record and a GlobalConfig copy,
// with the radio toggle and the adapter capability tests. It does not follow the registry by
// itself: whoever changes profiles calls ReloadConfigs afterwards.

namespace zpk::store {

class wifiManager {
 public:
  // Fills the cache at once. `radioChipSet` is the RadioChipSet value read at start-up.
  wifiManager(ConfigStore& store, GlobalSettings& globals, adapter::RadioControl& radio,
              adapter::AdapterStatus& status, uint32_t radioChipSet);
  virtual ~wifiManager() = default;

  // Switches the radio to the opposite of its live state; the result of RadioOff or RadioOn.
  virtual int ToggleRadio();
  virtual bool IsRadioEnabled();
  // A copy of cached profile 1..20 (not checked against the count); an empty record outside.
  virtual ProfileRecord GetProfile(ConfigIndex index);
  virtual ThirdPartyConfig GetThirdPartyConfig();
  // Re-reads every profile and the third-party record; the result of the latter read.
  virtual int ReloadConfigs();
  // The adapter's radio supports 802.11n.
  virtual bool Has80211n();

  bool Supports5GHz();
  // 802.11n as the profile editor asks it (chip set 5 reads an ABG radio as ABGN).
  bool Supports80211n();

  uint32_t profileCount() const { return profileCount_; }
  const GlobalConfig& globalCopy() const { return global_; }

 private:
  int Reload();
  uint32_t RadioType();

  ConfigStore& store_;
  GlobalSettings& globals_;
  adapter::RadioControl& radio_;
  adapter::AdapterStatus& status_;
  uint32_t radioChipSet_;
  GlobalConfig global_{};
  std::array<ProfileRecord, kMaxProfiles> profiles_{};
  ThirdPartyConfig thirdParty_{};
  uint32_t profileCount_ = 0;
};

}  // namespace zpk::store
