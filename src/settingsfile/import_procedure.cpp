#include "settingsfile/import_procedure.h"

#include <array>
#include <cstring>

#include "settingsfile/settings_import.h"
#include "store/store_results.h"

namespace zpk::settingsfile {

namespace {

constexpr char kInvalidFile[] = "Invalid config file";
constexpr char kNothingToImport[] = "Nothing to import!";
constexpr char kFileError[] = "Error in importing file";
constexpr char kProfileSettingsError[] = "Error in importing profile settings";
constexpr char kTooManyProfiles[] = "Too many profiles.  Delete profiles or use Replace option.";
constexpr char kAddProfilesError[] = "Error in importing profiles (144)";
constexpr char kGlobalError[] = "Error in importing global settings";
constexpr char kThirdPartyError[] = "Error in importing third party settings";
constexpr char kGlobalConfigError[] = "Error in importing global config settings";
constexpr char kThirdPartyConfigError[] = "Error in importing third party config settings";

ImportOutcome Failed(int result, const char* message) {
  ImportOutcome outcome;
  outcome.result = result;
  outcome.message = message;
  return outcome;
}

// The configuration the file was exported with, when it names one of the imported profiles or
// the third-party record; else the first imported profile.
uint32_t ActiveConfigToStore(store::RegistryAccess& access, int count) {
  uint32_t active = 1;
  access.ReadDwordValue(store::kConfigsKey, store::kImportActiveConfigValue, &active);
  return active <= static_cast<uint32_t>(count) ? active : 1;
}

int ReplaceWithImported(ImportTarget& target, const ImportRequest& request) {
  // Checked before anything is written, so that a refused file leaves the store as it was.
  int checked = CheckReplacementProfiles(request.profileCount, request.profiles);
  if (checked != store::kResultDone)
    return checked;
  if (target.access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue,
                                    ActiveConfigToStore(target.access, request.profileCount)) != 0)
    return store::kResultRegistryFailure;
  return ReplaceProfiles(target.store, target.access, request.profileCount, request.profiles);
}

int AddImported(ImportTarget& target, ImportRequest& request) {
  for (int i = 0; i < request.profileCount; ++i) {
    store::ProfileRecord& profile = request.profiles[i];
    int added = target.store.AddProfile(&profile);
    if (added == store::kResultBadName) {
      char unique[store::kNameWidth];
      if (!MakeUniqueProfileName(target.store, profile.ConfigName, unique))
        return added;
      std::memcpy(profile.ConfigName, unique, sizeof unique);
      added = target.store.AddProfile(&profile);
    }
    if (added != store::kResultDone)
      return added;
  }
  return store::kResultDone;
}

}  // namespace

ImportOutcome ImportSettingsFile(std::string_view path, const ImportChoices& choices,
                                 ImportTarget& target) {
  SettingsFileInfo info;
  int result = ReadSettingsFileInfo(path, &info);
  if (result != store::kResultDone)
    return Failed(result, kInvalidFile);
  if (!choices.global && !choices.thirdParty && !choices.profiles)
    return Failed(store::kResultBadArgument, kNothingToImport);

  std::array<store::ProfileRecord, store::kMaxProfiles> profiles;
  store::GlobalConfig global;
  store::ThirdPartyConfig thirdParty;
  ImportRequest request;
  request.profiles = choices.profiles ? profiles.data() : nullptr;
  request.global = choices.global ? &global : nullptr;
  request.thirdParty = choices.thirdParty ? &thirdParty : nullptr;
  result = ImportSettings(path, &request, target.access);
  if (result != store::kResultDone)
    return Failed(result, kFileError);

  ImportOutcome outcome;
  if (choices.profiles && request.profileCount != 0 && info.profileCount != 0) {
    if (choices.replaceProfiles) {
      result = ReplaceWithImported(target, request);
      if (result != store::kResultDone)
        return Failed(result, kProfileSettingsError);
    } else {
      if (static_cast<uint32_t>(request.profileCount) + target.cachedProfileCount >
          static_cast<uint32_t>(store::kMaxProfiles))
        return Failed(store::kResultRegistryFailure, kTooManyProfiles);
      result = AddImported(target, request);
      if (result != store::kResultDone)
        return Failed(result, kAddProfilesError);
    }
    outcome.profilesStored = request.profileCount;
  }

  bool withGlobal = choices.global && info.globalPresent;
  bool withThirdParty = choices.thirdParty && info.thirdPartyPresent;
  store::GlobalConfig liveGlobal{};
  if (withGlobal) {
    result = target.globals.ApplyGlobalConfig(&global);
    if (result == store::kResultDone)
      result = target.globals.ReadGlobalConfigLive(&liveGlobal);
    if (result != store::kResultDone)
      return Failed(result, kGlobalError);
  }
  store::ThirdPartyConfig storedThirdParty{};
  if (withThirdParty) {
    result = target.globals.CommitThirdPartyConfig(&thirdParty);
    if (result == store::kResultDone)
      result = target.globals.ReadThirdPartyConfig(&storedThirdParty);
    if (result != store::kResultDone)
      return Failed(result, kThirdPartyError);
  }
  // The records are stored a second time, as the dialog always has; the cache then takes the
  // imported records themselves.
  if (withGlobal) {
    result = target.globals.ApplyGlobalConfig(&global);
    if (result != store::kResultDone)
      return Failed(result, kGlobalConfigError);
    outcome.global = global;
  }
  if (withThirdParty) {
    result = target.globals.CommitThirdPartyConfig(&thirdParty);
    if (result != store::kResultDone)
      return Failed(result, kThirdPartyConfigError);
    outcome.thirdParty = thirdParty;
  }
  return outcome;
}

}  // namespace zpk::settingsfile
