#pragma once

#include "pages/connection/scan_dialog_model.h"
#include "session/session.h"

namespace zpk::connection {

// Up to this many networks per scan.
inline constexpr uint32_t kScanCapacity = 50;

// One scan of the adapter (blocks for the scan's wait, seconds) and the SSID of the configuration
// in force: the active profile's SSID, or the configuration's name when no profile can be read
// for it (ThirdPartyConfig). A scan that is not possible gives no networks.
ScanOutcome ScanAround(session::Session& session);

}  // namespace zpk::connection
