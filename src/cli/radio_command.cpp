#include "cli/radio_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/store_session.h"

namespace zpk::cli {

void RadioCommand::Configure(CLI::App& app) {
  app.add_option("ACTION", action_, "on, off or show")
      ->required()
      ->check(CLI::IsMember({"on", "off", "show"}));
}

int RadioCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (action_ == "show") {
    store::GlobalConfig global;
    session->globals().ReadGlobalConfigLive(&global);
    bool on = global.RadioState != 0;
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
