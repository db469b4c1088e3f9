#pragma once

#include <cstdint>
#include <span>

#include "store/records.h"

namespace zpk::store {

// The reversible keyed scrambling of 128-byte secret blocks at rest (registry and settings
// file). Not a cipher: it keeps secrets from plain sight. Each call has a private generator, so
// calls on different threads do not disturb each other; nothing is allocated.
class SecretScrambler {
 public:
  using Block = std::span<uint8_t, kSecretBlockSize>;

  static void Scramble(Block block, uint32_t fieldKey);
  static void Unscramble(Block block, uint32_t fieldKey);
};

}  // namespace zpk::store
