#include "app/store_admin_checks.h"

#include "app/latin1_text.h"
#include "store/admin_access.h"

namespace zpk::app {

bool StoreAdminChecks::CanWriteConfig() {
  return store::CanWriteConfig(registry_);
}

bool StoreAdminChecks::CheckAdminPassword(std::string_view typed) {
  return store::CheckAdminPassword(globals_, Utf8ToLatin1(typed));
}

}  // namespace zpk::app
