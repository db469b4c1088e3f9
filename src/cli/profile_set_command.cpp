/*
 * Registers NAME and the shared edit options for profile set, and refuses a call that has nothing
 * to change as a usage error.
 */
#include "cli/profile_set_command.h"

#include <CLI/CLI.hpp>

namespace zpk::cli {

void ProfileSetCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
  edit_.Configure(app);
}

int ProfileSetCommand::CheckUsage(CliContext& context) {
  if (!edit_.Empty())
    return kExitOk;
  context.Error("nothing to change: give FIELD=VALUE or a credential option");
  return kExitUsage;
}

}  // namespace zpk::cli
