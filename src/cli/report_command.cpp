#include "cli/report_command.h"

#include <nlohmann/json.hpp>

#include "cli/printing_sink.h"
#include "diag/diag_report.h"
#include "platform/version.h"
#include "session/session.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

// The strongest signal the status view shows for a connected adapter.
constexpr int32_t kStrongestRssi = -20;

diag::ReportInputs Gather(session::Session& session) {
  diag::ReportInputs in;
  in.status = session.ReadStatus();
  const uint32_t cardState = in.status.cardState;
  const int32_t rssi = in.status.rssi;
  if ((cardState == adapter::kCardAssociated || cardState == adapter::kCardAuthenticated) &&
      rssi > kStrongestRssi)
    in.status.rssi = kStrongestRssi;
  in.versionText = std::string(platform::kVersionText);
  uint32_t count = 0;
  if (session.store().GetProfileCount(&count) == 0)
    in.numConfigs = count;
  char name[store::kNameWidth] = {};
  session.store().GetActiveConfig(&in.activeIndex, name);
  in.activeName = name;
  in.global = session.ReadGlobalLive();
  if (in.activeIndex != store::kThirdPartyIndex)
    session.store().ReadProfileByName(name, &in.profile);
  session.globals().ReadThirdPartyConfig(&in.thirdParty);
  diag::ReadReportRegistryValues(session.registry(), &in);
  return in;
}

}  // namespace

void ReportCommand::Configure(CLI::App& app) {
  app.add_option("FILE", path_, "Report file (replaced when it exists)")->required();
}

int ReportCommand::Execute(CliContext& context) {
  session::Session* opened = context.session();
  if (opened == nullptr)
    return kExitFailed;
  session::Session& session = *opened;
  if (!diag::WriteReport(path_, diag::BuildReportLines(Gather(session))))
    return context.Fail(store::kResultBadArgument, "the report could not be written to " + path_);
  if (context.json())
    context.PrintJson({{"result", 0}, {"file", path_}});
  return kExitOk;
}

}  // namespace zpk::cli
