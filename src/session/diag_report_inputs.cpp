/*
 * Builds the diagnostics report inputs from the caller's status snapshot, the version text and the
 * store's profile count, active configuration, live globals, third-party record and registry
 * values.
 */
#include "session/diag_report_inputs.h"

#include "platform/version.h"

namespace zpk::session {

void ClampConnectedRssi(adapter::StatusRecord* record) {
  const bool connected = record->cardState == adapter::kCardAssociated ||
                         record->cardState == adapter::kCardAuthenticated;
  if (connected && record->rssi > kStrongestShownRssi)
    record->rssi = kStrongestShownRssi;
}

diag::ReportInputs GatherReportInputs(Session& session, const adapter::StatusRecord& status) {
  diag::ReportInputs in;
  in.status = status;
  in.versionText = std::string(platform::kVersionText);
  uint32_t count = 0;
  // A failed count read leaves numConfigs as ReportInputs initialises it.
  if (session.store().GetProfileCount(&count) == 0)
    in.numConfigs = count;
  char name[store::kNameWidth] = {};
  session.store().GetActiveConfig(&in.activeIndex, name);
  in.activeName = name;
  in.global = session.ReadGlobalLive();
  // The third-party entry is not looked up as a profile, so the profile field is left unread.
  if (in.activeIndex != store::kThirdPartyIndex)
    session.store().ReadProfileByName(name, &in.profile);
  session.globals().ReadThirdPartyConfig(&in.thirdParty);
  diag::ReadReportRegistryValues(session.registry(), &in);
  return in;
}

}  // namespace zpk::session
