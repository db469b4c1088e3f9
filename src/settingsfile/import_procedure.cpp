/*
 * Imports a settings file into the store. ImportSettingsFile reads the file's summary, decodes the
 * chosen parts into local buffers, and stores a part only when it was chosen and the file holds
 * it. All stores run inside one registry transaction in a fixed order: profiles (replacing the
 * list, or adding with renaming), then the global record after its administrator password block is
 * checked, then the third-party record. Each failure returns a Failed outcome with its own
 * message. Activating the configuration and notifying the driver of global settings happen only
 * after the commit succeeds.
 */
#include "settingsfile/import_procedure.h"

#include <string.h>

#include <array>
#include <cstring>

#include "platform/registry.h"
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

// A failed outcome carries no change lines, so lines gathered before the failure are dropped.
ImportOutcome Failed(int result, const char* message) {
  ImportOutcome outcome;
  outcome.result = result;
  outcome.message = message;
  return outcome;
}

// The parts of a decoded file that the import stores.
struct ImportedParts {
  ImportRequest request;
  bool profiles = false;
  bool global = false;
  bool thirdParty = false;
};

// 1 gives "1 profile", 3 gives "3 profiles".
std::string ProfileCountText(int count) {
  return std::to_string(count) + (count == 1 ? " profile" : " profiles");
}

// memcpy reads the length word from its byte offset without an aligned or type-punned load.
uint32_t AdminPasswordLength(const store::GlobalConfig& global) {
  uint32_t length = 0;
  std::memcpy(&length, global.adminPWD + store::kAdminPasswordLengthOffset, sizeof length);
  return length;
}

const char* AdminPasswordText(const store::GlobalConfig& global) {
  return reinterpret_cast<const char*>(global.adminPWD + store::kAdminPasswordTextOffset);
}

// The file format has no checksum; a block whose length word disagrees with its text was
// damaged, and storing it would lock the administrator out.
bool AdminPasswordBlockConsistent(const store::GlobalConfig& global) {
  // A length word of 5 over the text "abc" gives strnlen 3 and is refused. A length word over the
  // maximum is refused before the text is scanned.
  uint32_t length = AdminPasswordLength(global);
  return length <= store::kAdminPasswordMaxLength &&
         strnlen(AdminPasswordText(global), store::kAdminPasswordMaxLength) == length;
}

// Only the first `length` bytes are compared; bytes past the length word do not count.
bool SameAdminPassword(const store::GlobalConfig& a, const store::GlobalConfig& b) {
  uint32_t length = AdminPasswordLength(a);
  return length == AdminPasswordLength(b) && length <= store::kAdminPasswordMaxLength &&
         std::memcmp(AdminPasswordText(a), AdminPasswordText(b), length) == 0;
}

// Adds each profile in order. When AddProfile answers kResultBadName, the profile is renamed in
// place with MakeUniqueProfileName and added once more. Profiles added before a failure are left
// to the caller's transaction.
int AddImported(ImportTarget& target, ImportRequest& request, std::vector<std::string>* changes) {
  for (int i = 0; i < request.profileCount; ++i) {
    store::ProfileRecord& profile = request.profiles[i];
    int added = target.store.AddProfile(&profile);
    if (added == store::kResultBadName) {
      // The name is copied before it is overwritten so the change line can show both names;
      // strnlen bounds a name with no terminator.
      std::string original(profile.ConfigName, strnlen(profile.ConfigName, store::kNameWidth));
      char unique[store::kNameWidth];
      if (!MakeUniqueProfileName(target.store, profile.ConfigName, unique))
        return added;
      std::memcpy(profile.ConfigName, unique, sizeof unique);
      added = target.store.AddProfile(&profile);
      // This line is pushed before the second add's result is checked; if that add fails, the
      // caller's Failed outcome drops it.
      changes->push_back("profile \"" + original + "\" added as \"" + unique + "\"");
    }
    if (added != store::kResultDone)
      return added;
  }
  changes->push_back(ProfileCountText(request.profileCount) + " added");
  return store::kResultDone;
}

ImportOutcome StoreProfiles(ImportTarget& target, bool replace, ImportRequest& request) {
  ImportOutcome outcome;
  // Replacing hands the whole list and the file's active configuration to StoreReplacementProfiles
  // in one call.
  if (replace) {
    int result = StoreReplacementProfiles(target.store, target.access, request.profileCount,
                                          request.profiles, request.activeConfig);
    if (result != store::kResultDone)
      return Failed(result, kProfileSettingsError);
    outcome.changes.push_back("profile list replaced by " + ProfileCountText(request.profileCount));
  } else {
    // The sum is taken in unsigned 32-bit, and it uses the caller's cached count rather than a
    // fresh one. With 3 places free, a file of 4 profiles is refused before any is added.
    if (static_cast<uint32_t>(request.profileCount) + target.cachedProfileCount >
        static_cast<uint32_t>(store::kMaxProfiles))
      return Failed(store::kResultRegistryFailure, kTooManyProfiles);
    int result = AddImported(target, request, &outcome.changes);
    if (result != store::kResultDone)
      return Failed(result, kAddProfilesError);
  }
  outcome.profilesStored = request.profileCount;
  return outcome;
}

// Stores the global record without telling the driver; says whether the password changed.
int StoreGlobal(ImportTarget& target, const store::GlobalConfig& global, std::string* change) {
  // An inconsistent block is refused before anything is read or written.
  if (!AdminPasswordBlockConsistent(global))
    return store::kResultInvalidRecord;
  store::GlobalConfig before;
  store::GlobalConfig after;
  // The stored record is read before the write and the live one after it, and the two passwords
  // are compared to report a change.
  target.globals.ReadGlobalConfig(&before);
  int result = target.globals.StoreGlobalConfig(&global);
  if (result == store::kResultDone)
    result = target.globals.ReadGlobalConfigLive(&after);
  *change = "global settings replaced";
  if (!SameAdminPassword(before, after))
    *change += "; the administrator password changed";
  // Both copies hold the password, so they are wiped before the stack frame is released.
  explicit_bzero(&before, sizeof before);
  explicit_bzero(&after, sizeof after);
  return result;
}

// Every store of the import, inside the caller's transaction.
ImportOutcome StoreImported(ImportTarget& target, bool replace, ImportedParts& parts) {
  // The parts are stored in a fixed order, and the first failure returns at once, so the later
  // parts are never tried.
  ImportOutcome outcome;
  if (parts.profiles) {
    outcome = StoreProfiles(target, replace, parts.request);
    if (outcome.result != store::kResultDone)
      return outcome;
  }
  if (parts.global) {
    std::string change;
    int result = StoreGlobal(target, *parts.request.global, &change);
    if (result != store::kResultDone)
      return Failed(result, kGlobalError);
    outcome.changes.push_back(change);
    // The cache is given the file's record, not the one read back.
    outcome.global = *parts.request.global;
  }
  if (parts.thirdParty) {
    store::ThirdPartyConfig stored{};
    // The third-party record is read back after the commit only to check that the read succeeds;
    // the copy read is discarded.
    int result = target.globals.CommitThirdPartyConfig(parts.request.thirdParty);
    if (result == store::kResultDone)
      result = target.globals.ReadThirdPartyConfig(&stored);
    if (result != store::kResultDone)
      return Failed(result, kThirdPartyError);
    outcome.changes.push_back("third party settings replaced");
    outcome.thirdParty = *parts.request.thirdParty;
  }
  return outcome;
}

}  // namespace

ImportOutcome ImportSettingsFile(std::string_view path, const ImportChoices& choices,
                                 ImportTarget& target) {
  SettingsFileInfo info;
  // The summary is read first, so an unreadable file is reported as invalid even when nothing was
  // chosen.
  int result = ReadSettingsFileInfo(path, &info);
  if (result != store::kResultDone)
    return Failed(result, kInvalidFile);
  if (!choices.global && !choices.thirdParty && !choices.profiles)
    return Failed(store::kResultBadArgument, kNothingToImport);

  // These buffers are left uninitialised. Unchosen parts get null pointers, so ImportSettings is
  // asked only for the chosen ones.
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles;
  store::GlobalConfig global;
  store::ThirdPartyConfig thirdParty;
  ImportedParts parts;
  parts.request.profiles = choices.profiles ? profiles.data() : nullptr;
  parts.request.global = choices.global ? &global : nullptr;
  parts.request.thirdParty = choices.thirdParty ? &thirdParty : nullptr;
  result = ImportSettings(path, &parts.request);
  if (result != store::kResultDone)
    return Failed(result, kFileError);
  // Profiles also need a nonzero decoded count. Choosing Replace for a file with no profiles
  // therefore leaves the existing list untouched.
  parts.profiles = choices.profiles && parts.request.profileCount != 0 && info.profileCount != 0;
  parts.global = choices.global && info.globalPresent;
  parts.thirdParty = choices.thirdParty && info.thirdPartyPresent;

  ImportOutcome outcome;
  {
    // One transaction for the whole file: a part refused late must not leave the earlier parts
    // stored, and no other writer sees a half-imported configuration.
    platform::RegistryTransaction transaction(target.access.registry());
    if (!transaction.began())
      return Failed(store::kResultRegistryFailure, kFileError);
    outcome = StoreImported(target, choices.replaceProfiles, parts);
    // Returning here leaves the block without Commit, so nothing stored above is committed.
    if (outcome.result != store::kResultDone)
      return outcome;
    if (transaction.Commit() != platform::RegStatus::kOk)
      return Failed(store::kResultRegistryFailure, kFileError);
  }
  // After a replacement, the active name is read back and activated so the driver gets the new
  // active configuration. Both results are ignored.
  if (parts.profiles && choices.replaceProfiles) {
    char active[store::kNameWidth] = {};
    target.store.GetActiveConfig(nullptr, active);
    target.store.ActivateConfig(active);
  }
  // StoreGlobal does not tell the driver, so it is told here, only once the commit has succeeded.
  if (parts.global)
    target.globals.NotifyGlobalConfig();
  return outcome;
}

}  // namespace zpk::settingsfile
