#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/registry.h"
#include "store/records.h"

// The configuration in force, read from the registry as the adapter's driver and supplicant read
// it at start and after a bare settings-changed event.

namespace zpk::adapterside {

// Reads the configuration in force and hands it to `apply` (the index, a profile 1..20 or 0 for
// ThirdPartyConfig, and its record, all zero for ThirdPartyConfig); when ActiveConfig is missing
// or names no stored profile, logs why and calls `none`.
void ApplyConfigurationInForce(
    platform::Registry& registry,
    const std::function<void(store::ConfigIndex, const store::ProfileRecord&)>& apply,
    const std::function<void()>& none);

// The RadioState of GlobalConfig; on (true) when it cannot be read.
bool StoredRadioState(platform::Registry& registry);

}  // namespace zpk::adapterside
