/*
 * Turns store outcomes into command output. A failure's message always goes to standard error, and
 * with --json a document with the result code, plus the error text without its "Error: " label,
 * goes to standard output. Success writes only the JSON result code.
 */
#include "cli/store_messages.h"

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "session/result_texts.h"
#include "store/store_results.h"

namespace zpk::cli {

int ReportMessage(CliContext& context, int resultCode, const std::string& message) {
  context.err() << message << '\n';
  // The document says it is an error by its shape; the text goes without the "Error: " label.
  constexpr std::string_view kLabel = "Error: ";
  std::string_view text = message;
  // Only a leading "Error: " is stripped, so "Error: Profile not found." becomes "Profile not
  // found." and other texts pass unchanged.
  if (text.substr(0, kLabel.size()) == kLabel)
    text.remove_prefix(kLabel.size());
  if (context.json())
    context.PrintJson({{"result", resultCode}, {"error", text}});
  return kExitFailed;
}

int ReportStoreResult(CliContext& context, int resultCode) {
  return ReportMessage(context, resultCode, session::StoreResultText(resultCode));
}

int ReportProfileRead(CliContext& context, store::ConfigStore& store, const std::string& name,
                      int resultCode) {
  // The store answers kResultBadName both for a malformed name and for a name no profile has; the
  // name lookup tells the two apart.
  if (resultCode == store::kResultBadName &&
      store.GetConfigIndex(name.c_str()) == store::kNameNotFound) {
    return ReportMessage(context, resultCode, "Error: Profile not found.");
  }
  return ReportStoreResult(context, resultCode);
}

int ReportOutcome(CliContext& context, int resultCode) {
  // kResultPowerCycle counts as success, so its code is reported in JSON just like kResultDone.
  if (resultCode != store::kResultDone && resultCode != store::kResultPowerCycle)
    return ReportStoreResult(context, resultCode);
  if (context.json())
    context.PrintJson({{"result", resultCode}});
  return kExitOk;
}

}  // namespace zpk::cli
