#include "app/store_admin_checks.h"

#include "session/admin_check.h"
#include "session/text_narrowing.h"

namespace zpk::app {

bool StoreAdminChecks::CanWriteConfig() {
  return session::CanWriteConfiguration(session_);
}

bool StoreAdminChecks::CheckAdminPassword(std::string_view typed) {
  return session::CheckAdminPassword(session_, session::NarrowText(typed, nullptr));
}

}  // namespace zpk::app
