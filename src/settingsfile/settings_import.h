#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "settingsfile/settings_export.h"
#include "store/config_store.h"
#include "store/records.h"
#include "store/registry_access.h"

// Reading settings files: the summary the File Info button shows, and the import of chosen parts
// into records. Nothing is validated here; the store validates when records are stored.

namespace zpk::settingsfile {

struct SettingsFileInfo {
  uint32_t profileCount = 0;  // "numConfigs" of "Profiles"; 0 when missing or above 20
  bool globalPresent = false;
  bool thirdPartyPresent = false;
  uint32_t sdkVersion = 0;
};

// The parts to read; only the targets that are given are filled, each cleared first.
struct ImportRequest {
  store::ProfileRecord* profiles = nullptr;  // room for 20 records
  int profileCount = 0;                      // set by the import
  store::ThirdPartyConfig* thirdParty = nullptr;
  store::GlobalConfig* global = nullptr;
  // The file's "ActiveConfig" (1 when missing), set when profiles are read.
  int32_t activeConfig = 1;
};

// Fills `info` from the file. Returns store::kResultDone; store::kResultNoSettingsFile without
// path, for an unreadable file, or without "PelvarConfigs" under the root;
// store::kResultBadArgument without info.
int ReadSettingsFileInfo(std::string_view path, SettingsFileInfo* info);

// Decodes the requested parts of the file; writes nothing to the store. Returns
// store::kResultDone; store::kResultNoSettingsFile as above; store::kResultBadArgument without
// request.
int ImportSettings(std::string_view path, ImportRequest* request);

// Finds a name for an imported profile: the name itself when no profile has it, else its first
// 29 characters (cut in `name` itself) with "_1".."_18". Writes the name to `out` (33 bytes).
// Returns false when all 18 candidates are taken.
bool MakeUniqueProfileName(char* name, char* out,
                           const std::function<bool(const char*)>& isProfileName);

// The checks a replacement must pass before anything is written: 1 for a count of 0 or above 20,
// 3 when a profile fails validation, 2 when two profiles share a name; else 0.
int CheckReplacementProfiles(int count, const store::ProfileRecord* profiles);

// Replaces the profile list with `count` imported profiles, in one transaction (nested in the
// caller's, if any): notes the file's ActiveConfig as ImportActiveConfig, makes it (or profile 1
// when it names none of the imported profiles) the active index, rewrites the existing profiles
// normalised, writes the new ones and their count. The profiles are checked first
// (CheckReplacementProfiles' codes, nothing written); 1 when a write fails (nothing written).
// Profile keys above `count` stay but are no longer counted. The driver is not told: the caller
// activates the configuration in force once its transaction is committed.
int StoreReplacementProfiles(store::ConfigStore& store, store::RegistryAccess& access, int count,
                             const store::ProfileRecord* profiles, int32_t activeConfig);

// MakeUniqueProfileName over the profiles of the store.
bool MakeUniqueProfileName(store::ConfigStore& store, char* name, char* out);

}  // namespace zpk::settingsfile
