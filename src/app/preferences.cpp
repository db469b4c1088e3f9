/*
 * Reads the window preferences from DWORD and binary values under the preferences key, treating
 * any missing or mistyped value as unset. It turns stored section masks and orders into layouts
 * the pages can use. A layout is a mask of shown sections plus their order, and ValidSectionLayout
 * falls back to all sections in the default order for any inconsistent pair. First-run defaults
 * are written only when the status mask is absent.
 */
#include "app/preferences.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace zpk::app {

namespace {

constexpr std::array<uint8_t, 2> kDefaultOrder = {1, 2};
// The largest accepted mask, used with kDefaultOrder as the fallback layout.
constexpr uint32_t kAllSections = 3;

constexpr uint32_t kMaxButtonHeight = 400;

std::optional<uint32_t> ReadDword(platform::Registry& registry, std::string_view name,
                                  std::string_view subkey = {}) {
  std::string key(kPreferencesKey);
  if (!subkey.empty())
    key.append("\\").append(subkey);
  platform::RegValue value;
  if (registry.QueryValue(key, name, &value) != platform::RegStatus::kOk ||
      value.type != platform::RegType::kDword || value.data.size() != sizeof(uint32_t)) {
    return std::nullopt;
  }
  uint32_t result = 0;
  std::memcpy(&result, value.data.data(), sizeof(result));
  return result;
}

std::optional<std::vector<uint8_t>> ReadBinary(platform::Registry& registry,
                                               std::string_view name) {
  platform::RegValue value;
  if (registry.QueryValue(kPreferencesKey, name, &value) != platform::RegStatus::kOk ||
      value.type != platform::RegType::kBinary) {
    return std::nullopt;
  }
  return value.data;
}

SectionPreferences ReadSections(platform::Registry& registry, std::string_view maskName,
                                std::string_view orderName) {
  return {ReadDword(registry, maskName), ReadBinary(registry, orderName)};
}

void WriteDword(platform::Registry& registry, std::string_view name, uint32_t value) {
  // The registry takes raw bytes, so the value is copied out byte by byte.
  uint8_t bytes[sizeof(value)];
  std::memcpy(bytes, &value, sizeof(value));
  registry.SetValue(kPreferencesKey, name, platform::RegType::kDword, bytes);
}

}  // namespace

int ButtonHeight(std::optional<uint32_t> stored) {
  // An unset height gives 0 and anything above 400 is clamped, e.g. 1000 becomes 400.
  return static_cast<int>(std::min(stored.value_or(0), kMaxButtonHeight));
}

Preferences ReadPreferences(platform::Registry& registry) {
  Preferences preferences;
  preferences.status = ReadSections(registry, kStatusSectionsValue, kStatusOrderValue);
  preferences.config = ReadSections(registry, kConfigSectionsValue, kConfigOrderValue);
  preferences.diag = ReadSections(registry, kDiagSectionsValue, kDiagOrderValue);
  preferences.screenX = ReadDword(registry, "screenX");
  preferences.screenY = ReadDword(registry, "screenY");
  preferences.screenWidth = ReadDword(registry, "screenWidth");
  preferences.screenHeight = ReadDword(registry, "screenHeight");
  preferences.tabHeight = ReadDword(registry, "tabHeight");
  preferences.fontHeight = ReadDword(registry, "fontHeight").value_or(0);
  preferences.notification = ReadDword(registry, "Notification");
  preferences.configButtonHeight = ReadDword(registry, "buttonHeight", "Config");
  preferences.diagsButtonHeight = ReadDword(registry, "buttonHeight", "Diags");
  preferences.utilitiesButtonHeight = ReadDword(registry, "buttonHeight", "Diags\\Utilities");
  preferences.manageProfilesButtonHeight =
      ReadDword(registry, "buttonHeight", "Config\\ManageProfiles");
  preferences.globalsButtonHeight = ReadDword(registry, "buttonHeight", "Config\\Globals");
  preferences.profileButtonHeight = ReadDword(registry, "buttonHeight", "Config\\Profile");
  return preferences;
}

std::vector<uint8_t> SectionLayout::Shown() const {
  std::vector<uint8_t> shown;
  for (uint8_t section : order) {
    if (Shows(section))
      shown.push_back(section);
  }
  return shown;
}

SectionLayout ValidSectionLayout(const SectionPreferences& stored) {
  SectionLayout layout;
  // An absent mask defaults to 1; an absent order leaves layout.order as SectionLayout initialises
  // it.
  layout.mask = stored.mask.value_or(1);
  if (stored.order) {
    // Any other length is invalid; a short value is never read past its end.
    if (stored.order->size() != kDefaultOrder.size())
      return {kAllSections, kDefaultOrder};
    std::copy(stored.order->begin(), stored.order->end(), layout.order.begin());
  }
  // Only masks 1 to 3 are accepted, and the order must hold exactly the values 1 and 2 in some
  // sequence.
  bool validMask = layout.mask >= 1 && layout.mask <= kAllSections;
  bool permutation =
      std::is_permutation(layout.order.begin(), layout.order.end(), kDefaultOrder.begin());
  if (!validMask || !permutation)
    return {kAllSections, kDefaultOrder};
  // The first popcount(mask) entries of the order must all be shown sections: with mask 3 both
  // entries must pass Shows, with mask 1 or 2 only the first.
  int shown = std::popcount(layout.mask);
  for (int i = 0; i < shown; ++i) {
    if (!layout.Shows(layout.order[static_cast<size_t>(i)]))
      return {kAllSections, kDefaultOrder};
  }
  return layout;
}

bool WriteFirstRunPreferences(platform::Registry& registry) {
  // An existing status mask means the preferences were already written, and nothing is touched.
  if (ReadDword(registry, kStatusSectionsValue))
    return false;
  registry.CreateKey(kPreferencesKey);
  for (auto [maskName, orderName] : {std::pair{kStatusSectionsValue, kStatusOrderValue},
                                     std::pair{kConfigSectionsValue, kConfigOrderValue},
                                     std::pair{kDiagSectionsValue, kDiagOrderValue}}) {
    WriteDword(registry, maskName, 1);
    registry.SetValue(kPreferencesKey, orderName, platform::RegType::kBinary, kDefaultOrder);
  }
  return true;
}

// Rereads all preferences on each call, so a changed Notification value is seen.
uint32_t ReadNotification(platform::Registry& registry) {
  return ReadPreferences(registry).notification.value_or(0);
}

}  // namespace zpk::app
