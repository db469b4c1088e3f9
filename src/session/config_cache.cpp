#include "session/config_cache.h"

namespace zpk::session {

wifiManager::wifiManager(store::ConfigStore& store, store::GlobalSettings& globals,
                         adapter::RadioControl& radio, adapter::AdapterStatus& status,
                         uint32_t radioChipSet)
    : store_(store),
      globals_(globals),
      radio_(radio),
      status_(status),
      radioChipSet_(radioChipSet) {
  ReloadConfigs();
}

int wifiManager::ReloadConfigs() {
  // Read over a copy outside the lock, then stored whole: readers wait only for the copying, and
  // values missing from the registry keep what the cache held, as reading in place would.
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles;
  {
    std::lock_guard lock(lock_);
    profiles = profiles_;
  }
  uint32_t count = 0;
  store_.ReadAllProfiles(profiles.data(), &count);
  store::ThirdPartyConfig thirdParty{};
  int result = globals_.ReadThirdPartyConfig(&thirdParty);
  std::lock_guard lock(lock_);
  profiles_ = profiles;
  profileCount_ = count;
  thirdParty_ = thirdParty;
  return result;
}

uint32_t wifiManager::RefreshGlobalCopy() {
  store::GlobalConfig global{};
  globals_.ReadGlobalConfigLive(&global);
  std::lock_guard lock(lock_);
  global_ = global;
  return global_.RadioState;
}

void wifiManager::SetCopiedRadioState(uint32_t state) {
  std::lock_guard lock(lock_);
  global_.RadioState = state;
}

int wifiManager::ToggleRadio() {
  std::lock_guard toggle(toggleLock_);
  if (RefreshGlobalCopy() != 0) {
    SetCopiedRadioState(0);
    return radio_.RadioOff();
  }
  SetCopiedRadioState(1);
  return radio_.RadioOn();
}

bool wifiManager::IsRadioEnabled() {
  return RefreshGlobalCopy() != 0;
}

store::ProfileRecord wifiManager::GetProfile(store::ConfigIndex index) {
  if (!store::IsProfileIndex(index))
    return store::ProfileRecord{};
  std::lock_guard lock(lock_);
  return profiles_[static_cast<size_t>(index - 1)];
}

store::ThirdPartyConfig wifiManager::GetThirdPartyConfig() {
  std::lock_guard lock(lock_);
  return thirdParty_;
}

uint32_t wifiManager::profileCount() {
  std::lock_guard lock(lock_);
  return profileCount_;
}

store::GlobalConfig wifiManager::globalCopy() {
  std::lock_guard lock(lock_);
  return global_;
}

bool wifiManager::Has80211n() {
  return adapter::Supports80211n(status_.GetRadioType());
}

bool wifiManager::Supports5GHz() {
  return adapter::Supports5GHz(status_.GetRadioType());
}

bool wifiManager::Supports80211n() {
  return adapter::SupportsNForEditor(status_.GetRadioType(), radioChipSet_);
}

}  // namespace zpk::session
