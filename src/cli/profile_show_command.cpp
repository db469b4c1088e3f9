/*
 * Implements profile show: the NAME argument is checked through NameArgument, the profile is read
 * by that name from the session's store and printed through PrintRecord under the key "profile". A
 * failed read goes to ReportProfileRead, and a missing session or name ends the command before the
 * store is touched.
 */
#include "cli/profile_show_command.h"

#include <CLI/CLI.hpp>

#include "cli/record_view.h"
#include "cli/store_messages.h"
#include "cli/text_input.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileShowCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
}

int ProfileShowCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  std::optional<std::string> name = NameArgument(context, "profile name", name_);
  if (!name)
    return kExitUsage;
  store::ProfileRecord profile{};
  int result = session->store().ReadProfileByName(name->c_str(), &profile);
  if (result != store::kResultDone)
    return ReportProfileRead(context, session->store(), *name, result);
  return PrintRecord(context, "profile", ProfileDocument(profile));
}

}  // namespace zpk::cli
