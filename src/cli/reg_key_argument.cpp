/*
 * Shared helpers for the registry commands. One turns a rooted KEY argument into a path, writing a
 * usage message on failure. The other maps a registry status to a failure message through
 * context.Fail with code 1.
 */
#include "cli/reg_key_argument.h"

#include "cli/cli_context.h"
#include "cli/command.h"
#include "platform/reg_file.h"

namespace zpk::cli {

namespace {

constexpr int kRegistryFailure = 1;

}  // namespace

bool KeyArgument(CliContext& context, const std::string& rooted, std::string* path) {
  std::string error;
  if (platform::KeyPathFromRooted(rooted, path, &error))
    return true;
  context.Usage(error);
  return false;
}

int FailOnStatus(CliContext& context, platform::RegStatus status) {
  switch (status) {
    case platform::RegStatus::kOk:
      // kOk falls through to return kExitOk, so callers may pass any status.
      break;
    case platform::RegStatus::kNotFound:
      return context.Fail(kRegistryFailure,
                          "The system was unable to find the specified registry key or value.");
    case platform::RegStatus::kHasSubkeys:
      return context.Fail(kRegistryFailure, "The key has subkeys.");
    case platform::RegStatus::kFailed:
      return context.Fail(kRegistryFailure, "The registry could not be read or written.");
  }
  return kExitOk;
}

}  // namespace zpk::cli
