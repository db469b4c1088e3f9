/*
 * Checks that BasicSecretBytes zeroes its storage before giving it back. LoggingAllocator copies
 * each block's bytes into a ReleaseLog at deallocation, just before freeing it, so a test can
 * confirm the wipe afterwards without touching freed memory. Other cases show that a move hands
 * over the same block, that appends within reserved capacity keep the pointer, and that Resize and
 * Clear zero the bytes they drop.
 */
#include "platform/secret_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zpk::platform {
namespace {

// An allocator that notes what each block holds at the moment it is given back, before it is
// freed, so that a test sees whether the secret was wiped without reading freed memory.
struct ReleaseLog {
  std::vector<std::vector<uint8_t>> released;
  // True for an empty log as well, so callers also check the release count.
  bool AllReleasedWiped() const {
    return std::all_of(released.begin(), released.end(), [](const auto& block) {
      return std::all_of(block.begin(), block.end(), [](uint8_t b) { return b == 0; });
    });
  }
};

struct LoggingAllocator {
  using value_type = uint8_t;
  ReleaseLog* log = nullptr;

  uint8_t* allocate(size_t n) { return std::allocator<uint8_t>().allocate(n); }
  // Requires log to be set; every allocator passed to a secret in this file carries one.
  void deallocate(uint8_t* p, size_t n) {
    log->released.emplace_back(p, p + n);
    std::allocator<uint8_t>().deallocate(p, n);
  }
};

using LoggedSecret = BasicSecretBytes<LoggingAllocator>;
constexpr std::string_view kSecret = "Zq7-unit-secret";

// Reserves `capacity` bytes before appending the 15-byte kSecret, so a capacity of exactly
// kSecret.size() leaves no spare room.
LoggedSecret Filled(ReleaseLog* log, size_t capacity) {
  LoggedSecret secret(capacity, LoggingAllocator{log});
  secret.Append(kSecret);
  return secret;
}

TEST(SecretBytesTest, StorageIsWipedWheneverItIsGivenBack) {
  struct Case {
    const char* what;
    void (*act)(ReleaseLog*);
    size_t releases;  // blocks given back during the act
  };
  // In growth, the full 15-byte block must be replaced when "-more" arrives: one release happens
  // during the append and one at the end, for 2. In assignment, the old 32-byte block is released
  // during the assignment, and the block target holds is released at the end, also 2.
  const Case cases[] = {
      {"destruction", [](ReleaseLog* log) { Filled(log, 32); }, 1},
      {"growth past the reserved room",
       [](ReleaseLog* log) {
         LoggedSecret secret = Filled(log, kSecret.size());
         secret.Append(std::string_view("-more"));
         EXPECT_EQ(secret.text(), std::string(kSecret) + "-more");
         EXPECT_EQ(log->released.size(), 1u);
       },
       2},
      {"assignment over a held secret",
       [](ReleaseLog* log) {
         LoggedSecret target = Filled(log, 32);
         target = LoggedSecret(8, LoggingAllocator{log});
         EXPECT_EQ(log->released.size(), 1u);
         EXPECT_TRUE(target.empty());
       },
       2},
  };
  for (const Case& c : cases) {
    ReleaseLog log;
    c.act(&log);
    EXPECT_EQ(log.released.size(), c.releases) << c.what;
    EXPECT_TRUE(log.AllReleasedWiped()) << c.what;
  }
}

// The moved-to secret must reuse the source's pointer and nothing may be released. The source ends
// empty with null data, so exactly one wiped release happens when `moved` leaves scope.
TEST(SecretBytesTest, MoveHandsTheStorageOverWithoutACopy) {
  ReleaseLog log;
  {
    LoggedSecret source = Filled(&log, 32);
    const uint8_t* storage = source.data();
    LoggedSecret moved(std::move(source));
    EXPECT_EQ(moved.data(), storage);
    EXPECT_EQ(moved.text(), kSecret);
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): the state after a move
    EXPECT_EQ(source.data(), nullptr);
    EXPECT_TRUE(log.released.empty());
  }
  EXPECT_EQ(log.released.size(), 1u);
  EXPECT_TRUE(log.AllReleasedWiped());
}

TEST(SecretBytesTest, ReservedRoomIsFilledInPlace) {
  SecretBytes secret(kSecret.size());
  const uint8_t* storage = secret.data();
  for (char c : kSecret)
    secret.Append(static_cast<uint8_t>(c));
  EXPECT_EQ(secret.data(), storage);
  EXPECT_EQ(secret.text(), kSecret);
}

// Shrinking to 3 must zero bytes 3 to 14 in the block the buffer still owns. Growing back to 6
// then shows zeros, not the old "-un", and Clear zeroes what stays allocated.
TEST(SecretBytesTest, ShrinkingWipesTheBytesCutOff) {
  SecretBytes secret = SecretBytes::Of(kSecret);
  secret.Resize(3);
  EXPECT_EQ(secret.text(), kSecret.substr(0, 3));
  // The cut-off bytes still lie in storage the buffer owns.
  EXPECT_TRUE(std::all_of(secret.data() + 3, secret.data() + kSecret.size(),
                          [](uint8_t b) { return b == 0; }));
  secret.Resize(6);
  EXPECT_EQ(secret.text(), std::string_view("Zq7\0\0\0", 6));
  secret.Clear();
  EXPECT_TRUE(secret.empty());
  EXPECT_TRUE(std::all_of(secret.data(), secret.data() + 6, [](uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace zpk::platform
