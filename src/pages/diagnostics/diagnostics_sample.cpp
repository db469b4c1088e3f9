/*
 * Gathers one diagnostics sample from the session: adapter status, active profile, live radio
 * state and regulatory domain.
 */
#include "pages/diagnostics/diagnostics_sample.h"

namespace zpk::diagnostics {

DiagnosticsSample TakeDiagnosticsSample(session::Session& session) {
  DiagnosticsSample sample;
  session.status().GetAdapterStatus(&sample.record);
  store::ConfigIndex index = store::kThirdPartyIndex;
  char name[store::kNameWidth] = {};
  store::ProfileRecord profile{};
  // The calls stop at the first failure. The profile is set only when all three checks pass;
  // otherwise it stays empty.
  if (session.store().GetActiveConfig(&index, name) == 0 && store::IsProfileIndex(index) &&
      session.store().ReadProfileByName(name, &profile) == 0)
    sample.profile = profile;
  sample.radioEnabled = session.ReadGlobalLive().RadioState != 0;
  sample.regulatoryDomain = session.status().GetRegulatoryDomain();
  return sample;
}

}  // namespace zpk::diagnostics
