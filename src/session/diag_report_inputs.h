#pragma once

#include "adapter/status_record.h"
#include "diag/diag_report.h"
#include "session/session.h"

// The diagnostics report's inputs as both front ends gather them, so the window's report and
// the command line's agree for the same state.

namespace zpk::session {

// The strongest signal a connected adapter is shown with.
inline constexpr int32_t kStrongestShownRssi = -20;

// A connected snapshot's rssi of -19 or more becomes -20, as the status view shows it.
void ClampConnectedRssi(adapter::StatusRecord* record);

// Every input but the live snapshot, which the caller takes (the window its latest sample).
diag::ReportInputs GatherReportInputs(Session& session, const adapter::StatusRecord& status);

}  // namespace zpk::session
