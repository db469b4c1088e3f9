#include "cli/profile_activate_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/admin_access.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileActivateCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name, or ThirdPartyConfig")->required();
}

int ProfileActivateCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!store::CanWriteConfig(session->registry())) {
    return ReportMessage(
        context, store::kResultRegistryFailure,
        "You must run ZPK as an administrator in order to configure ZPK settings.");
  }
  int result = session->store().ActivateConfig(name_.c_str());
  session->store().FlushConfigs();
  if (result != store::kResultDone && result != store::kResultPowerCycle)
    return ReportStoreResult(context, result);
  context.NoteWhenNoAdapter(kNotChanged);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
