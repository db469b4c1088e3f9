/*
 * Tests the two admin checks over StoreFixture's registry. CanWriteConfig probes whether the
 * config tree can be written, leaving no value behind. CheckAdminPassword compares typed text with
 * the password in the global record. The password is stored as a length at byte 0 and text from
 * byte 4 of adminPWD, and the tests change it through ApplyGlobalConfig.
 */
#include "store/admin_access.h"

#include <gtest/gtest.h>

#include <cstring>

#include "store/store_fixture.h"

namespace zpk::store {
namespace {

class AdminAccessTest : public testing::StoreFixture {};

TEST_F(AdminAccessTest, WriteProbe) {
  EXPECT_TRUE(CanWriteConfig(registry_));  // no GlobalConfig key yet
  std::string key = *ConfigKeyPath(kGlobalIndex);
  ASSERT_EQ(access_.CreateConfigKey(key), 0);
  EXPECT_TRUE(CanWriteConfig(registry_));
  platform::RegValue probe;
  // The probe leaves no value named "tmp" behind under the GlobalConfig key.
  EXPECT_EQ(registry_.QueryValue(key, "tmp", &probe), platform::RegStatus::kNotFound);
  registry_.SetWritesFail(true);
  EXPECT_FALSE(CanWriteConfig(registry_));
}

TEST_F(AdminAccessTest, PasswordComparesExactlyUpToTheTerminator) {
  // The comparison is case-sensitive and needs the exact length: shorter, longer, lower-case and
  // empty inputs all fail.
  EXPECT_TRUE(CheckAdminPassword(globals_, "VIDOVU"));
  EXPECT_FALSE(CheckAdminPassword(globals_, "vidovu"));
  EXPECT_FALSE(CheckAdminPassword(globals_, "VIDOV"));
  EXPECT_FALSE(CheckAdminPassword(globals_, "VIDOVUX"));
  EXPECT_FALSE(CheckAdminPassword(globals_, ""));

  GlobalConfig record = DefaultGlobalConfig(access_);
  std::memset(record.adminPWD, 0, sizeof record.adminPWD);
  record.adminPWD[0] = 5;
  std::memcpy(record.adminPWD + 4, "n3wPw", 5);
  ASSERT_EQ(globals_.ApplyGlobalConfig(&record), 0);
  EXPECT_FALSE(CheckAdminPassword(globals_, "VIDOVU"));
  EXPECT_TRUE(CheckAdminPassword(globals_, "n3wPw"));

  // Typed text counts over the whole 120 bytes the block holds, so a long password can be
  // entered again and a prefix of it is refused.
  for (size_t length : {32u, 33u, 120u}) {
    std::string longPassword(length, 'L');
    std::memset(record.adminPWD + 4, 0, 120);
    std::memcpy(record.adminPWD + 4, longPassword.data(), length);
    // Byte 0 holds the length. Lengths of 32, 33 and 120 are stored and checked against one more
    // and one fewer character.
    record.adminPWD[0] = static_cast<uint8_t>(length);
    ASSERT_EQ(globals_.ApplyGlobalConfig(&record), 0);
    EXPECT_TRUE(CheckAdminPassword(globals_, longPassword)) << length;
    EXPECT_FALSE(CheckAdminPassword(globals_, longPassword + "tail")) << length;
    EXPECT_FALSE(CheckAdminPassword(globals_, longPassword.substr(0, length - 1))) << length;
  }
}

}  // namespace
}  // namespace zpk::store
