#pragma once

#include <memory>
#include <string>

#include "cli/cli_context.h"
#include "cli/store_session.h"
#include "pages/connection/status_snapshot.h"

// The configuration and adapter objects the window works with, over one registry and the runtime
// directory's driver channel.

namespace zpk::app {

class WindowSession {
 public:
  // nullptr, with the reason in `error`, when the registry cannot be opened.
  static std::unique_ptr<WindowSession> Open(const std::string& registryPath, std::string* error);

  platform::Registry& registry() { return session_->registry(); }
  store::RegistryAccess& access() { return session_->access(); }
  adapter::AdapterStatus& status() { return session_->status(); }
  store::GlobalSettings& globals() { return session_->globals(); }
  store::ConfigStore& store() { return session_->store(); }
  adapter::RadioControl& radio() { return session_->radio(); }
  connection::StatusSources sources() { return {status(), store(), globals(), access()}; }

  // Runs the start-up repair of the configuration tree when InstallKey asks for it.
  void BootstrapWhenAsked();

 private:
  WindowSession(std::unique_ptr<cli::CliContext> context,
                std::unique_ptr<cli::StoreSession> session)
      : context_(std::move(context)), session_(std::move(session)) {}

  std::unique_ptr<cli::CliContext> context_;
  std::unique_ptr<cli::StoreSession> session_;
};

}  // namespace zpk::app
