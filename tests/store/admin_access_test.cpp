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
  EXPECT_EQ(registry_.QueryValue(key, "tmp", &probe), platform::RegStatus::kNotFound);
  registry_.SetWritesFail(true);
  EXPECT_FALSE(CanWriteConfig(registry_));
}

TEST_F(AdminAccessTest, PasswordComparesExactlyUpToTheTerminator) {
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

  // Typed text counts up to 32 characters.
  std::string longPassword(32, 'L');
  std::memset(record.adminPWD + 4, 0, 120);
  std::memcpy(record.adminPWD + 4, longPassword.data(), 32);
  record.adminPWD[0] = 32;
  ASSERT_EQ(globals_.ApplyGlobalConfig(&record), 0);
  EXPECT_TRUE(CheckAdminPassword(globals_, longPassword + "tail"));
}

}  // namespace
}  // namespace zpk::store
