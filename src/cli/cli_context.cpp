#include "cli/cli_context.h"

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "platform/sqlite_registry.h"

namespace zpk::cli {

platform::Registry* CliContext::registry() {
  if (!registry_) {
    std::string error;
    registry_ = platform::SqliteRegistry::Open(registryPath_, &error);
    if (!registry_)
      Error(error);
  }
  return registry_.get();
}

void CliContext::Error(const std::string& message) {
  err_ << "Error: " << message << '\n';
}

int CliContext::Fail(int resultCode, const std::string& message) {
  Error(message);
  if (json_)
    PrintJson({{"result", resultCode}, {"error", message}});
  return kExitFailed;
}

void CliContext::PrintJson(const nlohmann::json& document) {
  out_ << document.dump(2) << '\n';
}

}  // namespace zpk::cli
