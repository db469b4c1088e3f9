#pragma once

#include <string>

#include "platform/registry.h"

namespace zpk::cli {

class CliContext;

// Reads a KEY argument of the registry commands into a path below HKEY_LOCAL_MACHINE. Returns
// false after writing the reason on the context's error stream.
bool KeyArgument(CliContext& context, const std::string& rooted, std::string* path);

// Reports a registry status other than kOk as the command's failure; returns kExitFailed.
int FailOnStatus(CliContext& context, platform::RegStatus status);

}  // namespace zpk::cli
