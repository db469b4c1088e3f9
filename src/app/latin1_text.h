#pragma once

#include <string>
#include <string_view>

// Record text is 8-bit (Latin-1); the window works in UTF-8.

namespace zpk::app {

std::string Latin1ToUtf8(std::string_view latin1);
// Characters beyond Latin-1 become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace zpk::app
