#include "cli/profile_add_command.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileAddCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Name of the new profile (1..32 characters)")->required();
  edit_.Configure(app);
}

int ProfileAddCommand::Execute(CliContext& context) {
  if (edit_.StandardInputUses() + (context.admin_password_file() == kStandardInput) > 1) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  if (!admin_.Enter(context, session->globals(), session->registry()))
    return kExitFailed;
  store::ProfileRecord profile;
  session->store().NewProfileDefaults(&profile);
  // A name that fills the field has no terminator, which the store refuses.
  std::memcpy(profile.ConfigName, name_.data(), std::min(name_.size(), sizeof profile.ConfigName));
  int status = edit_.Apply(context, &profile);
  if (status != kExitOk)
    return status;
  uint32_t count = 0;
  session->store().GetProfileCount(&count);
  int result = session->store().AddProfile(&profile);
  session->store().FlushConfigs();
  if (result == store::kResultRegistryFailure &&
      count >= static_cast<uint32_t>(store::kMaxProfiles)) {
    return ReportMessage(context, result,
                         "Error: Unable to modify profile.\nThere are " +
                             std::to_string(store::kMaxProfiles) +
                             " profiles, as many as there can be: delete one first.");
  }
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json())
    context.PrintJson({{"result", result}});
  return kExitOk;
}

}  // namespace zpk::cli
