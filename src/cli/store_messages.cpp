#include "cli/store_messages.h"

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "store/store_results.h"

namespace zpk::cli {

std::string StoreResultMessage(int resultCode) {
  switch (resultCode) {
    case store::kResultDone:
      return {};
    case store::kResultBadName:
      return "Error: Profile name invalid.";
    case store::kResultInvalidRecord:
      return "Error: Profile configuration invalid.";
    case store::kResultRefused:
      return "Error: Unable to delete profile.";
    case store::kResultWrongEapType:
      return "Error: Invalid EAP type.";
    case store::kResultWrongWepType:
      return "Error: Invalid WEP type.";
    default:
      return "Error: Unable to modify profile.";
  }
}

int ReportMessage(CliContext& context, int resultCode, const std::string& message) {
  context.err() << message << '\n';
  // The document says it is an error by its shape; the text goes without the "Error: " label.
  constexpr std::string_view kLabel = "Error: ";
  std::string_view text = message;
  if (text.substr(0, kLabel.size()) == kLabel)
    text.remove_prefix(kLabel.size());
  if (context.json())
    context.PrintJson({{"result", resultCode}, {"error", text}});
  return kExitFailed;
}

int ReportStoreResult(CliContext& context, int resultCode) {
  return ReportMessage(context, resultCode, StoreResultMessage(resultCode));
}

}  // namespace zpk::cli
