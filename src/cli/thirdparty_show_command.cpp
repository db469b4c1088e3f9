/*
 * Prints the stored third-party record as "thirdparty"; without a session it fails and prints
 * nothing.
 */
#include "cli/thirdparty_show_command.h"

#include "cli/record_view.h"

namespace zpk::cli {

// The command takes no options of its own.
void ThirdPartyShowCommand::Configure(CLI::App&) {}

int ThirdPartyShowCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  store::ThirdPartyConfig record;
  session->globals().ReadThirdPartyConfig(&record);
  return PrintRecord(context, "thirdparty", ThirdPartyDocument(record));
}

}  // namespace zpk::cli
