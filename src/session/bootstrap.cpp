#include "session/bootstrap.h"

namespace zpk::session {

void BootstrapWhenAsked(Session& session) {
  uint32_t installKey = 0;
  if (session.access().ReadDwordValue(store::kParmsKey, store::kInstallKeyValue, &installKey) ==
          0 &&
      installKey == 0) {
    return;
  }
  session.store().BootstrapConfigStore();
}

}  // namespace zpk::session
