#include "store/config_store.h"

#include <string.h>

#include <algorithm>
#include <cstring>

#include "store/record_fields.h"
#include "store/record_io.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::store {

using platform::RegStatus;

namespace {

constexpr uint32_t kDefaultPowerSave = 2;
constexpr uint32_t kDefaultRadioMode = 10;  // "ABGN Rates Full"
constexpr uint32_t kRadioModeBgFull = 1;    // "BG Rates Full"
constexpr uint32_t kRadioModeAbgFull = 5;   // "ABG Rates Full"
constexpr uint32_t kRadioModeBgnFull = 12;  // "BGN Rates Full"
constexpr uint32_t kMaxRadioMode = 12;
constexpr uint32_t kMaxAuthType = 2;
constexpr uint32_t kMaxPowerSave = 2;
constexpr uint32_t kMaxEapType = 8;
constexpr uint32_t kMaxWepType = 16;
constexpr uint32_t kWepTypeNone = 0;
constexpr uint32_t kWepTypeStaticWep = 1;
constexpr uint32_t kWepTypeWpaPsk = 3;
constexpr uint32_t kWepTypeWpaTkip = 4;
constexpr uint32_t kEapTypeNone = 0;
constexpr int kWlanServiceLevel = 2;
constexpr uint32_t kInstallKeyMissing = 2;
constexpr uint32_t kAutoProfileEnableBit = 0x1;

// Secret block layout that validation inspects.
constexpr size_t kLeadWordOffset = 0;
constexpr size_t kTailWordOffset = kSecretBlockSize - 4;
constexpr size_t kBlockTextOffset = 4;
constexpr size_t kBlockTextWidth = 65;
constexpr uint32_t kNoTextMarker = 0xFFFFFFFFu;
constexpr uint32_t kPskTailMarker = 5;
constexpr size_t kWepEntrySize = 20;
constexpr size_t kWepEntryCount = 4;
constexpr uint32_t kWepTransmitBit = 0x100;
constexpr uint32_t kMaxWepKeyType = 2;
// Save1 byte that asks the next commit to store the record without telling the driver.
constexpr size_t kSilentCommitMarkerOffset = 75;
constexpr uint8_t kSilentCommitMarker = 2;

uint32_t WordAt(const uint8_t* bytes, size_t offset) {
  uint32_t word;
  std::memcpy(&word, bytes + offset, sizeof word);
  return word;
}

bool HasTerminator(const void* text, size_t width) {
  return std::memchr(text, '\0', width) != nullptr;
}

// True when the block's lead and tail words say that it holds text to be checked.
bool BlockInUse(const uint8_t* block) {
  return WordAt(block, kTailWordOffset) != kNoTextMarker && WordAt(block, kLeadWordOffset) != 0;
}

bool BlockTextTerminated(const uint8_t* block) {
  return HasTerminator(block + kBlockTextOffset, kBlockTextWidth);
}

// The WEP key entries start at byte 4 plus the tail word. An offset that would put them past the
// end of the block cannot be checked and is refused.
bool WepEntriesValid(const uint8_t* block) {
  uint32_t shift = WordAt(block, kTailWordOffset);
  if (shift > kSecretBlockSize - kBlockTextOffset - kWepEntryCount * kWepEntrySize)
    return false;
  const uint8_t* entries = block + kBlockTextOffset + shift;
  int transmitKeys = 0;
  for (size_t i = 0; i < kWepEntryCount; ++i) {
    uint32_t kind = WordAt(entries, i * kWepEntrySize);
    if ((kind & ~kWepTransmitBit) > kMaxWepKeyType)
      return false;
    if (kind & kWepTransmitBit)
      ++transmitKeys;
  }
  return transmitKeys == 1;
}

bool SecretsValid(const ProfileRecord& r) {
  if (r.EAPType != kEapTypeNone && BlockInUse(r.Save1) && !BlockTextTerminated(r.Save1))
    return false;
  if (r.EAPType != kEapTypeNone && BlockInUse(r.Save2) && !BlockTextTerminated(r.Save2))
    return false;
  bool pskText = r.WEPType == kWepTypeWpaPsk || WordAt(r.Save3, kTailWordOffset) == kPskTailMarker;
  if (pskText && BlockInUse(r.Save3) && !BlockTextTerminated(r.Save3))
    return false;
  if (r.WEPType == kWepTypeStaticWep && BlockInUse(r.Save4) && !WepEntriesValid(r.Save4))
    return false;
  return true;
}

bool OnlySpaces(const char* name) {
  for (; *name != '\0'; ++name) {
    if (*name != ' ')
      return false;
  }
  return true;
}

// The record a profile starts from when it is read with defaults.
ProfileRecord NormalisedDefaults() {
  ProfileRecord record{};
  record.PowerSave = kDefaultPowerSave;
  record.RadioMode = kDefaultRadioMode;
  return record;
}

// Drops every integer value out of its range back to the default.
void DropOutOfRangeValues(ProfileRecord* record) {
  const ProfileRecord defaults = NormalisedDefaults();
  if (record->TxPower > kTxPowerNormaliseMax)
    record->TxPower = defaults.TxPower;
  if (record->AuthType > kMaxAuthType)
    record->AuthType = defaults.AuthType;
  if (record->EAPType > kMaxEapType)
    record->EAPType = defaults.EAPType;
  if (record->PowerSave > kMaxPowerSave)
    record->PowerSave = defaults.PowerSave;
  if (record->WEPType > kMaxWepType)
    record->WEPType = defaults.WEPType;
  if (!InValueSet(kProfileReadBitRates, record->BitRate))
    record->BitRate = defaults.BitRate;
  if (record->RadioMode > kMaxRadioMode)
    record->RadioMode = defaults.RadioMode;
}

uint32_t RadioModeForChipSet(uint32_t chipSet) {
  switch (chipSet) {
    case 2:
    case 5:
    case 6:
    case 7:
      return kDefaultRadioMode;
    case 4:
      return kRadioModeBgnFull;
    default:
      return kRadioModeAbgFull;
  }
}

// The radio mode the adapter's radio type calls for, or `current` for an unknown type.
uint32_t RadioModeForRadioType(uint32_t radioType, uint32_t current) {
  switch (radioType) {
    case 0:
    case kRadioExtraFlag:
      return kRadioModeBgFull;
    case kRadio80211n:
    case kRadio80211n | kRadioExtraFlag:
      return kRadioModeBgnFull;
    case kRadio5GHz | kRadio80211n:
      return kDefaultRadioMode;
    default:
      return current;
  }
}

// Ends an operation's transaction that wrote nothing (a refusal or a lookup): committing, rather
// than rolling back, leaves a transaction that encloses it usable.
int EndUnchanged(platform::RegistryTransaction& transaction, int result) {
  return transaction.Commit() == RegStatus::kOk ? result : kResultRegistryFailure;
}

int EndWritten(platform::RegistryTransaction& transaction) {
  return transaction.Commit() == RegStatus::kOk ? kResultDone : kResultRegistryFailure;
}

// Removes bit `index` from the auto-profile mask; the bits above it move down by one.
uint32_t RemoveAutoProfileBit(uint32_t mask, ConfigIndex index) {
  uint32_t below = (1u << index) - 1;
  return (mask & below) | ((mask >> 1) & ~below);
}

}  // namespace

int ConfigStore::ReadConfigsDword(std::string_view name, uint32_t* value) {
  return access_.ReadDwordValue(kConfigsKey, name, value);
}

int ConfigStore::WriteConfigsDword(std::string_view name, uint32_t value) {
  return access_.WriteDwordValue(kConfigsKey, name, value);
}

uint32_t ConfigStore::ProfileCountOrZero() {
  uint32_t count = 0;
  if (ReadConfigsDword(kNumConfigsValue, &count) != 0)
    return 0;
  return std::min<uint32_t>(count, kMaxProfiles);
}

ConfigIndex ConfigStore::GetConfigIndex(const char* name) {
  // One transaction gives the count and the names one view of the tree and saves a lock round
  // per read. Committing a read-only transaction ends it without dooming one that encloses it.
  platform::RegistryTransaction snapshot(access_.registry());
  ConfigIndex found = FindConfigIndex(name);
  snapshot.Commit();
  return found;
}

ConfigIndex ConfigStore::FindConfigIndex(const char* name) {
  uint32_t count = 0;
  if (ReadConfigsDword(kNumConfigsValue, &count) != 0)
    return kNameNotFound;
  if (name == nullptr || name[0] == '\0' || !HasTerminator(name, kNameWidth))
    return kNameUnusable;
  if (std::strcmp(name, kThirdPartyConfigName) == 0)
    return kThirdPartyIndex;
  if (std::strcmp(name, kGlobalConfigName) == 0)
    return kNameNotFound;
  // Profiles above 20 have no key, so looking further could never match.
  count = std::min<uint32_t>(count, kMaxProfiles);
  for (ConfigIndex index = kFirstProfileIndex; index <= static_cast<ConfigIndex>(count); ++index) {
    char stored[kNameWidth];
    if (access_.ReadRecordText(index, "ConfigName", stored, sizeof stored) == 0 &&
        std::strcmp(stored, name) == 0) {
      return index;
    }
  }
  return kNameNotFound;
}

int ConfigStore::GetActiveConfig(ConfigIndex* index, char* name) {
  uint32_t active = 0;
  if (ReadConfigsDword(kActiveConfigValue, &active) != 0)
    active = kThirdPartyIndex;
  if (index != nullptr)
    *index = static_cast<ConfigIndex>(active);
  if (name != nullptr) {
    if (active == kThirdPartyIndex) {
      std::strcpy(name, kThirdPartyConfigName);
    } else {
      name[0] = '\0';
      access_.ReadRecordText(static_cast<ConfigIndex>(active), "ConfigName", name, kNameWidth);
    }
  }
  return kResultDone;
}

int ConfigStore::GetProfileCount(uint32_t* count) {
  return ReadConfigsDword(kNumConfigsValue, count) == 0 ? kResultDone : kResultRegistryFailure;
}

void ConfigStore::ReadProfile(ConfigIndex index, ProfileRecord* record) {
  if (record != nullptr && IsProfileIndex(index))
    ReadProfileValues(access_, index, record);
}

int ConfigStore::ReadProfileByName(const char* name, ProfileRecord* record) {
  if (record == nullptr)
    return kResultInvalidRecord;
  ConfigIndex index = GetConfigIndex(name);
  if (index <= kThirdPartyIndex)
    return kResultBadName;
  ReadProfile(index, record);
  return kResultDone;
}

int ConfigStore::ReadAllProfiles(ProfileRecord* records, uint32_t* count, uint32_t* missing) {
  if (records == nullptr || count == nullptr)
    return kResultRegistryFailure;
  // One transaction gives the reads one view of the tree and saves a lock round per profile.
  platform::RegistryTransaction snapshot(access_.registry());
  *count = ProfileCountOrZero();
  if (missing != nullptr)
    *missing = 0;
  for (uint32_t i = 0; i < *count; ++i) {
    // A count above the keys present must not hand out what the array held before.
    records[i] = ProfileRecord{};
    if (ReadProfileValues(access_, static_cast<ConfigIndex>(i + 1), &records[i]) != 0 &&
        missing != nullptr) {
      *missing |= 1u << i;
    }
  }
  snapshot.Commit();
  return kResultDone;
}

int ConfigStore::ReadProfileNormalised(ConfigIndex index, ProfileRecord* record) {
  *record = NormalisedDefaults();
  ReadProfile(index, record);
  DropOutOfRangeValues(record);
  if (record->EAPType != kEapTypeNone && IsPskClass(record->WEPType))
    record->WEPType = kWepTypeWpaTkip;
  if (record->EAPType == kEapTypeNone && IsEapClass(record->WEPType))
    record->WEPType = kWepTypeNone;
  return kResultDone;
}

int ConfigStore::WriteProfile(ConfigIndex index, const ProfileRecord* record) {
  if (record == nullptr || !IsProfileIndex(index))
    return kResultRegistryFailure;
  return WriteProfileValues(access_, index, *record);
}

int ConfigStore::CheckEncryptionPair(uint32_t wepType, uint32_t eapType) {
  if (eapType > kMaxEapType)
    return kResultWrongEapType;
  if (wepType > kMaxWepType)
    return kResultWrongWepType;
  // WAPI certificate networks authenticate with the WAPI certificate method and nothing else.
  if (wepType == kWepTypeWapiCert)
    return eapType == kEapTypeWapiCert ? kResultDone : kResultBadArgument;
  if (IsPskClass(wepType))
    return eapType == kEapTypeNone ? kResultDone : kResultBadArgument;
  return eapType != kEapTypeNone ? kResultDone : kResultBadArgument;
}

bool ConfigStore::ValidateProfile(const ProfileRecord* record) {
  if (record == nullptr)
    return false;
  const ProfileRecord& r = *record;
  if (!HasTerminator(r.ConfigName, kNameWidth) || r.ConfigName[0] == '\0' ||
      std::strcmp(r.ConfigName, kThirdPartyConfigName) == 0) {
    return false;
  }
  if (!HasTerminator(r.SSID, kNameWidth) || !HasTerminator(r.ClientName, kClientNameWidth))
    return false;
  if (!InValueSet(kTxPowerChoices, r.TxPower) || r.AuthType > kMaxAuthType)
    return false;
  if (CheckEncryptionPair(r.WEPType, r.EAPType) != kResultDone || r.PowerSave > kMaxPowerSave)
    return false;
  if (!InValueSet(kLegacyBitRates, r.BitRate) || r.RadioMode > kMaxRadioMode)
    return false;
  if (r.RadioMode == kRadioModeAdHoc &&
      (r.EAPType != kEapTypeNone || r.WEPType > kWepTypeStaticWep)) {
    return false;
  }
  return SecretsValid(r);
}

int ConfigStore::NewProfileDefaults(ProfileRecord* record) {
  *record = ProfileRecord{};
  record->PowerSave = kDefaultPowerSave;
  record->RadioMode = RadioModeForChipSet(status_.GetRadioChipSet());
  record->RadioMode = RadioModeForRadioType(status_.GetRadioType(), record->RadioMode);
  if (driver_.GetServiceLevel() >= kWlanServiceLevel)
    record->RadioMode = kDefaultRadioMode;
  ReadProfileValues(access_, kDefaultSettingsIndex, record);
  return kResultDone;
}

bool ConfigStore::NameTaken(const char* name, uint32_t count) {
  for (ConfigIndex index = kFirstProfileIndex; index <= static_cast<ConfigIndex>(count); ++index) {
    char stored[kNameWidth];
    if (access_.ReadRecordText(index, "ConfigName", stored, sizeof stored) == 0 &&
        std::strcmp(stored, name) == 0) {
      return true;
    }
  }
  return false;
}

int ConfigStore::AddProfile(const ProfileRecord* record) {
  if (!ValidateProfile(record))
    return kResultInvalidRecord;
  // "GlobalConfig" is never found as a profile, so a profile of that name could not be reached.
  if (OnlySpaces(record->ConfigName) || std::strcmp(record->ConfigName, kGlobalConfigName) == 0)
    return kResultBadName;
  // The count and the names are read under the write lock: two writers deciding on the same
  // count would store both profiles in one slot and count it twice.
  platform::RegistryTransaction transaction(access_.registry());
  if (!transaction.began())
    return kResultRegistryFailure;
  uint32_t stored = 0;
  uint32_t count = ReadConfigsDword(kNumConfigsValue, &stored) == 0 ? stored : 0;
  if (NameTaken(record->ConfigName, std::min<uint32_t>(count, kMaxProfiles)))
    return EndUnchanged(transaction, kResultBadName);
  if (count + 1 > static_cast<uint32_t>(kMaxProfiles))
    return EndUnchanged(transaction, kResultRegistryFailure);
  if (WriteProfile(static_cast<ConfigIndex>(count + 1), record) != 0 ||
      WriteConfigsDword(kNumConfigsValue, count + 1) != 0) {
    return kResultRegistryFailure;
  }
  return EndWritten(transaction);
}

int ConfigStore::CommitProfile(const char* name, const ProfileRecord* record) {
  return StoreCommitted(name, [record](ConfigIndex, ProfileRecord* committed) {
    if (record == nullptr)
      return false;
    *committed = *record;
    return true;
  });
}

int ConfigStore::UpdateProfile(const char* name, const std::function<void(ProfileRecord&)>& edit) {
  return StoreCommitted(name, [this, &edit](ConfigIndex target, ProfileRecord* committed) {
    ReadProfile(target, committed);
    edit(*committed);
    return true;
  });
}

int ConfigStore::StoreCommitted(const char* name, const CommitSource& source) {
  ProfileRecord stored{};
  bool silent = false;
  ConfigIndex target;
  int result = kResultDone;
  {
    // The lookups, the read and the write see one state of the tree: a rename racing another
    // rename or a delete must not store over a profile that moved meanwhile.
    platform::RegistryTransaction transaction(access_.registry());
    if (!transaction.began())
      return kResultRegistryFailure;
    target = GetConfigIndex(name);
    if (target < kFirstProfileIndex)
      return EndUnchanged(transaction, kResultBadName);
    result = source(target, &stored) ? CheckCommitted(stored, target) : kResultInvalidRecord;
    if (result != kResultDone) {
      explicit_bzero(&stored, sizeof stored);
      return EndUnchanged(transaction, result);
    }
    silent = stored.Save1[kSilentCommitMarkerOffset] == kSilentCommitMarker;
    if (silent)
      stored.Save1[kSilentCommitMarkerOffset] = 0;
    if (WriteProfile(target, &stored) != 0 || EndWritten(transaction) != kResultDone)
      result = kResultRegistryFailure;
  }
  if (result == kResultDone && !silent)
    NotifyProfileChange(target, stored.ConfigName);
  explicit_bzero(&stored, sizeof stored);
  return result;
}

int ConfigStore::CheckCommitted(const ProfileRecord& record, ConfigIndex target) {
  ConfigIndex owner = GetConfigIndex(record.ConfigName);
  if ((owner > kThirdPartyIndex && owner != target) ||
      (HasTerminator(record.ConfigName, kNameWidth) &&
       std::strcmp(record.ConfigName, kGlobalConfigName) == 0)) {
    return kResultBadName;
  }
  return ValidateProfile(&record) ? kResultDone : kResultInvalidRecord;
}

void ConfigStore::NotifyProfileChange(ConfigIndex index, const char* name) {
  if (status_.IsRadioDisabled())
    return;
  ConfigIndex active = kThirdPartyIndex;
  GetActiveConfig(&active, nullptr);
  if (index == active) {
    ActivateConfig(name);
    return;
  }
  GlobalConfig global;
  globals_.ReadGlobalConfig(&global);
  if ((global.autoProfile & kAutoProfileEnableBit) && (global.autoProfile & (1u << index)))
    driver_.SignalAutoProfileEvent();
}

int ConfigStore::RenumberAfterDelete(ConfigIndex deleted, uint32_t count) {
  platform::Registry& registry = access_.registry();
  if (registry.DeleteKey(ConfigKeyPathView(deleted)) != RegStatus::kOk)
    return kResultRegistryFailure;
  if (count <= 1)
    return kResultDone;
  for (ConfigIndex index = deleted; index < static_cast<ConfigIndex>(count); ++index) {
    // A profile that cannot be read must not be replaced by an empty record in its new place.
    ProfileRecord moved{};
    if (ReadProfileValues(access_, index + 1, &moved) != 0 || WriteProfile(index, &moved) != 0)
      return kResultRegistryFailure;
  }
  // When the deleted profile was the last one its key is gone already.
  RegStatus last = registry.DeleteKey(ConfigKeyPathView(static_cast<ConfigIndex>(count)));
  return last == RegStatus::kOk || last == RegStatus::kNotFound ? kResultDone
                                                                : kResultRegistryFailure;
}

int ConfigStore::CheckDelete(const char* name, ConfigIndex* index, uint32_t* active,
                             uint32_t* count) {
  *index = GetConfigIndex(name);
  if (*index < kFirstProfileIndex)
    return kResultBadName;
  if (ReadConfigsDword(kActiveConfigValue, active) != 0)
    *active = 0;
  uint32_t stored = 0;
  if (ReadConfigsDword(kNumConfigsValue, &stored) != 0)
    return kResultRegistryFailure;
  if (static_cast<uint32_t>(*index) == *active || stored == 1)
    return kResultRefused;
  // Profiles above 20 have no key; they are dropped from the count like the bootstrap does.
  *count = std::min<uint32_t>(stored, kMaxProfiles);
  return kResultDone;
}

int ConfigStore::RemoveProfile(ConfigIndex index, uint32_t active, uint32_t count) {
  GlobalConfig global;
  globals_.ReadGlobalConfig(&global);
  if (RenumberAfterDelete(index, count) != kResultDone ||
      WriteConfigsDword(kNumConfigsValue, count - 1) != 0) {
    return kResultRegistryFailure;
  }
  if (static_cast<uint32_t>(index) < active &&
      WriteConfigsDword(kActiveConfigValue, active - 1) != 0) {
    return kResultRegistryFailure;
  }
  // The auto-profile bits follow the renumbered profiles; a global record that cannot be stored
  // fails the delete, or the bits would name the wrong profiles.
  global.autoProfile = RemoveAutoProfileBit(global.autoProfile, index);
  return globals_.StoreGlobalConfig(&global) == kResultDone ? kResultDone : kResultRegistryFailure;
}

int ConfigStore::DeleteProfile(const char* name) {
  if (name == nullptr)
    return kResultBadName;
  {
    // From the lookup to the commit under the write lock: a writer that read the count before
    // another's delete would renumber profiles that are no longer there.
    platform::RegistryTransaction transaction(access_.registry());
    if (!transaction.began())
      return kResultRegistryFailure;
    ConfigIndex index = kNameNotFound;
    uint32_t active = 0;
    uint32_t count = 0;
    int refusal = CheckDelete(name, &index, &active, &count);
    if (refusal != kResultDone)
      return EndUnchanged(transaction, refusal);
    if (RemoveProfile(index, active, count) != kResultDone ||
        EndWritten(transaction) != kResultDone)
      return kResultRegistryFailure;
  }
  globals_.NotifyGlobalConfig();
  return kResultDone;
}

int ConfigStore::ActivateConfig(const char* name) {
  ConfigIndex index;
  uint32_t previous = 0;
  ProfileRecord profile{};
  {
    // The driver reads the tree when told, so the new ActiveConfig is committed first.
    platform::RegistryTransaction transaction(access_.registry());
    if (!transaction.began())
      return kResultRegistryFailure;
    index = GetConfigIndex(name);
    if (index < kThirdPartyIndex)
      return EndUnchanged(transaction, kResultBadName);
    if (ReadConfigsDword(kActiveConfigValue, &previous) != 0)
      previous = 0;
    if (WriteConfigsDword(kActiveConfigValue, static_cast<uint32_t>(index)) != 0)
      return kResultRegistryFailure;
    ReadProfile(index, &profile);
    if (EndWritten(transaction) != kResultDone)
      return kResultRegistryFailure;
  }
  if (!AnnounceRecord(driver_, index, profile))
    return kResultDone;
  bool switched = (previous == kThirdPartyIndex) != (index == kThirdPartyIndex);
  if (!switched)
    return kResultDone;
  return WriteConfigsDword(kPowerCycledValue, 1) == 0 ? kResultPowerCycle : kResultRegistryFailure;
}

int ConfigStore::RepairTree() {
  uint32_t active = 0;
  uint32_t count = 0;
  uint32_t profiles;
  if (ReadConfigsDword(kActiveConfigValue, &active) != 0 ||
      ReadConfigsDword(kNumConfigsValue, &count) != 0) {
    ProfileRecord profile = NormalisedDefaults();
    std::strcpy(profile.ConfigName, kDefaultProfileName);
    if (access_.CreateConfigKey(kConfigsKey) != 0 ||
        WriteProfile(kFirstProfileIndex, &profile) != 0 ||
        WriteConfigsDword(kActiveConfigValue, kFirstProfileIndex) != 0 ||
        WriteConfigsDword(kNumConfigsValue, 1) != 0) {
      return kResultRegistryFailure;
    }
    profiles = 1;
  } else {
    profiles = count;
  }

  uint32_t installKey = kInstallKeyMissing;
  access_.ReadDwordValue(kParmsKey, kInstallKeyValue, &installKey);
  if (installKey != 0) {
    if (access_.WriteDwordValue(kParmsKey, kInstallKeyValue, 0) != 0)
      return kResultRegistryFailure;
  } else if (profiles == 0) {
    return kResultDone;
  }

  if (ReadConfigsDword(kNumConfigsValue, &count) != 0)
    count = 0;
  if (count > static_cast<uint32_t>(kMaxProfiles)) {
    count = kMaxProfiles;
    if (WriteConfigsDword(kNumConfigsValue, count) != 0)
      return kResultRegistryFailure;
  }
  if (ReadConfigsDword(kActiveConfigValue, &active) == 0 && active > count &&
      WriteConfigsDword(kActiveConfigValue, count > 0 ? kFirstProfileIndex : 0) != 0) {
    return kResultRegistryFailure;
  }
  for (ConfigIndex index = kFirstProfileIndex; index <= static_cast<ConfigIndex>(count); ++index) {
    ProfileRecord profile;
    ReadProfileNormalised(index, &profile);
    if (WriteProfile(index, &profile) != 0)
      return kResultRegistryFailure;
  }

  GlobalConfig global;
  globals_.ReadGlobalConfig(&global);
  GlobalSettings::CheckGlobalConfig(&global, true, false);
  ThirdPartyConfig thirdParty;
  globals_.ReadThirdPartyConfig(&thirdParty);
  GlobalSettings::CheckThirdPartyConfig(&thirdParty, true, false);
  if (globals_.WriteGlobalConfig(global) != 0 || globals_.WriteThirdPartyConfig(thirdParty) != 0 ||
      access_.WriteDwordValue(kParmsKey, kInstallKeyValue, 0) != 0) {
    return kResultRegistryFailure;
  }
  return kResultDone;
}

int ConfigStore::BootstrapConfigStore() {
  platform::RegistryTransaction transaction(access_.registry());
  if (!transaction.began() || RepairTree() != kResultDone)
    return kResultRegistryFailure;
  return transaction.Commit() == RegStatus::kOk ? kResultDone : kResultRegistryFailure;
}

}  // namespace zpk::store
