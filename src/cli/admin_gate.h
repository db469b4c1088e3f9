#pragma once

#include <string>

#include "cli/cli_context.h"
#include "store/global_settings.h"

namespace CLI {
class App;
}

namespace zpk::cli {

// Administrator mode for one command: the password comes from --admin-password-file (a file, or
// "-" for standard input, first line) or is asked on the terminal without echo; it is not needed
// while AdminOverride is set.
class AdminGate {
 public:
  // Adds --admin-password-file to the command's parser.
  void Configure(CLI::App& app);
  // True when the command may change the configuration; otherwise reports "Incorrect Password"
  // (or why no password could be read) and returns false.
  bool Enter(CliContext& context, store::GlobalSettings& globals);

 private:
  std::string passwordFile_;
};

}  // namespace zpk::cli
