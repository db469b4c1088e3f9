/*
 * Holds what each command shares: a session opened on first use, the output streams, and JSON
 * reporting that makes a failed --json run still print one result document.
 */
#include "cli/cli_context.h"

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "platform/paths.h"
#include "store/store_results.h"

namespace zpk::cli {

session::Session* CliContext::session() {
  // openFailed_ keeps a failed open from being retried, so the reason is reported only once and
  // later calls just return nullptr.
  if (!session_ && !openFailed_) {
    std::string error;
    session_ = session::Session::Open(options_, &error);
    openFailed_ = !session_;
    if (openFailed_)
      Fail(store::kResultRegistryFailure, error);
  }
  return session_.get();
}

bool CliContext::AdapterAnswers() {
  uint8_t buffer[adapter::kDriverVersionSize] = {};
  // The driver counts as answering when its version query returns nonzero; the second session()
  // call returns the session the first one opened.
  return session() != nullptr && session()->driver().QueryCommand(adapter::kOidGenDriverVersion,
                                                                  buffer, sizeof buffer) != 0;
}

bool CliContext::NoteWhenNoAdapter(const std::string& consequence) {
  if (AdapterAnswers())
    return true;
  err_ << "Note: no adapter answered at "
       << platform::DeviceSocketPath(platform::RuntimeDir(), adapter::kDeviceName)
       << (consequence.empty() ? "" : "; " + consequence) << '\n';
  return false;
}

int CliContext::Usage(const std::string& message) {
  Error(message);
  if (json_)
    PrintJson({{"result", store::kResultBadArgument}, {"error", message}});
  return kExitUsage;
}

void CliContext::Error(const std::string& message) {
  err_ << "Error: " << message << '\n';
  lastError_ = message;
}

int CliContext::Fail(int resultCode, const std::string& message) {
  Error(message);
  if (json_)
    PrintJson({{"result", resultCode}, {"error", message}});
  return kExitFailed;
}

namespace {

// Dumps with an indent of 2, keeps non-ASCII characters as they are, and replaces invalid UTF-8
// instead of throwing on it.
template <typename Json>
void Print(std::ostream& out, const Json& document) {
  // Texts from the air or the driver are 8-bit and need not be UTF-8: replace, never throw.
  out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace

void CliContext::PrintJson(const nlohmann::json& document) {
  Print(out_, document);
  jsonPrinted_ = true;
}

void CliContext::PrintOrderedJson(const nlohmann::ordered_json& document) {
  Print(out_, document);
  jsonPrinted_ = true;
}

int CliContext::Conclude(int status) {
  // Only a --json run that failed and printed no document gets one here; lastError_ is the last
  // message passed to Error, or empty if there was none.
  if (json_ && status != kExitOk && !jsonPrinted_) {
    PrintJson({{"result", status == kExitUsage ? store::kResultBadArgument : store::kResultRefused},
               {"error", lastError_}});
  }
  return status;
}

}  // namespace zpk::cli
