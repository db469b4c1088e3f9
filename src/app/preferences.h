#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/registry.h"

// The window's own preference values under "SOFTWARE\Pelvar\NQA": visible sections and their
// order per page, window geometry, tab size, font height and warning switches.

namespace zpk::app {

inline constexpr std::string_view kPreferencesKey = "SOFTWARE\\Pelvar\\NQA";
inline constexpr std::string_view kStatusSectionsValue = "Status";
inline constexpr std::string_view kStatusOrderValue = "StatusOrder";
inline constexpr std::string_view kConfigSectionsValue = "Config";
inline constexpr std::string_view kConfigOrderValue = "ConfigOrder";
inline constexpr std::string_view kDiagSectionsValue = "Diag";
inline constexpr std::string_view kDiagOrderValue = "DiagOrder";

// Which sections of a page show, and in which order. Section 1 is the Wi-Fi group, 2 the
// Bluetooth group.
struct SectionLayout {
  uint32_t mask = 1;  // bit 0 section 1, bit 1 section 2
  std::array<uint8_t, 2> order = {1, 2};

  bool Shows(uint8_t section) const { return (mask & (1u << (section - 1))) != 0; }
  // The sections switched on, top to bottom.
  std::vector<uint8_t> Shown() const;
};

// A page's section preferences as stored: either value may be missing.
struct SectionPreferences {
  std::optional<uint32_t> mask;
  std::optional<std::vector<uint8_t>> order;
};

struct Preferences {
  SectionPreferences status;
  SectionPreferences config;
  SectionPreferences diag;
  std::optional<uint32_t> screenX;
  std::optional<uint32_t> screenY;
  std::optional<uint32_t> screenWidth;
  std::optional<uint32_t> screenHeight;
  std::optional<uint32_t> tabHeight;
  uint32_t fontHeight = 0;  // 0: none configured
  std::optional<uint32_t> notification;
  // "buttonHeight" under a page's own subkey of the preferences key: "Config" (the main page's
  // buttons), "Diags" ("About" and "Advanced"), "Diags\Utilities" (the Utilities buttons),
  // "Config\ManageProfiles" (the profile editor's buttons, landscape), "Config\Globals" (the
  // Globals page's buttons, landscape), "Config\Profile" (the buttons of both pages, portrait).
  std::optional<uint32_t> configButtonHeight;
  std::optional<uint32_t> diagsButtonHeight;
  std::optional<uint32_t> utilitiesButtonHeight;
  std::optional<uint32_t> manageProfilesButtonHeight;
  std::optional<uint32_t> globalsButtonHeight;
  std::optional<uint32_t> profileButtonHeight;
};

// A stored button height in pixels, 0 (the button's own height) when missing; a value beyond any
// screen is cut so that a button can never push its page's other controls out of sight.
int ButtonHeight(std::optional<uint32_t> stored);

// Every preference value; a value of the wrong type counts as missing.
Preferences ReadPreferences(platform::Registry& registry);

// The "Notification" preference as stored now; 0 when it is missing. Pages read it at each use,
// as it may change while the window runs.
uint32_t ReadNotification(platform::Registry& registry);

// The layout a page uses: a missing mask counts as 1 and a missing order as 01 02. The pair is
// valid when the mask is 1, 2 or 3, the order holds exactly the two bytes 1 and 2 in some order,
// and the first k of them (k the number of sections switched on) are switched on; an invalid pair
// shows both sections in the order 01 02.
SectionLayout ValidSectionLayout(const SectionPreferences& stored);

// On first start ("Status" cannot be read): creates the key and writes the six section values
// with their defaults. Returns true when it wrote them (write failures are ignored).
bool WriteFirstRunPreferences(platform::Registry& registry);

}  // namespace zpk::app
