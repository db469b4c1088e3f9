#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "adapter/adapter_status.h"
#include "adapter/radio_control.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// The application-wide cache of the profiles, the third-party record and a GlobalConfig copy,
// with the radio toggle and the adapter capability tests. It does not follow the registry by
// itself: whoever changes profiles calls ReloadConfigs afterwards.
//
// Threads: every operation may be called from any thread. The copies are guarded by one lock and
// handed out as values, never as references into the cache, so a reader never sees a record half
// refreshed. The radio switch (ToggleRadio, about 3 s) runs outside that lock, so readers and
// ReloadConfigs are not held up by it; a second ToggleRadio waits for the first to finish, so the
// two never decide from the same old state.

namespace zpk::session {

class wifiManager {
 public:
  // Fills the cache at once. `radioChipSet` is the RadioChipSet value read at start-up.
  wifiManager(store::ConfigStore& store, store::GlobalSettings& globals,
              adapter::RadioControl& radio, adapter::AdapterStatus& status, uint32_t radioChipSet);
  virtual ~wifiManager() = default;

  // Switches the radio to the opposite of its live state; the result of RadioOff or RadioOn.
  virtual int ToggleRadio();
  virtual bool IsRadioEnabled();
  // A copy of cached profile 1..20 (not checked against the count); an empty record outside.
  virtual store::ProfileRecord GetProfile(store::ConfigIndex index);
  virtual store::ThirdPartyConfig GetThirdPartyConfig();
  // Re-reads every profile and the third-party record; the result of the latter read.
  virtual int ReloadConfigs();
  // The adapter's radio supports 802.11n.
  virtual bool Has80211n();

  bool Supports5GHz();
  // 802.11n as the profile editor asks it (chip set 5 reads an ABG radio as ABGN).
  bool Supports80211n();

  uint32_t profileCount();
  // A copy of the GlobalConfig as ToggleRadio and IsRadioEnabled last read it, without the
  // administrator password.
  store::GlobalConfig globalCopy();

 private:
  // Reads the live GlobalConfig into the copy; returns its RadioState.
  uint32_t RefreshGlobalCopy();
  void SetCopiedRadioState(uint32_t state);

  store::ConfigStore& store_;
  store::GlobalSettings& globals_;
  adapter::RadioControl& radio_;
  adapter::AdapterStatus& status_;
  const uint32_t radioChipSet_;
  std::mutex toggleLock_;  // one radio switch at a time
  std::mutex lock_;        // guards the copies below
  store::GlobalConfig global_{};
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles_{};
  store::ThirdPartyConfig thirdParty_{};
  uint32_t profileCount_ = 0;
};

}  // namespace zpk::session
