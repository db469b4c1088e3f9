#pragma once

#include <string_view>

#include "platform/registry.h"
#include "store/global_settings.h"

// Who may change the configuration: the write-access probe of the store and the administrator
// password check.

namespace zpk::store {

// True when the configuration can be written: a probe value is written into the GlobalConfig key
// and deleted again. A missing key answers true (it will be created on the first write); false
// when the probe write fails.
bool CanWriteConfig(platform::Registry& registry);

// True when `typed` equals the stored administrator password, byte for byte over the 120 bytes
// the stored block holds; a longer text never matches. The comparison takes the same time wherever
// the texts differ.
bool CheckAdminPassword(GlobalSettings& globals, std::string_view typed);

}  // namespace zpk::store
