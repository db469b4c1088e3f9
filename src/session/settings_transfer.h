#pragma once

#include <string>

#include "session/session.h"
#include "settingsfile/import_procedure.h"

// Settings files as both front ends write and read them, so the window's file and the command
// line's agree for the same state.

namespace zpk::session {

struct SettingsFileParts {
  bool global = false;
  bool thirdParty = false;
  bool profiles = false;
};

// Writes the chosen parts of the stored configuration (GlobalConfig with its live radio state)
// to `path`. Returns ExportSettings' result; `*profileCount` the number of profiles written.
int ExportStoredSettings(Session& session, const std::string& path, const SettingsFileParts& parts,
                         uint32_t* profileCount);

// Runs the import procedure over the store and flushes the Configs key.
settingsfile::ImportOutcome ImportIntoStore(Session& session, const std::string& path,
                                            const settingsfile::ImportChoices& choices);

}  // namespace zpk::session
