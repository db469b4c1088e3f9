#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "adapter/adapter_status.h"
#include "adapter/driver_commands.h"
#include "adapter/radio_control.h"
#include "platform/clock.h"
#include "platform/named_event.h"
#include "platform/network_adapters.h"
#include "platform/registry.h"
#include "session/config_cache.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

// The core as both front ends use it: the registry, the driver channel with its WLAN service
// bridge, the machine's network adapters, and the store session over them (registry access,
// adapter status, global settings, configuration store, radio control and the configuration
// cache). No Qt, no terminal: front ends only ask, prompt and show.
//
// Threads: open the session on one thread before starting others (opening sets the process-wide
// runtime directory). After that every accessor and every object it returns may be used from any
// thread at the same time:
// - the registry serialises its calls, and a transaction holds it for its whole length, so a
//   multi-value write (a profile, GlobalConfig) is never seen half done;
// - the driver channel opens one device connection per command; its service level is probed
//   once under a lock; the WLAN bridge shares its client under its own lock;
// - registry access, adapter status, global settings, the configuration store and radio control
//   keep no state between calls;
// - the configuration cache guards its copies and hands out values (see config_cache.h).
// What the objects do not give is ordering between threads: two threads changing the same
// record each see their own read-modify-write, and the last write wins.

namespace zpk::session {

struct SessionOptions {
  std::string registryPath;  // empty: $ZPK_REGISTRY, else the default registry path
  std::string runtimeDir;    // empty: $ZPK_RUNTIME_DIR, else the default runtime directory
};

// The outside parts of a session; tests pass stand-ins (a memory registry, a fake driver).
struct SessionParts {
  std::unique_ptr<platform::Registry> registry;
  std::unique_ptr<adapter::DriverCommands> driver;
  std::unique_ptr<platform::NetworkAdapters> adapters;
  std::unique_ptr<platform::NamedEvents> events;
  platform::Clock* clock = nullptr;  // the system clock when null; must outlive the session
};

class Session {
 public:
  // Every part must be set except the clock.
  explicit Session(SessionParts parts);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens the registry file (created owner-only when missing) and the product's driver channel
  // over the runtime directory. nullptr, with the reason in `*error`, when the registry cannot
  // be opened.
  static std::unique_ptr<Session> Open(const SessionOptions& options, std::string* error);

  platform::Registry& registry() { return *registry_; }
  adapter::DriverCommands& driver() { return *driver_; }
  platform::NetworkAdapters& network_adapters() { return *adapters_; }
  platform::NamedEvents& events() { return *events_; }
  platform::Clock& clock() { return clock_; }
  store::RegistryAccess& access() { return access_; }
  adapter::AdapterStatus& status() { return status_; }
  store::GlobalSettings& globals() { return globals_; }
  store::ConfigStore& store() { return store_; }
  adapter::RadioControl& radio() { return radio_; }
  // The configuration cache, filled on the first call (with the RadioChipSet read then).
  wifiManager& cache();

  // The GlobalConfig as the pages work with it: defaults for missing values, the live radio
  // state (a failed radio query keeps the stored RadioState).
  store::GlobalConfig ReadGlobalLive();
  // A fresh status snapshot; cardState 0 ("Down") when the driver does not answer.
  adapter::StatusRecord ReadStatus();

 private:
  std::unique_ptr<platform::Registry> registry_;
  std::unique_ptr<adapter::DriverCommands> driver_;
  std::unique_ptr<platform::NetworkAdapters> adapters_;
  std::unique_ptr<platform::NamedEvents> events_;
  platform::Clock& clock_;
  store::RegistryAccess access_;
  adapter::AdapterStatus status_;
  store::GlobalSettings globals_;
  store::ConfigStore store_;
  adapter::RadioControl radio_;
  std::once_flag cacheOnce_;
  std::unique_ptr<wifiManager> cache_;
};

}  // namespace zpk::session
