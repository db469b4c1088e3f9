/*
 * Forwards the ping backend calls to the session's store and global settings and to the
 * diagnostics engine.
 */
#include "pages/diagnostics/session_ping_backend.h"

namespace zpk::diagnostics {

std::string SessionPingBackend::ActiveConfigName() {
  store::ConfigIndex index = store::kThirdPartyIndex;
  // The buffer is zero-filled, so if GetActiveConfig writes no name, the result is an empty
  // string.
  char name[store::kNameWidth] = {};
  session_.store().GetActiveConfig(&index, name);
  return name;
}

int SessionPingBackend::ApplyGlobal(store::GlobalConfig* record) {
  return session_.globals().ApplyGlobalConfig(record);
}

bool SessionPingBackend::StartPing(const std::string& destination) {
  // The destination is set before the start, so the series pings the address that was just
  // checked.
  engine_.SetPingDestination(destination);
  return engine_.StartPing();
}

}  // namespace zpk::diagnostics
