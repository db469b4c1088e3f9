/*
 * Runs each single-key registry command in a fixed order. Configure adds KEY, then the subclass
 * options. Execute parses KEY, runs CheckUsage, opens the registry and only then calls Apply, so a
 * usage error never opens the registry.
 */
#include "cli/reg_key_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/reg_key_argument.h"

namespace zpk::cli {

void RegKeyCommand::Configure(CLI::App& app) {
  app.add_option("KEY", key_, "Key, as HKEY_LOCAL_MACHINE\\... or HKLM\\...")->required();
  ConfigureOptions(app);
}

int RegKeyCommand::Execute(CliContext& context) {
  std::string path;
  if (!KeyArgument(context, key_, &path))
    return kExitUsage;
  int usage = CheckUsage(context);
  if (usage != kExitOk)
    return usage;
  platform::Registry* registry = context.registry();
  if (!registry)
    return kExitFailed;
  return Apply(context, *registry, path);
}

int RegKeyCommand::ReportStatus(CliContext& context, platform::RegStatus status) {
  if (status != platform::RegStatus::kOk)
    return FailOnStatus(context, status);
  if (context.json())
    context.PrintJson({{"result", 0}});
  return kExitOk;
}

}  // namespace zpk::cli
