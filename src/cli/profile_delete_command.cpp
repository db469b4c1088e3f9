#include "cli/profile_delete_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileDeleteCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
}

int ProfileDeleteCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  int result = session->store().DeleteProfile(name_.c_str());
  session->store().FlushConfigs();
  if (result == store::kResultRefused) {
    uint32_t count = 0;
    session->store().GetProfileCount(&count);
    return ReportMessage(
        context, result,
        StoreResultMessage(result) + "\n" +
            (count <= 1 ? "It is the only profile; add another one first."
                        : "It is the active profile; activate another one first."));
  }
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
