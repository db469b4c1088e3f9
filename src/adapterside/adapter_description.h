#pragma once

#include <string>

#include "platform/registry.h"

namespace zpk::adapterside {

// The adapter's description in the machine's adapter list: it begins with the driver name the
// supplicant serves (the registry's, or the default prefix), as the real adapter's does, so the
// status lookup finds it; `suffix` follows.
std::string AdapterDescription(platform::Registry& registry, const std::string& suffix);

}  // namespace zpk::adapterside
