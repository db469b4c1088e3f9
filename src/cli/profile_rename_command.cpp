#include "cli/profile_rename_command.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileRenameCommand::Configure(CLI::App& app) {
  app.add_option("OLD", oldName_, "Current name")->required();
  app.add_option("NEW", newName_, "New name (1..32 characters)")->required();
}

int ProfileRenameCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  store::ProfileRecord profile{};
  int result = session->store().ReadProfileByName(oldName_.c_str(), &profile);
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  std::memset(profile.ConfigName, 0, sizeof profile.ConfigName);
  std::memcpy(profile.ConfigName, newName_.data(),
              std::min(newName_.size(), sizeof profile.ConfigName));
  result = session->store().CommitProfile(oldName_.c_str(), &profile);
  session->store().FlushConfigs();
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
