/*
 * Caches the write probe's result in an atomic flag, which ProbeWriteAccess refreshes on a worker
 * and CanWriteConfig reads without waiting. The password check narrows the typed text before
 * comparing it with the stored one.
 */
#include "app/store_admin_checks.h"

#include "session/admin_check.h"
#include "session/text_narrowing.h"

namespace zpk::app {

StoreAdminChecks::StoreAdminChecks(session::Session& session)
    : session_(session), canWriteConfig_(session::CanWriteConfiguration(session)) {}

bool StoreAdminChecks::CanWriteConfig() {
  return canWriteConfig_;
}

bool StoreAdminChecks::ProbeWriteAccess() {
  canWriteConfig_ = session::CanWriteConfiguration(session_);
  return canWriteConfig_;
}

bool StoreAdminChecks::CheckAdminPassword(std::string_view typed) {
  platform::SecretBytes narrowed = session::NarrowSecret(typed, nullptr);
  return session::CheckAdminPassword(session_, narrowed.text());
}

}  // namespace zpk::app
