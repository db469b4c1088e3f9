/*
 * Runs one adapter scan and pairs its networks with the SSID of the configuration in force, which
 * is read from the store after the scan ends.
 */
#include "pages/connection/scan_job.h"

#include <cstring>

#include "store/store_results.h"

namespace zpk::connection {

namespace {

// Falls back to the configuration's own name when no profile record reads by that name; strnlen
// bounds both copies by their buffers, so a name that fills its buffer with no zero byte stays in
// range.
std::string ActiveSsid(store::ConfigStore& store) {
  char name[store::kNameWidth] = {};
  store.GetActiveConfig(nullptr, name);
  store::ProfileRecord profile{};
  if (store.ReadProfileByName(name, &profile) != store::kResultDone)
    return std::string(name, strnlen(name, sizeof name));
  return std::string(profile.SSID, strnlen(profile.SSID, sizeof profile.SSID));
}

}  // namespace

ScanOutcome ScanAround(session::Session& session) {
  adapter::ScanContext context{session.driver(), session.clock(), [&session] {
                                 return adapter::GetScanWaitTime(session.status(), session.store(),
                                                                 session.globals());
                               }};
  adapter::ScanResult result;
  uint32_t capacity = kScanCapacity;
  ScanOutcome outcome;
  uint32_t code = adapter::ScanNetworks(context, &result, &capacity);
  if (code == adapter::kScanDone || code == adapter::kScanMoreNetworks)
    outcome.networks = std::move(result.entries);
  outcome.activeSsid = ActiveSsid(session.store());
  return outcome;
}

}  // namespace zpk::connection
