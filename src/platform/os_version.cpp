/*
 * Turns the ZPK_OS_VERSION setting into a major and minor number, falling back to the "6.1"
 * default when the setting is unset or empty.
 */
#include "platform/os_version.h"

#include <charconv>
#include <cstdlib>

namespace zpk::platform {

namespace {

bool ParseNumber(std::string_view text, uint32_t* value) {
  if (text.empty())
    return false;
  // from_chars rejects signs and overflow, and the end check rejects trailing text, so "6x" fails.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// "6.1" gives 6 and 1, and "10" gives 10 and 0. "6." and ".1" fail because one side is empty, and
// on any failure *version is left untouched.
bool ParseOsVersion(std::string_view text, OsVersion* version) {
  size_t dot = text.find('.');
  OsVersion parsed;
  if (!ParseNumber(text.substr(0, dot), &parsed.major))
    return false;
  if (dot != std::string_view::npos && !ParseNumber(text.substr(dot + 1), &parsed.minor))
    return false;
  *version = parsed;
  return true;
}

bool QueryOsVersion(OsVersion* version) {
  const char* setting = std::getenv("ZPK_OS_VERSION");
  return ParseOsVersion(setting && *setting ? setting : kDefaultOsVersion, version);
}

}  // namespace zpk::platform
