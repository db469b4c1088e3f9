/*
 * Probes write access to the configuration and checks the administrator password. The probe writes
 * a temporary value into the GlobalConfig key and deletes it again. The password check zero-pads
 * the stored and typed texts to one common width and ORs together the XOR of every byte pair, so
 * the loop always runs the full width. It then wipes both copies and the GlobalConfig record it
 * read.
 */
#include "store/admin_access.h"

#include <string.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "store/registry_access.h"

namespace zpk::store {

namespace {

constexpr std::string_view kProbeValue = "tmp";
constexpr size_t kCompareWidth = kAdminPasswordMaxLength + 1;

// Zero-padded copy of a text cut at its first terminator or `maxLength`.
std::array<uint8_t, kCompareWidth> Padded(const char* text, size_t length, size_t maxLength) {
  std::array<uint8_t, kCompareWidth> padded{};
  // strnlen stops at the first terminator within min(length, maxLength), so a typed "ab\0c" of
  // size 4 copies only 2 bytes.
  length = strnlen(text, std::min(length, maxLength));
  std::memcpy(padded.data(), text, length);
  return padded;
}

}  // namespace

bool CanWriteConfig(platform::Registry& registry) {
  std::string key = *ConfigKeyPath(kGlobalIndex);
  if (!registry.KeyExists(key))
    return true;
  RegistryAccess access(registry);
  if (access.WriteDwordValue(key, kProbeValue, 0) != 0)
    return false;
  registry.DeleteValue(key, kProbeValue);
  return true;
}

bool CheckAdminPassword(GlobalSettings& globals, std::string_view typed) {
  // A longer text is refused up front because Padded would cut it to the maximum, letting it match
  // a stored password equal to its prefix.
  if (typed.size() > kAdminPasswordMaxLength)
    return false;
  GlobalConfig global;
  globals.ReadGlobalConfigLive(&global);
  auto stored = Padded(reinterpret_cast<const char*>(global.adminPWD + kAdminPasswordTextOffset),
                       kAdminPasswordMaxLength, kAdminPasswordMaxLength);
  auto given = Padded(typed.data(), typed.size(), kAdminPasswordMaxLength);
  uint8_t difference = 0;
  for (size_t i = 0; i < kCompareWidth; ++i)
    difference |= static_cast<uint8_t>(stored[i] ^ given[i]);
  explicit_bzero(stored.data(), stored.size());
  explicit_bzero(given.data(), given.size());
  explicit_bzero(&global, sizeof global);
  return difference == 0;
}

}  // namespace zpk::store
