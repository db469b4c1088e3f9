/*
 * Scrambles a 128-byte secret block on a private copy in four keyed steps: a position-dependent
 * offset, an XOR with the key's bytes, word swaps from kWordSwapTable, and an XOR keystream seeded
 * with the key. Unscramble runs the same steps in reverse order with the offset negated. The two
 * XOR steps cancel themselves when applied again.
 */
#include "store/secret_scrambler.h"

#include <array>
#include <cstring>

#include "platform/secret_bytes.h"
#include "store/format_constants.h"

namespace zpk::store {

namespace {

using Buffer = std::array<uint8_t, kSecretBlockSize>;

// The runtime library's published rand(): the keystream, seeded with the field key.
class KeystreamGenerator {
 public:
  explicit KeystreamGenerator(uint32_t seed) : state_(seed) {}
  uint8_t NextByte() {
    // The state wraps modulo 2^32. The cast then cuts the 15-bit mask down, so each byte is bits
    // 16..23 of the new state.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<uint8_t>((state_ >> 16) & 0x7FFF);
  }

 private:
  uint32_t state_;
};

void ApplyKeystream(Buffer& b, uint32_t key) {
  KeystreamGenerator generator(key);
  for (uint8_t& byte : b)
    byte ^= generator.NextByte();
}

void SwapWords(Buffer& b) {
  for (size_t j = 0; j < kWordSwapTable.size(); ++j) {
    uint8_t* even = b.data() + 4 * (2 * j);
    uint8_t* odd = b.data() + 4 * kWordSwapTable[j];
    for (int k = 0; k < 4; ++k)
      std::swap(even[k], odd[k]);
  }
}

void MaskWithKey(Buffer& b, uint32_t key) {
  for (size_t i = 0; i < b.size(); ++i)
    b[i] ^= static_cast<uint8_t>(key >> (8 * (i % 4)));
}

void Offset(Buffer& b, int sign) {
  for (size_t i = 0; i < b.size(); ++i) {
    // The cast makes the addition wrap modulo 256, so Offset(-1) exactly undoes Offset(+1).
    b[i] = static_cast<uint8_t>(b[i] + sign * kOffsetStep * static_cast<int>(i + 1));
  }
}

}  // namespace

void SecretScrambler::Scramble(Block block, uint32_t fieldKey) {
  Buffer b;
  std::memcpy(b.data(), block.data(), b.size());
  Offset(b, +1);
  MaskWithKey(b, fieldKey);
  SwapWords(b);
  ApplyKeystream(b, fieldKey);
  std::memcpy(block.data(), b.data(), b.size());
}

void SecretScrambler::Unscramble(Block block, uint32_t fieldKey) {
  Buffer b;
  std::memcpy(b.data(), block.data(), b.size());
  ApplyKeystream(b, fieldKey);
  SwapWords(b);
  MaskWithKey(b, fieldKey);
  Offset(b, -1);
  std::memcpy(block.data(), b.data(), b.size());
  platform::WipeMemory(b.data(), b.size());  // the private copy is clear now
}

}  // namespace zpk::store
