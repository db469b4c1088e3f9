#include "cli/profile_activate_command.h"

#include <CLI/CLI.hpp>

#include "cli/text_input.h"

namespace zpk::cli {

void ProfileActivateCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name, or ThirdPartyConfig")->required();
}

int ProfileActivateCommand::Apply(CliContext& context, session::Session& session) {
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  return FlushAndReport(context, session, session.store().ActivateConfig(name->c_str()));
}

}  // namespace zpk::cli
