#pragma once

#include "app/admin_mode.h"
#include "session/session.h"

namespace zpk::app {

// The administrator checks of the session: the write probe of the GlobalConfig key and the
// stored password, compared with the typed text narrowed to 8-bit text.
class StoreAdminChecks : public AdminChecks {
 public:
  explicit StoreAdminChecks(session::Session& session) : session_(session) {}

  bool CanWriteConfig() override;
  bool CheckAdminPassword(std::string_view typed) override;

 private:
  session::Session& session_;
};

}  // namespace zpk::app
