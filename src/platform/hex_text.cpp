/*
 * Turns bytes into lower-case hex text by looking up each byte's high and then low nibble in a
 * sixteen-digit table.
 */
#include "platform/hex_text.h"

namespace zpk::platform {

std::string LowerHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (uint8_t byte : bytes) {
    // High nibble first, so 0x3c gives "3c".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0f];
  }
  return hex;
}

}  // namespace zpk::platform
