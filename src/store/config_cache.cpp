/*
 * Keeps in-memory copies of the profiles and the third-party record, filled from the store at
 * construction and on ReloadConfigs. Radio state is instead re-read from GlobalConfig on every
 * toggle or query. The capability tests take a fresh adapter status snapshot on each call and
 * combine its radioType with the chip set given at construction.
 */
#include "store/config_cache.h"

namespace zpk::store {

wifiManager::wifiManager(ConfigStore& store, GlobalSettings& globals, adapter::RadioControl& radio,
                         adapter::AdapterStatus& status, uint32_t radioChipSet)
    : store_(store),
      globals_(globals),
      radio_(radio),
      status_(status),
      radioChipSet_(radioChipSet) {
  Reload();
}

int wifiManager::Reload() {
  store_.ReadAllProfiles(profiles_.data(), &profileCount_);
  return globals_.ReadThirdPartyConfig(&thirdParty_);
}

int wifiManager::ReloadConfigs() {
  return Reload();
}

int wifiManager::ToggleRadio() {
  globals_.ReadGlobalConfigLive(&global_);
  if (global_.RadioState != 0) {
    // Only the cached copy's RadioState changes here; switching the radio is left to RadioOff or
    // RadioOn, whose result is returned.
    global_.RadioState = 0;
    return radio_.RadioOff();
  }
  global_.RadioState = 1;
  return radio_.RadioOn();
}

bool wifiManager::IsRadioEnabled() {
  globals_.ReadGlobalConfigLive(&global_);
  return global_.RadioState != 0;
}

ProfileRecord wifiManager::GetProfile(ConfigIndex index) {
  if (!IsProfileIndex(index))
    return ProfileRecord{};
  // Profile indexes start at 1, so profile 1 is slot 0.
  return profiles_[static_cast<size_t>(index - 1)];
}

ThirdPartyConfig wifiManager::GetThirdPartyConfig() {
  return thirdParty_;
}

uint32_t wifiManager::RadioType() {
  adapter::StatusRecord status;
  status_.GetAdapterStatus(&status);
  return status.radioType;
}

bool wifiManager::Has80211n() {
  return adapter::Supports80211n(RadioType());
}

bool wifiManager::Supports5GHz() {
  return adapter::Supports5GHz(RadioType());
}

bool wifiManager::Supports80211n() {
  return adapter::SupportsNForEditor(RadioType(), radioChipSet_);
}

}  // namespace zpk::store
