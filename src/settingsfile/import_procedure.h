#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/records.h"
#include "store/registry_access.h"

// The import of a settings file into the store, as the import/export dialog and the command
// line run it: the file summary, the chosen parts, adding or replacing profiles, and the global
// and third-party records, each failure with its own message.

namespace zpk::settingsfile {

struct ImportChoices {
  bool global = false;
  bool thirdParty = false;
  bool profiles = false;
  bool replaceProfiles = true;  // false: add the file's profiles to the existing ones
};

struct ImportOutcome {
  int result = 0;       // 0 done, else the result code of the step that failed
  std::string message;  // the message to show; empty when done
  int profilesStored = 0;
  // What the import changed in the store, one line each ("3 profiles added", "global settings
  // replaced; the administrator password changed"), so that a damaged file's effect is seen.
  std::vector<std::string> changes;
  // What the configuration cache's copies are to hold after the import, when it changed them.
  std::optional<store::GlobalConfig> global;
  std::optional<store::ThirdPartyConfig> thirdParty;
};

// The store the import works on. `cachedProfileCount` is the number of profiles the caller's
// configuration cache holds, which decides whether added profiles fit.
struct ImportTarget {
  store::ConfigStore& store;
  store::GlobalSettings& globals;
  store::RegistryAccess& access;
  uint32_t cachedProfileCount = 0;
};

// Runs the whole import in one registry transaction: the first failure ends it with its message
// and nothing of the file reaches the store. A global record whose administrator password block
// contradicts itself (its length word against its text) is refused. The driver is told of the
// new active configuration and global settings once the import is stored.
ImportOutcome ImportSettingsFile(std::string_view path, const ImportChoices& choices,
                                 ImportTarget& target);

}  // namespace zpk::settingsfile
