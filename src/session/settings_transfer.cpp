/*
 * Connects a Session to the settings-file code. Export reads the chosen parts into local buffers
 * and hands them to ExportSettings with the store's own checks. Import passes the store, global
 * settings, registry access and current profile count as the target, then flushes.
 */
#include "session/settings_transfer.h"

#include <array>

#include "settingsfile/settings_export.h"

namespace zpk::session {

int ExportStoredSettings(Session& session, const std::string& path, const SettingsFileParts& parts,
                         uint32_t* profileCount) {
  // ReadAllProfiles writes into a fixed array, so it has room for the most profiles the store
  // holds.
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles{};
  uint32_t count = 0;
  store::GlobalConfig global{};
  store::ThirdPartyConfig thirdParty{};
  settingsfile::ExportRequest request;
  // A part not chosen keeps a null pointer and is left out of the file; with profiles unchosen
  // `count` stays 0.
  if (parts.profiles) {
    session.store().ReadAllProfiles(profiles.data(), &count);
    request.profileCount = static_cast<int>(count);
    request.profiles = profiles.data();
  }
  if (parts.global) {
    session.globals().ReadGlobalConfigLive(&global);
    request.global = &global;
  }
  if (parts.thirdParty) {
    session.globals().ReadThirdPartyConfig(&thirdParty);
    request.thirdParty = &thirdParty;
  }
  settingsfile::StoreExportChecks checks(session.store());
  *profileCount = count;
  // `*profileCount` is set before the export runs, so after a failed export it still holds the
  // number of profiles read.
  return settingsfile::ExportSettings(path, &request, checks);
}

settingsfile::ImportOutcome ImportIntoStore(Session& session, const std::string& path,
                                            const settingsfile::ImportChoices& choices) {
  uint32_t cached = 0;
  // The result code is ignored, so `cached` stays 0 if the count cannot be read; it decides
  // whether added profiles fit.
  session.store().GetProfileCount(&cached);
  settingsfile::ImportTarget target{session.store(), session.globals(), session.access(), cached};
  settingsfile::ImportOutcome outcome = settingsfile::ImportSettingsFile(path, choices, target);
  // The flush runs whether or not the import succeeded.
  session.store().FlushConfigs();
  return outcome;
}

}  // namespace zpk::session
