#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>

#include "adapter/driver_commands.h"
#include "platform/network_adapters.h"
#include "platform/paths.h"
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
  const std::string& registry_path() const { return registryLocation_.path; }
  void set_registry_location(platform::RegistryLocation location) {
    registryLocation_ = std::move(location);
  }

  // The --admin-password-file option ("-" for standard input), or empty: every command takes it,
  // and those that need administrator mode read the password from it.
  const std::string& admin_password_file() const { return adminPasswordFile_; }
  void set_admin_password_file(std::string file) { adminPasswordFile_ = std::move(file); }

  // The registry at registry_path(), opened on first call. Returns nullptr, after writing the
  // reason to err(), when the store cannot be opened or a named store's folder does not exist.
  platform::Registry* registry();
  // Uses the given registry instead of opening registry_path() (tests inject failing stores).
  void set_registry(std::unique_ptr<platform::Registry> registry) {
    registry_ = std::move(registry);
  }

  // The driver channel through the runtime directory's device, created on first call.
  adapter::DriverCommands& driver();
  // Uses the given channel instead (tests inject fakes).
  void set_driver(std::unique_ptr<adapter::DriverCommands> driver) { driver_ = std::move(driver); }
  // The machine's network adapters (with the simulated adapter's entry).
  platform::NetworkAdapters& network_adapters();

  // True when the adapter's driver answers a query through driver().
  bool AdapterAnswers();
  // When no adapter answers, says on err() where it looked, followed by `consequence` ("the
  // adapter did not get the change"); the command's outcome stays as it is.
  void NoteWhenNoAdapter(const std::string& consequence);

  // Writes "Error: <message>" on err().
  void Error(const std::string& message);
  // Reports a refused or failed command: the message on err() and, with --json, a document
  // {"result": resultCode, "error": message} on out(). Returns kExitFailed.
  int Fail(int resultCode, const std::string& message);
  // Reports a value or argument of the wrong form, found after parsing: the message on err()
  // and, with --json, {"result": 6, "error": message} on out(). Returns kExitUsage.
  int Usage(const std::string& message);
  // Writes one JSON document (with a newline) on out().
  void PrintJson(const nlohmann::json& document);

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool json_ = false;
  platform::RegistryLocation registryLocation_;
  std::string adminPasswordFile_;
  std::unique_ptr<platform::Registry> registry_;
  struct DriverPlatform;
  std::shared_ptr<DriverPlatform> driverPlatform_;  // what the product's channel stands on
  std::unique_ptr<adapter::DriverCommands> driver_;
  std::unique_ptr<platform::NetworkAdapters> networkAdapters_;
};

}  // namespace zpk::cli
