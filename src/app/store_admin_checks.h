#pragma once

#include "app/admin_mode.h"
#include "platform/registry.h"
#include "store/global_settings.h"

namespace zpk::app {

// The administrator checks over the configuration store: the write probe of the GlobalConfig key
// and the stored password, compared with the typed text narrowed to 8-bit text.
class StoreAdminChecks : public AdminChecks {
 public:
  StoreAdminChecks(platform::Registry& registry, store::GlobalSettings& globals)
      : registry_(registry), globals_(globals) {}

  bool CanWriteConfig() override;
  bool CheckAdminPassword(std::string_view typed) override;

 private:
  platform::Registry& registry_;
  store::GlobalSettings& globals_;
};

}  // namespace zpk::app
