/*
 * Prints the live GlobalConfig through PrintRecord under the name "global". It has no options and
 * needs only an open session.
 */
#include "cli/global_show_command.h"

#include "cli/record_view.h"

namespace zpk::cli {

void GlobalShowCommand::Configure(CLI::App&) {}

int GlobalShowCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  return PrintRecord(context, "global", GlobalDocument(session->ReadGlobalLive()));
}

}  // namespace zpk::cli
