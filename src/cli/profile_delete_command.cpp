#include "cli/profile_delete_command.h"

#include <CLI/CLI.hpp>

#include "cli/text_input.h"

namespace zpk::cli {

void ProfileDeleteCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
}

int ProfileDeleteCommand::Apply(CliContext& context, session::Session& session) {
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  return FlushAndReport(context, session, session.store().DeleteProfile(name->c_str()));
}

}  // namespace zpk::cli
