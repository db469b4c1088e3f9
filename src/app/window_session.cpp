/*
 * Opens the store session the window works with through a command-line context, and keeps that
 * context alive next to the session so that the bootstrap step can run on it later.
 */
#include "app/window_session.h"

#include <iostream>
#include <sstream>

namespace zpk::app {

std::unique_ptr<WindowSession> WindowSession::Open(const std::string& registryPath,
                                                   std::string* error) {
  // The context's normal output is never read here; being static, it outlives every context that
  // writes to it.
  static std::ostringstream discarded;
  std::ostringstream errors;
  auto context = std::make_unique<cli::CliContext>(discarded, errors);
  context->set_registry_path(registryPath);
  std::unique_ptr<cli::StoreSession> session = cli::OpenStoreSession(*context);
  if (!session) {
    *error = errors.str();
    return nullptr;
  }
  return std::unique_ptr<WindowSession>(new WindowSession(std::move(context), std::move(session)));
}

void WindowSession::BootstrapWhenAsked() {
  cli::BootstrapWhenAsked(*context_);
}

}  // namespace zpk::app
