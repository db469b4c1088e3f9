#pragma once

#include <memory>

#include "adapter/adapter_status.h"
#include "adapter/radio_control.h"
#include "cli/cli_context.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

namespace zpk::cli {

// The configuration store over the context's registry and driver channel (and so the WLAN
// service bridge where the driver's level asks for it), as every command that reads or changes
// configuration or diagnoses the adapter uses it.
class StoreSession {
 public:
  StoreSession(CliContext& context, platform::Registry& registry)
      : access_(registry),
        status_(context.driver(), access_, context.network_adapters()),
        globals_(access_, context.driver(), status_),
        store_(access_, globals_, context.driver(), status_),
        radio_(store_, globals_, context.driver(), platform::SystemClock()) {}

  platform::Registry& registry() { return access_.registry(); }
  store::RegistryAccess& access() { return access_; }
  adapter::AdapterStatus& status() { return status_; }
  store::GlobalSettings& globals() { return globals_; }
  store::ConfigStore& store() { return store_; }
  adapter::RadioControl& radio() { return radio_; }

  // The GlobalConfig as the pages work with it: defaults for missing values, the live radio
  // state (a failed radio query keeps the stored RadioState).
  store::GlobalConfig ReadGlobalLive();
  // A fresh status snapshot; cardState 0 ("Down") when the driver does not answer.
  adapter::StatusRecord ReadStatus();

 private:
  store::RegistryAccess access_;
  adapter::AdapterStatus status_;
  store::GlobalSettings globals_;
  store::ConfigStore store_;
  adapter::RadioControl radio_;
};

// The session over the context's registry; nullptr (the reason written) when it cannot be opened.
std::unique_ptr<StoreSession> OpenStoreSession(CliContext& context);

// Runs the start-up repair of the configuration tree when InstallKey is missing or nonzero, as
// the window does before anything else reads the configuration.
void BootstrapWhenAsked(CliContext& context);

}  // namespace zpk::cli
