/*
 * Implements radio on|off|show. show reads RadioState from the live global record and prints On or
 * Off, noting when no adapter is present. on and off call the session's radio switch and fail with
 * code 1 when it returns 0.
 */
#include "cli/radio_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "session/session.h"

namespace zpk::cli {

void RadioCommand::Configure(CLI::App& app) {
  app.add_option("ACTION", action_, "on, off or show")
      ->required()
      ->check(CLI::IsMember({"on", "off", "show"}));
}

int RadioCommand::Execute(CliContext& context) {
  session::Session* session = context.session();
  if (session == nullptr)
    return kExitFailed;
  if (action_ == "show") {
    // Any nonzero RadioState counts as on.
    bool on = session->ReadGlobalLive().RadioState != 0;
    context.NoteWhenNoAdapter("the radio state shown is the stored one");
    if (context.json())
      context.PrintJson({{"result", 0}, {"radio", on ? "on" : "off"}});
    else
      context.out() << "Radio: " << (on ? "On" : "Off") << '\n';
    return kExitOk;
  }
  int accepted = action_ == "on" ? session->radio().RadioOn() : session->radio().RadioOff();
  if (accepted == 0)
    return context.Fail(1, "the adapter did not take the radio switch");
  if (context.json())
    context.PrintJson({{"result", 0}});
  return kExitOk;
}

}  // namespace zpk::cli
