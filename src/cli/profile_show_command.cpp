#include "cli/profile_show_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_context.h"
#include "cli/profile_view.h"
#include "cli/store_messages.h"
#include "cli/store_session.h"
#include "store/store_results.h"

namespace zpk::cli {

void ProfileShowCommand::Configure(CLI::App& app) {
  app.add_option("NAME", name_, "Profile name")->required();
}

int ProfileShowCommand::Execute(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return kExitFailed;
  store::ProfileRecord profile{};
  int result = session->store().ReadProfileByName(name_.c_str(), &profile);
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  if (context.json()) {
    nlohmann::ordered_json document = {{"result", 0}};
    document["profile"] = ProfileDocument(profile);
    context.out() << document.dump(2) << '\n';
  } else {
    PrintProfile(context.out(), profile);
  }
  return kExitOk;
}

}  // namespace zpk::cli
