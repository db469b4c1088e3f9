#include "session/config_cache.h"

#include <cstring>

#include "store/format_constants.h"
#include "store/secret_scrambler.h"

namespace zpk::session {

namespace {

// The cache lives as long as the process, so it keeps each profile's secret blocks scrambled, as
// the registry does; they are clear only in the copies it hands out.
struct SecretBlock {
  uint8_t (store::ProfileRecord::*block)[store::kSecretBlockSize];
  uint32_t fieldKey;
};
constexpr SecretBlock kSecretBlocks[] = {{&store::ProfileRecord::Save1, store::kFieldKeySave1},
                                         {&store::ProfileRecord::Save2, store::kFieldKeySave2},
                                         {&store::ProfileRecord::Save3, store::kFieldKeySave3},
                                         {&store::ProfileRecord::Save4, store::kFieldKeySave4}};

void ScrambleSecrets(store::ProfileRecord& profile) {
  for (const SecretBlock& secret : kSecretBlocks)
    store::SecretScrambler::Scramble(profile.*secret.block, secret.fieldKey);
}

void UnscrambleSecrets(store::ProfileRecord& profile) {
  for (const SecretBlock& secret : kSecretBlocks)
    store::SecretScrambler::Unscramble(profile.*secret.block, secret.fieldKey);
}

}  // namespace

wifiManager::wifiManager(store::ConfigStore& store, store::GlobalSettings& globals,
                         adapter::RadioControl& radio, adapter::AdapterStatus& status,
                         uint32_t radioChipSet)
    : store_(store),
      globals_(globals),
      radio_(radio),
      status_(status),
      radioChipSet_(radioChipSet) {
  for (store::ProfileRecord& profile : profiles_)
    ScrambleSecrets(profile);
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
  for (store::ProfileRecord& profile : profiles)
    UnscrambleSecrets(profile);
  uint32_t count = 0;
  store_.ReadAllProfiles(profiles.data(), &count);
  // Scrambled in place, so that this copy leaves no clear secrets behind on the stack either.
  for (store::ProfileRecord& profile : profiles)
    ScrambleSecrets(profile);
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
  // The copy is kept for the whole run, and nothing asks it for the password.
  explicit_bzero(global.adminPWD, sizeof global.adminPWD);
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
  store::ProfileRecord profile;
  {
    std::lock_guard lock(lock_);
    profile = profiles_[static_cast<size_t>(index - 1)];
  }
  UnscrambleSecrets(profile);
  return profile;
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
