#pragma once

#include <cstdint>
#include <functional>

#include "store/adapter_facts.h"
#include "store/global_settings.h"
#include "store/records.h"
#include "store/registry_access.h"
#include "store/settings_announcer.h"

// The profiles of the configuration tree: counting, lookup by name, reading, adding, committing
// (which also renames), deleting and activating, the defaults of a new profile, the validation
// that guards every write and the start-up repair of the tree. Nothing is cached: every call works
// on the registry. Results are the codes of store_results.h. Operations that write more than one
// value do so in one registry transaction: a failure leaves the tree as it was and returns 1.

namespace zpk::store {

inline constexpr const char* kThirdPartyConfigName = "ThirdPartyConfig";
inline constexpr const char* kGlobalConfigName = "GlobalConfig";
inline constexpr const char* kDefaultProfileName = "Default";

// GetConfigIndex answers for a name that is missing, empty or unterminated within 33 bytes.
inline constexpr ConfigIndex kNameUnusable = -2;
// GetConfigIndex answers for an unknown name, "GlobalConfig", or an unreadable profile count.
inline constexpr ConfigIndex kNameNotFound = -1;

class ConfigStore {
 public:
  ConfigStore(RegistryAccess& access, GlobalSettings& globals, SettingsAnnouncer& driver,
              AdapterFacts& status)
      : access_(access), globals_(globals), driver_(driver), status_(status) {}

  // 0 for "ThirdPartyConfig", 1..NumConfigs for a profile; kNameNotFound or kNameUnusable.
  ConfigIndex GetConfigIndex(const char* name);
  // Always 0. Either output may be null; `name` has room for 33 bytes. An unreadable
  // ActiveConfig gives index 0 and "ThirdPartyConfig".
  int GetActiveConfig(ConfigIndex* index, char* name);
  // 1 (count untouched) when NumConfigs cannot be read.
  int GetProfileCount(uint32_t* count);
  // Reads profile 1..20 over `record` as stored; missing values keep the record's content.
  void ReadProfile(ConfigIndex index, ProfileRecord* record);
  // 3 without record, 2 for a name that is no profile.
  int ReadProfileByName(const char* name, ProfileRecord* record);
  // Reads profiles 1..count into records[0..count-1] (records has room for 20); 1 when an
  // argument is missing. A profile whose key is missing reads as an empty record and, when
  // `missing` is given, sets bit i (profile i + 1) there.
  int ReadAllProfiles(ProfileRecord* records, uint32_t* count, uint32_t* missing = nullptr);
  // Reads a profile with defaults, dropping out-of-range values and making encryption and EAP
  // method agree. Returns 0.
  int ReadProfileNormalised(ConfigIndex index, ProfileRecord* record);
  // Replaces profile 1..20 whole; 1 when the index or record is unusable or the write failed.
  int WriteProfile(ConfigIndex index, const ProfileRecord* record);

  static bool ValidateProfile(const ProfileRecord* record);
  // 0 when the encryption code and EAP method agree; 7 for an unknown EAP method, 8 for an
  // unknown encryption code, 6 for a pair of the wrong classes.
  static int CheckEncryptionPair(uint32_t wepType, uint32_t eapType);

  // Fills a record for a profile about to be created. Returns 0.
  int NewProfileDefaults(ProfileRecord* record);
  // 3 invalid record, 2 blank or duplicate name, 1 store full or registry failure, else 0.
  int AddProfile(const ProfileRecord* record);
  // Stores `record` in place of the profile called `name` (renaming it when the record's name
  // differs) and tells the driver. 2 unknown name or name of another profile, 3 invalid record,
  // 1 registry failure, else 0.
  int CommitProfile(const char* name, const ProfileRecord* record);
  // Reads the profile called `name`, lets `edit` change it and stores it as CommitProfile does,
  // all in one transaction, so values others stored meanwhile are kept. `edit` runs only when
  // `name` finds a profile. Results as CommitProfile.
  int UpdateProfile(const char* name, const std::function<void(ProfileRecord&)>& edit);
  // Deletes a profile and renumbers the ones above it. 2 unknown name, 4 active or only profile,
  // 1 registry failure, else 0.
  int DeleteProfile(const char* name);
  // Makes a profile or "ThirdPartyConfig" the configuration in force and tells the driver.
  // 2 unknown name, 1 registry failure, 5 when the adapter must be power-cycled, else 0.
  int ActivateConfig(const char* name);
  int FlushConfigs() { return access_.FlushConfigs(); }
  // Repairs the tree after an installation. 1 when the repair could not be stored (the tree is
  // then unchanged), else 0.
  int BootstrapConfigStore();

 private:
  // GetConfigIndex inside the caller's transaction.
  ConfigIndex FindConfigIndex(const char* name);
  int ReadConfigsDword(std::string_view name, uint32_t* value);
  int WriteConfigsDword(std::string_view name, uint32_t value);
  // NumConfigs capped to the 20 profiles that can exist; 0 when unreadable.
  uint32_t ProfileCountOrZero();
  bool NameTaken(const char* name, uint32_t count);
  // Fills the record to store in place of profile `target`; false when there is none.
  using CommitSource = std::function<bool(ConfigIndex target, ProfileRecord* record)>;
  // CommitProfile and UpdateProfile: the lookup, the record from `source`, the checks and the
  // write in one transaction, then the driver notification.
  int StoreCommitted(const char* name, const CommitSource& source);
  // The refusals of the record to store in place of profile `target`; writes nothing.
  int CheckCommitted(const ProfileRecord& record, ConfigIndex target);
  // The lookups and refusals of DeleteProfile; they write nothing.
  int CheckDelete(const char* name, ConfigIndex* index, uint32_t* active, uint32_t* count);
  int RenumberAfterDelete(ConfigIndex deleted, uint32_t count);
  // The writes of DeleteProfile, inside its transaction: renumbering, the count, the active
  // index and the auto-profile bits.
  int RemoveProfile(ConfigIndex index, uint32_t active, uint32_t count);
  void NotifyProfileChange(ConfigIndex index, const char* name);
  int RepairTree();

  RegistryAccess& access_;
  GlobalSettings& globals_;
  SettingsAnnouncer& driver_;
  AdapterFacts& status_;
};

}  // namespace zpk::store
