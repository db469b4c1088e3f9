#include "session/bootstrap.h"

#include "store/store_results.h"

namespace zpk::session {

void BootstrapWhenAsked(Session& session) {
  uint32_t installKey = 0;
  if (session.access().ReadDwordValue(store::kParmsKey, store::kInstallKeyValue, &installKey) ==
          0 &&
      installKey == 0) {
    return;
  }
  if (session.store().BootstrapConfigStore() != store::kResultDone)
    return;
  // The driver read the tree before the repair (a fresh store: no profile at all), so it is told
  // about the configuration in force as an activation tells it; no adapter is no error here.
  store::ConfigIndex index = 0;
  char name[store::kNameWidth] = {};
  if (session.store().GetActiveConfig(&index, name) == store::kResultDone)
    session.store().ActivateConfig(name);
}

}  // namespace zpk::session
