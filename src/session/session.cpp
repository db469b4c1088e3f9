/*
 * Builds a session's object graph from its parts and opens the production parts from options. The
 * constructor moves the owned parts in, then builds the store objects, each over references to
 * members built before it. Open sets up the runtime directory, checks the registry's folder, opens
 * the registry and then the socket-based driver, adapters and events over that same directory. The
 * configuration cache is built on first use only.
 */
#include "session/session.h"

#include <filesystem>

#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "session/socket_channel.h"

namespace zpk::session {

// Members are initialised in their declaration order in session.h, and each store object takes
// references to the ones before it, so reordering those declarations would hand out references to
// members not yet built.
Session::Session(SessionParts parts)
    : registry_(std::move(parts.registry)),
      driver_(std::move(parts.driver)),
      adapters_(std::move(parts.adapters)),
      events_(std::move(parts.events)),
      clock_(parts.clock != nullptr ? *parts.clock : platform::SystemClock()),
      access_(*registry_),
      status_(*driver_, access_, *adapters_),
      globals_(access_, *driver_, status_),
      store_(access_, globals_, *driver_, status_),
      radio_(store_, globals_, *driver_, clock_) {}

std::unique_ptr<Session> Session::Open(const SessionOptions& options, std::string* error) {
  // The directory is set before it is prepared because RuntimeDir() reads the process-wide
  // setting; an empty option leaves that setting as it is.
  if (!options.runtimeDir.empty())
    platform::SetRuntimeDir(options.runtimeDir);
  // A directory that cannot be prepared ends the open before any registry file is touched;
  // PrepareRuntimeDir fills `*error`.
  if (!platform::PrepareRuntimeDir(platform::RuntimeDir(), error))
    return nullptr;
  SessionParts parts;
  // A named store in a folder that does not exist is a mistyped path, not a new empty store; the
  // default store's folder is made on first use.
  const platform::RegistryLocation location = platform::LocateRegistry(options.registryPath);
  const std::filesystem::path folder = std::filesystem::path(location.path).parent_path();
  // The error_code overload keeps is_directory from throwing, so an unreadable folder is reported
  // as missing.
  std::error_code ignored;
  // An empty parent, as for a bare file name, passes this check.
  if (location.named && !folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
    *error = "the registry's folder " + folder.string() + " does not exist";
    return nullptr;
  }
  parts.registry = platform::SqliteRegistry::Open(location.path, error);
  if (!parts.registry)
    return nullptr;
  const std::string& runtimeDir = platform::RuntimeDir();
  parts.driver = OpenSocketChannel(runtimeDir);
  parts.adapters = std::make_unique<platform::SystemNetworkAdapters>(runtimeDir);
  parts.events = std::make_unique<platform::SocketNamedEvents>(runtimeDir);
  return std::make_unique<Session>(std::move(parts));
}

// call_once lets threads that call at the same time build only one cache, and the chip set is read
// only on that first call.
wifiManager& Session::cache() {
  std::call_once(cacheOnce_, [this] {
    cache_ =
        std::make_unique<wifiManager>(store_, globals_, radio_, status_, status_.GetRadioChipSet());
  });
  return *cache_;
}

store::GlobalConfig Session::ReadGlobalLive() {
  // The read's result code is dropped; the record starts zeroed and is returned as
  // ReadGlobalConfigLive left it.
  store::GlobalConfig record{};
  globals_.ReadGlobalConfigLive(&record);
  return record;
}

adapter::StatusRecord Session::ReadStatus() {
  adapter::StatusRecord record{};
  status_.GetAdapterStatus(&record);
  return record;
}

}  // namespace zpk::session
