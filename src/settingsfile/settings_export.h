#pragma once

#include <string_view>

#include "store/records.h"

// Writing a settings file from records the caller passes in.

namespace zpk::settingsfile {

// Result codes of the settings-file operations.
inline constexpr int kSettingsOk = 0;
inline constexpr int kSettingsFailed = 1;       // too many profiles, or the file cannot be written
inline constexpr int kSettingsInvalid = 3;      // a record fails validation
inline constexpr int kSettingsBadArgument = 6;  // no request or no summary
inline constexpr int kSettingsNoFile = 9;       // no path, unreadable file, or no "PelvarConfigs"

// What to export; a part whose pointer is null is left out of the file.
struct ExportRequest {
  int profileCount = 0;
  const store::ProfileRecord* profiles = nullptr;
  const store::ThirdPartyConfig* thirdParty = nullptr;
  const store::GlobalConfig* global = nullptr;
};

// The store's judgement of the records and the active configuration, which the file records.
class ExportChecks {
 public:
  virtual ~ExportChecks() = default;
  // The check-only forms: no repair, stop at the first value out of range.
  virtual bool GlobalConfigAcceptable(const store::GlobalConfig& record) = 0;
  virtual bool ThirdPartyConfigAcceptable(const store::ThirdPartyConfig& record) = 0;
  virtual bool ProfileAcceptable(const store::ProfileRecord& record) = 0;
  virtual store::ConfigIndex ActiveConfig() = 0;
};

// Validates every passed record, then writes the scrambled settings file. Returns kSettingsOk;
// kSettingsNoFile without path; kSettingsBadArgument without request; kSettingsFailed for more
// than 20 profiles or a failed write; kSettingsInvalid (and writes nothing) when a record fails.
// The caller's records are not changed.
int ExportSettings(std::string_view path, const ExportRequest* request, ExportChecks& checks);

}  // namespace zpk::settingsfile
