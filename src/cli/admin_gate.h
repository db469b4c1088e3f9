#pragma once

#include <string>

#include "cli/cli_context.h"

// Administrator mode for the commands that change configuration: the store must be writable, and
// the administrator password is asked on the terminal (no echo) or read from
// --admin-password-file (a global option), unless AdminOverride is set.

namespace zpk::cli {

class AdminGate {
 public:
  // True when the command may change configuration. Otherwise the refusal ("Incorrect
  // Password", or the write-access message) is written and false returned.
  bool Enter(CliContext& context, session::Session& session);

 private:
  // Reads or asks the password; false after writing why it could not.
  bool ObtainPassword(CliContext& context, std::string* password);
};

}  // namespace zpk::cli
