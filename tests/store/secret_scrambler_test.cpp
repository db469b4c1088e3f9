/*
 * Tests SecretScrambler, which scrambles and unscrambles fixed-size secret blocks in place under a
 * per-field key. Random blocks round-trip under every key. Fixed vectors, looked up by value name
 * through FieldKeyFor, pin the exact stored bytes. The other cases check that zeros do not stay
 * zero, that keys differ, that a one-byte change stays one byte and that scrambling is not its own
 * inverse. The last case checks the word swap table lists each odd word below 32 once.
 */
#include "store/secret_scrambler.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

#include "store/format_constants.h"
#include "store/registry_access.h"

namespace zpk::store {
namespace {

using Block = std::array<uint8_t, kSecretBlockSize>;

// The five field keys, one for each value name in the known-answer vectors.
constexpr uint32_t kAllKeys[] = {kFieldKeySave1, kFieldKeySave2, kFieldKeySave3, kFieldKeySave4,
                                 kFieldKeyAdminPwd};

// Keeps the low byte of each 32-bit generator output; the fixed seeds make any failure repeatable.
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

// Stored registries and settings files of every installation hold these exact bytes, so the
// format constants must never change: the clear block 00 01 .. 7F under each value's own key.
TEST(SecretScramblerTest, KnownAnswerForEverySecretValue) {
  const struct {
    const char* name;
    const char* scrambledHex;
  } vectors[] = {
      {"Save1",
       "2392bd00a2fa0795d6fd5ad3c960d6db59cd85fb1e14a9120ecd80656dd1f7fa"
       "19d32e1a155b49daf3f59322281c73a40b894f008e61b4f1d0dac6af71cc34cb"
       "08304b89b2b97be0bcbd9ba0d27bd13029b3ddf4ea67a67820eb5351457eba47"
       "f7464df7c1f5a54f470e0a53b197f147bc64b5e9bd87cd5c8871c222600036a7"},
      {"Save2",
       "bedad48c7e76a5ef3c934c1907149cd1272caf514a4b02b28cc5a29b1baa772c"
       "72e162950b3647962b4ef37639412af2decfa0445cc54c1720a2cabc52aeddd7"
       "df6b9897d42657c9157fdc422716c7f60bb1390bf4bca0d53478b78999c74b31"
       "b6e7eff2e7ddccb7bcf4e404ba6664eb1e790bb8840e3903c76ebb002a8639d0"},
      {"Save3",
       "f7ffb3734bc659f624927757eae7711eaad633eebdbd5baf29e9c2ea6f33df78"
       "63f9caa89982f1a7e04dbd50a481c26043215ad8926d1f2694606aa1f760af1c"
       "bf53a534b268d759c6093d8e340788148caf70f29a8a2edebee3d835f9a161cf"
       "83571dcd63439544eef13f677541fb70120bce174d41304e1f53847cac393b04"},
      {"Save4",
       "3b8cd1bec89fdf73a1b48eb6e566470d46bfd5d10ba994c36775799210cefefc"
       "711ce86b1b386dc2bef366b8ba45b7c404d7961affb0dc1c7a40937ddb8eea42"
       "dce2de724693f9c718af0405150cee8bcc920bc852e59f08c0936eaf13427b45"
       "8638e39230a8b81ca1600bcec93366db36482f0c18408bcf2f68a6d1b1432454"},
      {"adminPWD",
       "0f5c58e00768a89eed538baab2d46278317e8834e1be3ae2bb91d746bca2e4a7"
       "cd4fd38589f9a45e4f212c2df190d6105416082a91dfe750b38efd58c23a3a80"
       "979238a951fce4a7ef791ad8070bf0587ffe3666a2513b7855d49440c21a3919"
       "f465906485402fd3b5e07cc16c19b7a8b95fda265bdd3fedf0996370e52a29ca"},
  };
  Block clear;
  for (size_t i = 0; i < clear.size(); ++i)
    clear[i] = static_cast<uint8_t>(i);
  for (const auto& v : vectors) {
    // Goes through the value name, so the vectors also check that each name maps to the right key.
    std::optional<uint32_t> key = FieldKeyFor(v.name);
    ASSERT_TRUE(key.has_value()) << v.name;
    Block expected;
    // Byte i comes from the two hex characters at offset 2*i: four 64-character lines give 256
    // characters, which is 128 bytes.
    for (size_t i = 0; i < expected.size(); ++i)
      expected[i] =
          static_cast<uint8_t>(std::stoul(std::string(v.scrambledHex + 2 * i, 2), nullptr, 16));
    Block block = clear;
    SecretScrambler::Scramble(block, *key);
    EXPECT_EQ(block, expected) << v.name;
    SecretScrambler::Unscramble(block, *key);
    EXPECT_EQ(block, clear) << v.name;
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

// Each scrambled byte depends on only one clear byte. XOR with 0x5A makes sure the clear byte
// really changes.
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

// Two scrambles are not undone by one unscramble, so Scramble is not self-inverse and reading must
// use Unscramble.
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
  // A word of 32 or more would index past seen, so the test relies on every entry being odd and
  // below 32.
  for (uint8_t word : kWordSwapTable) {
    ASSERT_EQ(word % 2, 1);
    ++seen[word];
  }
  // All 16 odd words appear once each, so a passing table has exactly 16 entries.
  for (int w = 1; w < 32; w += 2)
    EXPECT_EQ(seen[w], 1) << w;
}

}  // namespace
}  // namespace zpk::store
