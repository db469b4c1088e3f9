/*
 * Open builds a ConfigSession from the context's registry, driver and network adapters, or returns
 * nullptr when the context gives no registry.
 */
#include "cli/config_session.h"

namespace zpk::cli {

std::unique_ptr<ConfigSession> ConfigSession::Open(CliContext& context) {
  platform::Registry* registry = context.registry();
  if (registry == nullptr)
    return nullptr;
  return std::make_unique<ConfigSession>(*registry, context.driver(), context.network_adapters());
}

}  // namespace zpk::cli
