#include "store/secret_scrambler.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "store/format_constants.h"

namespace zpk::store {
namespace {

using Block = std::array<uint8_t, kSecretBlockSize>;

constexpr uint32_t kAllKeys[] = {kFieldKeySave1, kFieldKeySave2, kFieldKeySave3, kFieldKeySave4,
                                 kFieldKeyAdminPwd};

Block RandomBlock(std::mt19937& rng) {
  Block block;
  for (auto& b : block)
    b = static_cast<uint8_t>(rng());
  return block;
}

TEST(SecretScramblerTest, RoundTripsEveryKey) {
  std::mt19937 rng(42);
  for (uint32_t key : kAllKeys) {
    for (int i = 0; i < 200; ++i) {
      Block clear = RandomBlock(rng);
      Block block = clear;
      SecretScrambler::Scramble(block, key);
      EXPECT_NE(block, clear);
      SecretScrambler::Unscramble(block, key);
      EXPECT_EQ(block, clear);
    }
  }
}

TEST(SecretScramblerTest, ZerosDoNotScrambleToZeros) {
  for (uint32_t key : kAllKeys) {
    Block block{};
    SecretScrambler::Scramble(block, key);
    EXPECT_NE(block, Block{});
    SecretScrambler::Unscramble(block, key);
    EXPECT_EQ(block, Block{});
  }
}

TEST(SecretScramblerTest, KeysGiveDifferentBytes) {
  Block a{}, b{};
  SecretScrambler::Scramble(a, kFieldKeySave1);
  SecretScrambler::Scramble(b, kFieldKeySave2);
  EXPECT_NE(a, b);
}

TEST(SecretScramblerTest, OneClearByteChangesExactlyOneScrambledByte) {
  std::mt19937 rng(7);
  Block clear = RandomBlock(rng);
  Block base = clear;
  SecretScrambler::Scramble(base, kFieldKeySave3);
  for (size_t i = 0; i < kSecretBlockSize; ++i) {
    Block changed = clear;
    changed[i] ^= 0x5A;
    SecretScrambler::Scramble(changed, kFieldKeySave3);
    int differing = 0;
    for (size_t k = 0; k < kSecretBlockSize; ++k)
      differing += changed[k] != base[k];
    EXPECT_EQ(differing, 1) << "byte " << i;
  }
}

TEST(SecretScramblerTest, DoubleScrambleIsNotUndoneByOneUnscramble) {
  Block clear{};
  clear[0] = 'x';
  Block block = clear;
  SecretScrambler::Scramble(block, kFieldKeySave1);
  SecretScrambler::Scramble(block, kFieldKeySave1);
  SecretScrambler::Unscramble(block, kFieldKeySave1);
  EXPECT_NE(block, clear);
}

TEST(SecretScramblerTest, SwapTableNamesEveryOddWordOnce) {
  std::array<int, 32> seen{};
  for (uint8_t word : kWordSwapTable) {
    ASSERT_EQ(word % 2, 1);
    ++seen[word];
  }
  for (int w = 1; w < 32; w += 2)
    EXPECT_EQ(seen[w], 1) << w;
}

}  // namespace
}  // namespace zpk::store
