/*
 * Tests RegistryAccess, which maps record indexes to registry key paths and reads and writes typed
 * values over an in-memory registry. SetUp creates only the keys for profile 5 and the global
 * record, so other indexes see missing keys. Store writes raw typed bytes straight into the
 * registry to give the readers input the writers never produce. The cases cover the index-to-path
 * table, two-byte text encoding, length limits, dword sizes, scrambled secret blocks, writes into
 * absent keys and deleting keys that have subkeys.
 */
#include "store/registry_access.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/memory_registry.h"
#include "store/format_constants.h"
#include "store/secret_scrambler.h"

namespace zpk::store {
namespace {

using platform::RegType;
using platform::RegValue;

class RegistryAccessTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(access_.CreateConfigKey(*ConfigKeyPath(5)), 0);
    ASSERT_EQ(access_.CreateConfigKey(*ConfigKeyPath(kGlobalIndex)), 0);
  }
  void Store(ConfigIndex index, const char* name, RegType type, std::vector<uint8_t> data) {
    ASSERT_EQ(registry_.SetValue(*ConfigKeyPath(index), name, type, data),
              platform::RegStatus::kOk);
  }

  platform::MemoryRegistry registry_;
  RegistryAccess access_{registry_};
};

// Valid indexes are 0 for third-party, 1 to 20 for profiles with two-digit names, -1 for global
// and 100 for defaults; any other index gives an empty optional.
TEST(ConfigKeyPathTest, NamesEveryRecordKey) {
  const std::string configs(kConfigsKey);
  EXPECT_EQ(*ConfigKeyPath(0), configs + "\\ThirdPartyConfig");
  EXPECT_EQ(*ConfigKeyPath(1), configs + "\\Config01");
  EXPECT_EQ(*ConfigKeyPath(20), configs + "\\Config20");
  EXPECT_EQ(*ConfigKeyPath(-1), configs + "\\GlobalConfig");
  EXPECT_EQ(*ConfigKeyPath(100), configs + "\\DefaultConfigSettings");
  for (ConfigIndex bad : {21, -2, 99, 101})
    EXPECT_FALSE(ConfigKeyPath(bad)) << bad;
}

TEST_F(RegistryAccessTest, TextIsWidenedBySignExtensionAndNarrowedBack) {
  // 0xE9 held in a signed char is negative, so widening gives 0xFFE9, stored little-endian as E9
  // FF. ASCII letters get a zero high byte, and two zero bytes end the text; the read keeps the
  // low byte of each unit.
  const char name[] = "Caf\xE9";
  ASSERT_EQ(access_.WriteRecordText(5, "ConfigName", name, 32), 0);
  RegValue stored;
  ASSERT_EQ(registry_.QueryValue(*ConfigKeyPath(5), "ConfigName", &stored),
            platform::RegStatus::kOk);
  EXPECT_EQ(stored.type, RegType::kSz);
  EXPECT_EQ(stored.data, (std::vector<uint8_t>{'C', 0, 'a', 0, 'f', 0, 0xE9, 0xFF, 0, 0}));
  char read[33] = {};
  ASSERT_EQ(access_.ReadRecordText(5, "ConfigName", read, sizeof read), 0);
  EXPECT_STREQ(read, name);
}

TEST_F(RegistryAccessTest, TextReadsAreCutToTheFieldAndBoundedInLength) {
  ASSERT_EQ(access_.WriteRecordText(5, "SSID", "abcdefghijklmnopqrstuvwxyz", 32), 0);
  char small[5];
  // A five-byte buffer takes four characters plus the terminator.
  ASSERT_EQ(access_.ReadRecordText(5, "SSID", small, sizeof small), 0);
  EXPECT_STREQ(small, "abcd");

  // 239 units and a terminator is the longest text that reads; one unit more counts as missing.
  std::string longest(239, 'x');
  ASSERT_EQ(access_.WriteRecordText(5, "SSID", longest.c_str(), longest.size()), 0);
  char field[33] = "untouched";
  // Text of 239 units still reads, and it is cut to the 33-byte field.
  EXPECT_EQ(access_.ReadRecordText(5, "SSID", field, sizeof field), 0);
  std::string tooLong(240, 'y');
  ASSERT_EQ(access_.WriteRecordText(5, "SSID", tooLong.c_str(), tooLong.size()), 0);
  std::strcpy(field, "untouched");
  // Past the limit the read fails and does not touch the field.
  EXPECT_EQ(access_.ReadRecordText(5, "SSID", field, sizeof field), 1);
  EXPECT_STREQ(field, "untouched");
}

TEST_F(RegistryAccessTest, NullTextStoresTheEmptyText) {
  // Writes by key path with a null text; the read then yields an empty string.
  ASSERT_EQ(access_.WriteTextValue(*ConfigKeyPath(5), "ClientName", nullptr), 0);
  char field[17] = "x";
  ASSERT_EQ(access_.ReadRecordText(5, "ClientName", field, sizeof field), 0);
  EXPECT_STREQ(field, "");
}

TEST_F(RegistryAccessTest, DwordReadsRefuseMoreThanFourBytes) {
  struct Case {
    std::vector<uint8_t> data;
    int status;
    uint32_t value;
  };
  // 04 01 00 00 read little-endian is 4 + 1*256 = 260. Five bytes fail and leave the 99 in place.
  const Case cases[] = {
      {{4, 1, 0, 0}, 0, 260},
      {{7}, 0, 7},  // shorter values are zero-extended; the type is not checked
      {{1, 2, 3, 4, 5}, 1, 99},
  };
  for (const Case& c : cases) {
    // Stored as binary, not as a dword type, to show the reader goes by size.
    Store(5, "TxPower", RegType::kBinary, c.data);
    uint32_t value = 99;
    EXPECT_EQ(access_.ReadRecordDword(5, "TxPower", &value), c.status);
    EXPECT_EQ(value, c.value);
  }
  uint32_t value = 99;
  // A missing name and a missing key (index 6 was never created) both return 1 and leave the value
  // alone.
  EXPECT_EQ(access_.ReadRecordDword(5, "Missing", &value), 1);
  EXPECT_EQ(access_.ReadRecordDword(6, "TxPower", &value), 1);
  EXPECT_EQ(value, 99u);
}

TEST_F(RegistryAccessTest, SecretsAreStoredScrambledAndReadBackClear) {
  uint8_t clear[kSecretBlockSize] = {};
  std::memcpy(clear, "\x05\0\0\0alice", 9);
  ASSERT_EQ(access_.WriteSecretValue(5, "Save1", clear, kFieldKeySave1), 0);
  RegValue stored;
  ASSERT_EQ(registry_.QueryValue(*ConfigKeyPath(5), "Save1", &stored), platform::RegStatus::kOk);
  ASSERT_EQ(stored.data.size(), kSecretBlockSize);
  // The stored block keeps its size but differs from the clear bytes, so the write scrambled it.
  EXPECT_NE(std::memcmp(stored.data.data(), clear, kSecretBlockSize), 0);
  uint8_t read[kSecretBlockSize];
  ASSERT_EQ(access_.ReadSecretValue(5, "Save1", kFieldKeySave1, read), 0);
  EXPECT_EQ(std::memcmp(read, clear, kSecretBlockSize), 0);
}

TEST_F(RegistryAccessTest, SecretsOfAnyOtherSizeCountAsMissing) {
  // The sizes sit just below, just above and far below the 128-byte block. The 0xCC at both ends
  // shows that nothing was copied.
  for (size_t size : {127u, 129u, 0u}) {
    Store(5, "Save2", RegType::kBinary, std::vector<uint8_t>(size, 0x41));
    uint8_t field[kSecretBlockSize];
    std::memset(field, 0xCC, sizeof field);
    EXPECT_EQ(access_.ReadSecretValue(5, "Save2", kFieldKeySave2, field), 1) << size;
    EXPECT_EQ(field[0], 0xCC);
    EXPECT_EQ(field[127], 0xCC);
  }
}

TEST_F(RegistryAccessTest, WritesIntoMissingKeysFail) {
  uint8_t block[kSecretBlockSize] = {};
  // Index 7 has no key, and writes do not create one, as the KeyExists check confirms. Index 42 is
  // out of range.
  EXPECT_EQ(access_.WriteRecordDword(7, "TxPower", 1), 1);
  EXPECT_EQ(access_.WriteRecordText(7, "SSID", "x", 1), 1);
  EXPECT_EQ(access_.WriteSecretValue(7, "Save1", block, kFieldKeySave1), 1);
  EXPECT_EQ(access_.WriteRecordDword(42, "TxPower", 1), 1);
  EXPECT_FALSE(registry_.KeyExists(*ConfigKeyPath(7)));
}

TEST_F(RegistryAccessTest, KeysAreDeletedOnlyWhenLeaves) {
  ASSERT_EQ(access_.CreateConfigKey(*ConfigKeyPath(5) + "\\Sub"), 0);
  // A key that still has a subkey is refused with 1 until the subkey is deleted.
  EXPECT_EQ(access_.DeleteConfigKey(*ConfigKeyPath(5)), 1);
  EXPECT_EQ(access_.DeleteConfigKey(*ConfigKeyPath(5) + "\\Sub"), 0);
  EXPECT_EQ(access_.DeleteConfigKey(*ConfigKeyPath(5)), 0);
  EXPECT_EQ(access_.FlushConfigs(), 0);
  EXPECT_FALSE(RegistryAccess::Is64BitSystem());
}

}  // namespace
}  // namespace zpk::store
