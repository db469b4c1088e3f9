#include "cli/cli_context.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "adapter/driver_channel.h"
#include "adapter/wlan_bridge.h"
#include "cli/command.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "platform/wlan_api.h"
#include "store/store_results.h"

namespace zpk::cli {

platform::Registry* CliContext::registry() {
  if (!registry_) {
    const std::string& path = registryLocation_.path;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (registryLocation_.named && !folder.empty() &&
        !std::filesystem::is_directory(folder, ignored)) {
      Error("the registry's folder " + folder.string() + " does not exist");
      return nullptr;
    }
    std::string error;
    registry_ = platform::SqliteRegistry::Open(path, &error);
    if (!registry_)
      Error(error);
  }
  return registry_.get();
}

struct CliContext::DriverPlatform {
  platform::SocketDeviceIo devices;
  platform::SocketNamedEvents events;
  platform::SocketWlanApi wlan{platform::WlanServiceSocketPath(platform::RuntimeDir())};
  adapter::WlanBridge bridge{wlan, events};
};

adapter::DriverCommands& CliContext::driver() {
  if (!driver_) {
    driverPlatform_ = std::make_shared<DriverPlatform>();
    driver_ = std::make_unique<adapter::DriverChannel>(
        driverPlatform_->devices, driverPlatform_->events, driverPlatform_->bridge);
  }
  return *driver_;
}

platform::NetworkAdapters& CliContext::network_adapters() {
  if (!networkAdapters_)
    networkAdapters_ = std::make_unique<platform::SystemNetworkAdapters>();
  return *networkAdapters_;
}

bool CliContext::AdapterAnswers() {
  uint8_t buffer[adapter::kDriverVersionSize] = {};
  return driver().QueryCommand(adapter::kOidGenDriverVersion, buffer, sizeof buffer) != 0;
}

void CliContext::NoteWhenNoAdapter(const std::string& consequence) {
  if (AdapterAnswers())
    return;
  err_ << "Note: no adapter answered at "
       << platform::DeviceSocketPath(platform::RuntimeDir(), adapter::kDeviceName)
       << (consequence.empty() ? "" : "; " + consequence) << '\n';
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

int CliContext::Usage(const std::string& message) {
  Error(message);
  if (json_)
    PrintJson({{"result", store::kResultBadArgument}, {"error", message}});
  return kExitUsage;
}

void CliContext::PrintJson(const nlohmann::json& document) {
  // Texts from the registry or the driver are 8-bit and need not be UTF-8: replace, never throw.
  out_ << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace zpk::cli
