#pragma once

#include <atomic>

#include "app/admin_mode.h"
#include "session/session.h"

namespace zpk::app {

// The administrator checks of the session: the write probe of the GlobalConfig key, made at
// start-up and again whenever a page that depends on it shows (on that page's worker, so that the
// window thread never waits for it), and the stored password, compared with the typed text
// narrowed to 8-bit text (on a worker: it reads the registry).
class StoreAdminChecks : public AdminChecks {
 public:
  explicit StoreAdminChecks(session::Session& session);

  bool CanWriteConfig() override;
  bool ProbeWriteAccess() override;
  bool CheckAdminPassword(std::string_view typed) override;

 private:
  session::Session& session_;
  std::atomic<bool> canWriteConfig_;
};

}  // namespace zpk::app
