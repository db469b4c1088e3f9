#pragma once

#include <cstdint>
#include <string_view>

// The operating-system version the program adapts to. Here it is a setting, ZPK_OS_VERSION
// ("MAJOR.MINOR", default "6.1"), so that the driver's NDIS version decides the service level.

namespace zpk::platform {

struct OsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
};

inline constexpr std::string_view kDefaultOsVersion = "6.1";

// Parses "MAJOR" or "MAJOR.MINOR" (decimal); false for anything else.
bool ParseOsVersion(std::string_view text, OsVersion* version);
// Reads ZPK_OS_VERSION (default "6.1"); false, as a failed query, when the setting is malformed.
bool QueryOsVersion(OsVersion* version);

}  // namespace zpk::platform
