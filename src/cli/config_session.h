#pragma once

#include <memory>

#include "adapter/adapter_status.h"
#include "cli/cli_context.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

namespace zpk::cli {

// The store objects a configuration command works with, over the context's registry and driver.
class ConfigSession {
 public:
  // Nullptr, after the reason went to err(), when the registry cannot be opened.
  static std::unique_ptr<ConfigSession> Open(CliContext& context);

  ConfigSession(platform::Registry& registry, adapter::DriverCommands& driver,
                platform::NetworkAdapters& adapters)
      : access(registry),
        status(driver, access, adapters),
        globals(access, driver, status),
        store(access, globals, driver, status) {}

  store::RegistryAccess access;
  adapter::AdapterStatus status;
  store::GlobalSettings globals;
  store::ConfigStore store;
};

}  // namespace zpk::cli
