/*
 * Makes the named profile, or ThirdPartyConfig, the active configuration through the store, then
 * flushes and reports the store's result.
 */
#include "cli/profile_activate_command.h"

#include <CLI/CLI.hpp>

#include "cli/text_input.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileActivateCommand::ConfigureOptions(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name, or ThirdPartyConfig")->required();
}

int ProfileActivateCommand::Apply(CliContext& context, session::Session& session) {
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  int result = session.store().ActivateConfig(name->c_str());
  // Only the two success results, done and power cycle, pass kNotChanged to NoteWhenNoAdapter; any
  // other result goes straight to the report.
  if (result == store::kResultDone || result == store::kResultPowerCycle)
    context.NoteWhenNoAdapter(kNotChanged);
  return FlushAndReport(context, session, result);
}

}  // namespace zpk::cli
