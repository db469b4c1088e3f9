#include "cli/profile_set_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileSetCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
  edit_.Configure(app);
}

int ProfileSetCommand::Execute(CliContext& context) {
  if (edit_.Empty()) {
    context.Error("nothing to change: give FIELD=VALUE or a credential option");
    return kExitUsage;
  }
  if (edit_.StandardInputUses() + (context.admin_password_file() == kStandardInput) > 1) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  store::ProfileRecord profile{};
  int result = session->store().ReadProfileByName(name_.c_str(), &profile);
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  int status = edit_.Apply(context, &profile);
  if (status != kExitOk)
    return status;
  result = session->store().CommitProfile(name_.c_str(), &profile);
  session->store().FlushConfigs();
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
