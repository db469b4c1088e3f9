/*
 * Converts between Latin-1 and UTF-8 one character at a time, without validating the input.
 */
#include "app/latin1_text.h"

#include <cstdint>

namespace zpk::app {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      utf8.push_back(static_cast<char>(c));
    } else {
      // Bytes 0x80 to 0xFF become two bytes; for example, 0xE9 gives 0xC3 0xA9.
      utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return utf8;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    // The length comes from the lead byte alone, and continuation bytes are not checked. Only
    // two-byte sequences up to 0xFF map back, as C3 A9 gives 0xE9; C4 80 and all longer sequences
    // become '?'.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t code = lead;
    if (length == 2 && i + 1 < utf8.size())
      code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
    latin1.push_back(length == 1 || (length == 2 && code <= 0xFF) ? static_cast<char>(code) : '?');
    i += length;
  }
  return latin1;
}

}  // namespace zpk::app
