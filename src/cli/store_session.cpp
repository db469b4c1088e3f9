#include "cli/store_session.h"

#include "store/store_results.h"

namespace zpk::cli {

std::unique_ptr<StoreSession> OpenStoreSession(CliContext& context) {
  platform::Registry* registry = context.registry();
  if (registry == nullptr)
    return nullptr;
  return std::make_unique<StoreSession>(context, *registry);
}

store::GlobalConfig StoreSession::ReadGlobalLive() {
  store::GlobalConfig record{};
  globals_.ReadGlobalConfigLive(&record);
  return record;
}

adapter::StatusRecord StoreSession::ReadStatus() {
  adapter::StatusRecord record{};
  status_.GetAdapterStatus(&record);
  return record;
}

void BootstrapWhenAsked(CliContext& context) {
  std::unique_ptr<StoreSession> session = OpenStoreSession(context);
  if (!session)
    return;
  uint32_t installKey = 0;
  if (session->access().ReadDwordValue(store::kParmsKey, store::kInstallKeyValue, &installKey) ==
          0 &&
      installKey == 0) {
    return;
  }
  // A store that cannot be repaired (read-only) is still read as it is.
  if (session->store().BootstrapConfigStore() != store::kResultDone)
    return;
  // The driver read the tree before the repair (a fresh store: no profile at all), so it is told
  // about the configuration in force as an activation tells it; no adapter is no error here.
  store::ConfigIndex index = 0;
  char name[store::kNameWidth] = {};
  if (session->store().GetActiveConfig(&index, name) == store::kResultDone)
    session->store().ActivateConfig(name);
}

}  // namespace zpk::cli
