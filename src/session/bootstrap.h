#pragma once

#include "session/session.h"

namespace zpk::session {

// Runs the start-up repair of the configuration tree when InstallKey is missing or nonzero, as
// the window does before anything else reads the configuration. A store that cannot be repaired
// (read-only) is left to be read as it is.
void BootstrapWhenAsked(Session& session);

}  // namespace zpk::session
