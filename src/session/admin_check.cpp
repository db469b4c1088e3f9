/*
 * Decides whether administrator mode can be entered. Without write access to the store, entry is
 * refused. Otherwise the stored AdminOverride flag decides between granting at once and asking for
 * the password.
 */
#include "session/admin_check.h"

#include "store/admin_access.h"

namespace zpk::session {

bool CanWriteConfiguration(Session& session) {
  return store::CanWriteConfig(session.registry());
}

AdminEntry BeginAdminEntry(Session& session) {
  if (!CanWriteConfiguration(session))
    return AdminEntry::kNoWriteAccess;
  store::GlobalConfig global;
  session.globals().ReadGlobalConfig(&global);
  return global.AdminOverride != 0 ? AdminEntry::kGranted : AdminEntry::kPasswordNeeded;
}

bool CheckAdminPassword(Session& session, std::string_view typed) {
  return store::CheckAdminPassword(session.globals(), typed);
}

}  // namespace zpk::session
