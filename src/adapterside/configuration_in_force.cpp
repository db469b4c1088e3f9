/*
 * Reads ActiveConfig from the registry and loads the profile it names, then either passes index
 * and record to the caller's apply or logs the reason and calls none. Also reads the global
 * RadioState flag, treating an unreadable one as on.
 */
#include "adapterside/configuration_in_force.h"

#include "adapterside/daemon_log.h"
#include "store/record_io.h"
#include "store/registry_access.h"

namespace zpk::adapterside {

namespace {

constexpr std::string_view kRadioStateValue = "RadioState";

struct ConfigurationInForce {
  // Defaults describe ThirdPartyConfig: its index with a zeroed record.
  store::ConfigIndex index = store::kThirdPartyIndex;
  store::ProfileRecord record{};
};

// nullopt, with the reason in `why`, when ActiveConfig is missing or names no stored profile.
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
  // The ThirdParty index skips the profile read and keeps the zeroed record. Any other value must
  // be a profile index whose values read without error, so e.g. ActiveConfig 99 is reported as
  // naming no stored profile.
  if (configuration.index != store::kThirdPartyIndex &&
      (!store::IsProfileIndex(configuration.index) ||
       store::ReadProfileValues(access, configuration.index, &configuration.record) != 0)) {
    *why = "ActiveConfig " + std::to_string(active) + " names no stored profile";
    return std::nullopt;
  }
  return configuration;
}

}  // namespace

void ApplyConfigurationInForce(
    platform::Registry& registry,
    const std::function<void(store::ConfigIndex, const store::ProfileRecord&)>& apply,
    const std::function<void()>& none) {
  std::string why;
  std::optional<ConfigurationInForce> configuration = ReadConfigurationInForce(registry, &why);
  if (!configuration) {
    LogLine(why);
    none();
    return;
  }
  apply(configuration->index, configuration->record);
}

bool StoredRadioState(platform::Registry& registry) {
  store::RegistryAccess access(registry);
  // Starts at 1 and ignores the read's result, so a missing key path or value counts as on.
  uint32_t radioState = 1;
  if (std::optional<std::string> globalKey = store::ConfigKeyPath(store::kGlobalIndex))
    access.ReadDwordValue(*globalKey, kRadioStateValue, &radioState);
  return radioState != 0;
}

}  // namespace zpk::adapterside
