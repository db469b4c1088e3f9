#include "cli/store_messages.h"

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "session/result_texts.h"
#include "store/store_results.h"

namespace zpk::cli {

int ReportMessage(CliContext& context, int resultCode, const std::string& message) {
  context.err() << message << '\n';
  if (context.json())
    context.PrintJson({{"result", resultCode}, {"error", message}});
  return kExitFailed;
}

int ReportStoreResult(CliContext& context, int resultCode) {
  return ReportMessage(context, resultCode, session::StoreResultText(resultCode));
}

int ReportOutcome(CliContext& context, int resultCode) {
  if (resultCode != store::kResultDone && resultCode != store::kResultPowerCycle)
    return ReportStoreResult(context, resultCode);
  if (context.json())
    context.PrintJson({{"result", resultCode}});
  return kExitOk;
}

}  // namespace zpk::cli
