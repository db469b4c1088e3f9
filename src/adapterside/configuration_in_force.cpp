#include "adapterside/configuration_in_force.h"

#include "store/record_io.h"
#include "store/registry_access.h"

namespace zpk::adapterside {

namespace {

constexpr std::string_view kRadioStateValue = "RadioState";

}  // namespace

std::optional<ConfigurationInForce> ReadConfigurationInForce(platform::Registry& registry,
                                                             std::string* why) {
  store::RegistryAccess access(registry);
  uint32_t active = 0;
  if (access.ReadDwordValue(store::kConfigsKey, store::kActiveConfigValue, &active) != 0) {
    *why = "no ActiveConfig in the registry";
    return std::nullopt;
  }
  ConfigurationInForce configuration;
  configuration.index = static_cast<store::ConfigIndex>(active);
  if (configuration.index != store::kThirdPartyIndex &&
      (!store::IsProfileIndex(configuration.index) ||
       store::ReadProfileValues(access, configuration.index, &configuration.record) != 0)) {
    *why = "ActiveConfig " + std::to_string(active) + " names no stored profile";
    return std::nullopt;
  }
  return configuration;
}

bool StoredRadioState(platform::Registry& registry) {
  store::RegistryAccess access(registry);
  uint32_t radioState = 1;
  if (std::optional<std::string> globalKey = store::ConfigKeyPath(store::kGlobalIndex))
    access.ReadDwordValue(*globalKey, kRadioStateValue, &radioState);
  return radioState != 0;
}

}  // namespace zpk::adapterside
