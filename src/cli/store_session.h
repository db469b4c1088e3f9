#pragma once

#include <memory>

#include "adapter/adapter_status.h"
#include "adapter/driver_channel.h"
#include "adapter/radio_control.h"
#include "cli/cli_context.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/network_adapters.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

namespace zpk::cli {

// The configuration store wired to the product's registry and the adapter in the runtime
// directory, as the commands that read or change configuration use it.
class StoreSession {
 public:
  explicit StoreSession(platform::Registry& registry) : access_(registry) {}

  platform::Registry& registry() { return access_.registry(); }
  store::RegistryAccess& access() { return access_; }
  adapter::DriverCommands& driver() { return driver_; }
  adapter::AdapterStatus& status() { return status_; }
  store::GlobalSettings& globals() { return globals_; }
  store::ConfigStore& store() { return store_; }
  adapter::RadioControl& radio() { return radio_; }

 private:
  store::RegistryAccess access_;
  platform::SocketDeviceIo devices_;
  platform::SocketNamedEvents events_;
  adapter::DecliningBridge bridge_;
  adapter::DriverChannel driver_{devices_, events_, bridge_};
  platform::SystemNetworkAdapters adapters_;
  adapter::AdapterStatus status_{driver_, access_, adapters_};
  store::GlobalSettings globals_{access_, driver_, status_};
  store::ConfigStore store_{access_, globals_, driver_, status_};
  adapter::RadioControl radio_{store_, globals_, driver_, platform::SystemClock()};
};

// The session over the context's registry; nullptr (the reason written) when it cannot be opened.
std::unique_ptr<StoreSession> OpenStoreSession(CliContext& context);

// Runs the start-up repair of the configuration tree when InstallKey is missing or nonzero, as
// the window does before anything else reads the configuration.
void BootstrapWhenAsked(CliContext& context);

}  // namespace zpk::cli
