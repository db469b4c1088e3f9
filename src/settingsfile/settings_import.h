#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "settingsfile/settings_export.h"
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
};

// Fills `info` from the file. Returns kSettingsOk; kSettingsNoFile without path, for an
// unreadable file, or without "PelvarConfigs" under the root; kSettingsBadArgument without info.
int ReadSettingsFileInfo(std::string_view path, SettingsFileInfo* info);

// Decodes the requested parts of the file. For profiles, also stores the file's "ActiveConfig"
// (1 when missing) as ImportActiveConfig. Returns kSettingsOk; kSettingsNoFile as above;
// kSettingsBadArgument without request.
int ImportSettings(std::string_view path, ImportRequest* request, store::RegistryAccess& access);

// Finds a name for an imported profile: the name itself when no profile has it, else its first
// 29 characters (cut in `name` itself) with "_1".."_18". Writes the name to `out` (33 bytes).
// Returns false when all 18 candidates are taken.
bool MakeUniqueProfileName(char* name, char* out,
                           const std::function<bool(const char*)>& isProfileName);

}  // namespace zpk::settingsfile
