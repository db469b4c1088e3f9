#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/text_source.h"
#include "platform/registry.h"

// What the About box shows: the program's version, the adapter software's versions from the
// registry, the help link and the acknowledgement.

namespace zpk::app {

inline constexpr std::string_view kAdapterKey = "Comm\\ZODUZ10A1\\Parms";
inline constexpr std::string_view kBuildKey = "Software\\Pelvar";

struct AboutLine {
  std::string text;  // caption and value; empty when the value is missing
};

struct AboutContent {
  // Version, driver, NVRAM, firmware, supplicant and build, top to bottom.
  std::vector<AboutLine> lines;
  std::string acknowledgement;
};

// Reads the adapter key and the build key. A missing value, or one of the wrong type, leaves its
// line empty, caption included; text values show at most 40 characters.
AboutContent LoadAboutContent(platform::Registry& registry, const TextSource& texts);

// The four bytes of "SuppVersionfull", most significant first, as "%1d.%02d.%02d.%02d".
std::string SupplicantVersionText(uint32_t version);

}  // namespace zpk::app
