/*
 * Builds the adapter description from the supplicant's driver value in the registry. It falls back
 * to the default prefix when that value cannot be read or is shorter than two characters.
 */
#include "adapterside/adapter_description.h"

#include <cstring>

#include "adapter/adapter_status.h"
#include "store/registry_access.h"

namespace zpk::adapterside {

namespace {

constexpr size_t kMinPrefixLength = 2;

}  // namespace

std::string AdapterDescription(platform::Registry& registry, const std::string& suffix) {
  store::RegistryAccess access(registry);
  char prefix[store::kMaxTextValueBytes / 2] = {};
  if (access.ReadTextValue(store::kSupplicantKey, adapter::kSupplicantDriverValue, prefix,
                           sizeof(prefix)) != 0 ||
      std::strlen(prefix) < kMinPrefixLength)
    return std::string(adapter::kDefaultAdapterPrefix) + suffix;
  return prefix + suffix;
}

}  // namespace zpk::adapterside
