#pragma once

#include <string_view>

#include "platform/registry.h"
#include "store/global_settings.h"

// Who may change the configuration: the write-access probe of the store and the administrator
// password check.

namespace zpk::store {

// Typed passwords count up to this many characters.
inline constexpr size_t kTypedPasswordMaxLength = 32;

// True when the configuration can be written: a probe value is written into the GlobalConfig key
// and deleted again. A missing key answers true (it will be created on the first write); false
// when the probe write fails.
bool CanWriteConfig(platform::Registry& registry);

// True when `typed` (cut to 32 characters) equals the stored administrator password, byte for
// byte up to its terminator. The comparison takes the same time wherever the texts differ.
bool CheckAdminPassword(GlobalSettings& globals, std::string_view typed);

}  // namespace zpk::store
