#pragma once

#include <optional>
#include <string>

#include "adapter/adapter_status.h"
#include "adapter/status_record.h"
#include "session/session.h"
#include "store/records.h"

// What one refresh of the diagnostics status view works with, taken at once and off the window
// thread.

namespace zpk::diagnostics {

struct DiagnosticsSample {
  adapter::StatusRecord record{};
  // The active profile's record when a profile is in force; none under ThirdPartyConfig (the
  // view then keeps the values it read last).
  std::optional<store::ProfileRecord> profile;
  bool radioEnabled = true;
  int32_t regulatoryDomain = adapter::kRegDomainNone;
};

// One GetAdapterStatus, the active profile by name, the live radio state and the regulatory
// domain.
DiagnosticsSample TakeDiagnosticsSample(session::Session& session);

}  // namespace zpk::diagnostics
