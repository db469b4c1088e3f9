#pragma once

#include <string>
#include <string_view>

namespace zpk::platform {

// Turns a registry-editor key name ("HKEY_LOCAL_MACHINE\SYSTEM\..." or "HKLM\SYSTEM\...", root
// in any case) into a path relative to HKEY_LOCAL_MACHINE. Returns false with a message in
// *error for another root, the bare root or an empty component.
bool KeyPathFromRooted(std::string_view rooted, std::string* path, std::string* error);

// The registry-editor name of a path relative to HKEY_LOCAL_MACHINE.
std::string RootedFromKeyPath(std::string_view path);

}  // namespace zpk::platform
