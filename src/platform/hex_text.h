#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zpk::platform {

// Two lower-case hexadecimal digits per byte, in order.
std::string LowerHex(std::span<const uint8_t> bytes);

}  // namespace zpk::platform
