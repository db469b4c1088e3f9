#pragma once

#include <string>

#include "platform/registry.h"

namespace zpk::sim {

// What happened to the installer's values.
enum class InstallerImport { kImported, kAlreadyThere, kFailed };

// Imports the adapter installer's registry-editor file `path` into a registry the installer has
// never run on: one whose adapter key holds no "InstallDir", the value only the installer writes.
// A registry that has it is left as it is, so that a store the user changed since is never reset.
// Returns kFailed with `error` set when the file cannot be read, does not parse or cannot be
// applied (then nothing was imported).
InstallerImport ImportInstallerValuesWhenNew(platform::Registry& registry, const std::string& path,
                                             std::string* error);

}  // namespace zpk::sim
