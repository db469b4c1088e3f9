#pragma once

#include <optional>
#include <string>

#include "platform/registry.h"
#include "store/records.h"

// The configuration in force, read from the registry as the adapter's driver and supplicant read
// it at start and after a bare settings-changed event.

namespace zpk::adapterside {

struct ConfigurationInForce {
  store::ConfigIndex index = store::kThirdPartyIndex;
  store::ProfileRecord record{};  // all zero for ThirdPartyConfig
};

// nullopt, with the reason in `why`, when ActiveConfig is missing or names no stored profile.
std::optional<ConfigurationInForce> ReadConfigurationInForce(platform::Registry& registry,
                                                             std::string* why);

// The RadioState of GlobalConfig; on (true) when it cannot be read.
bool StoredRadioState(platform::Registry& registry);

}  // namespace zpk::adapterside
