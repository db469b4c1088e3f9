#pragma once

#include <string>

#include "cli/cli_context.h"
#include "store/global_settings.h"

// Administrator mode for the commands that change configuration: the store must be writable, and
// the administrator password is asked on the terminal (no echo) or read from
// --admin-password-file (a global option), unless AdminOverride is set.

namespace zpk::cli {

class AdminGate {
 public:
  // True when the command may change configuration. Otherwise the refusal ("Incorrect
  // Password", or the write-access message) is written and false returned. The password comes
  // from the context's --admin-password-file, else from the terminal.
  bool Enter(CliContext& context, store::GlobalSettings& globals, platform::Registry& registry);
};

}  // namespace zpk::cli
