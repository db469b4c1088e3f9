/*
 * Imports an installer's registry-editor file into the registry only when the adapter key holds no
 * InstallDir value. The presence check runs first. The file is then read with a size cap, parsed
 * into operations, and those operations are applied. Each failing stage sets `error` and returns
 * kFailed.
 */
#include "sim/installer_values.h"

#include <vector>

#include "platform/bounded_read.h"
#include "platform/reg_file.h"
#include "platform/reg_file_registry.h"
#include "store/registry_access.h"

namespace zpk::sim {

namespace {

// Its presence under the parms key is what marks a registry as already written by the installer.
constexpr std::string_view kInstallDirValue = "InstallDir";
// Far above what an installer writes.
constexpr size_t kMaxInstallerFileBytes = 1024 * 1024;

// Any status other than kOk counts as never run, so the import goes ahead; this includes a query
// that fails for another reason.
bool InstallerHasRun(platform::Registry& registry) {
  platform::RegValue value;
  return registry.QueryValue(store::kParmsKey, kInstallDirValue, &value) ==
         platform::RegStatus::kOk;
}

}  // namespace

InstallerImport ImportInstallerValuesWhenNew(platform::Registry& registry, const std::string& path,
                                             std::string* error) {
  if (InstallerHasRun(registry))
    return InstallerImport::kAlreadyThere;
  std::vector<uint8_t> bytes;
  if (!platform::ReadFileBounded(path, kMaxInstallerFileBytes, &bytes, error))
    return InstallerImport::kFailed;
  std::vector<platform::RegFileOp> ops;
  platform::RegFileError parseError;
  if (!platform::ParseRegFile(bytes, &ops, &parseError)) {
    *error = path + " line " + std::to_string(parseError.line) + ": " + parseError.message;
    return InstallerImport::kFailed;
  }
  if (platform::ApplyRegFile(registry, ops) != platform::RegStatus::kOk) {
    *error = "cannot write the installer's values of " + path + " to the registry";
    return InstallerImport::kFailed;
  }
  return InstallerImport::kImported;
}

}  // namespace zpk::sim
