#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>

#include "platform/registry.h"

namespace zpk::cli {

// What every command works with: the registry (opened on first use, so that --help and parse
// errors need no store), the output streams and the global options.
class CliContext {
 public:
  CliContext(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }
  bool json() const { return json_; }
  void set_json(bool json) { json_ = json; }
  const std::string& registry_path() const { return registryPath_; }
  void set_registry_path(std::string path) { registryPath_ = std::move(path); }

  // The registry at registry_path(), opened on first call. Returns nullptr, after writing the
  // reason to err(), when the store cannot be opened.
  platform::Registry* registry();
  // Uses the given registry instead of opening registry_path() (tests inject failing stores).
  void set_registry(std::unique_ptr<platform::Registry> registry) {
    registry_ = std::move(registry);
  }

  // Writes "Error: <message>" on err().
  void Error(const std::string& message);
  // Reports a refused or failed command: the message on err() and, with --json, a document
  // {"result": resultCode, "error": message} on out(). Returns kExitFailed.
  int Fail(int resultCode, const std::string& message);
  // Writes one JSON document (with a newline) on out().
  void PrintJson(const nlohmann::json& document);

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool json_ = false;
  std::string registryPath_;
  std::unique_ptr<platform::Registry> registry_;
};

}  // namespace zpk::cli
