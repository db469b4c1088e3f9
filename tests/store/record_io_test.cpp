/*
 * Tests the record readers and writers over an in-memory registry: each test writes a record
 * through RegistryAccess, then reads it back or looks at the registry values directly. Profiles
 * round-trip byte for byte, and a profile write leaves only the fields' own values under its key.
 * A global write leaves other values alone, and a write that fails part-way still reads as the old
 * record. Narrow numeric fields and unterminated names are cut on the way through. The calls
 * return 0 on success and 1 on failure or missing data.
 */
#include "store/record_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/memory_registry.h"
#include "store/record_fields.h"

namespace zpk::store {
namespace {

// Puts nonzero bytes in every text and numeric field and at both ends of the secret blocks
// (Save3[0], Save4[127]), so memcmp shows a dropped or shifted byte. Save1 starts with the nine
// bytes 05 00 00 00 followed by alice, and the rest of each block stays zero.
ProfileRecord SampleProfile(const char* name) {
  ProfileRecord record{};
  std::strcpy(record.ConfigName, name);
  std::strcpy(record.SSID, "Office");
  std::strcpy(record.ClientName, "laptop");
  record.TxPower = 50;
  record.EAPType = 3;
  record.WEPType = 6;
  record.BitRate = 108;
  record.RadioMode = 10;
  std::memcpy(record.Save1, "\x05\0\0\0alice", 9);
  record.Save3[0] = 0xEE;
  record.Save4[127] = 0x7F;
  return record;
}

class RecordIoTest : public testing::Test {
 protected:
  platform::MemoryRegistry registry_;
  // Declared after registry_ so the registry is built before the access object that wraps it.
  RegistryAccess access_{registry_};
};

TEST_F(RecordIoTest, ProfileRoundTripsByteForByte) {
  ProfileRecord written = SampleProfile("Office");
  ASSERT_EQ(WriteProfileValues(access_, 3, written), 0);
  ProfileRecord read{};
  ASSERT_EQ(ReadProfileValues(access_, 3, &read), 0);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
  // Index 4 was never written, so its key is missing and the read reports 1.
  EXPECT_EQ(ReadProfileValues(access_, 4, &read), 1);
}

TEST_F(RecordIoTest, ProfileWriteRemovesValuesItDoesNotWrite) {
  std::string key = *ConfigKeyPath(5);
  ASSERT_EQ(access_.CreateConfigKey(key), 0);
  ASSERT_EQ(access_.WriteDwordValue(key, "AddedByHand", 1), 0);
  // A name that differs from the SSID field only in case must not survive the write next to the
  // field's own value.
  ASSERT_EQ(access_.WriteTextValue(key, "ssid", "spelt by hand"), 0);
  ASSERT_EQ(WriteProfileValues(access_, 5, SampleProfile("P")), 0);
  std::vector<platform::RegValue> values;
  ASSERT_EQ(registry_.EnumValues(key, &values), platform::RegStatus::kOk);
  // The count check together with the name check below means every stored value is a field, with
  // nothing hand-added left over.
  EXPECT_EQ(values.size(), kProfileFields.size());
  for (const platform::RegValue& value : values) {
    EXPECT_TRUE(std::any_of(kProfileFields.begin(), kProfileFields.end(),
                            [&](const RecordField& field) { return field.name == value.name; }))
        << value.name;  // stored under the field's own spelling, as a new key would have it
  }
  uint32_t value;
  // The write dropped AddedByHand, so reading it fails with 1.
  EXPECT_EQ(access_.ReadDwordValue(key, "AddedByHand", &value), 1);
}

TEST_F(RecordIoTest, FailedProfileWriteLeavesTheOldRecord) {
  ProfileRecord old = SampleProfile("Old");
  ASSERT_EQ(WriteProfileValues(access_, 2, old), 0);
  // The key exists, so the writes are the 14 values.
  for (int failAt = 0; failAt < static_cast<int>(kProfileFields.size()); ++failAt) {
    // With failure injection lifted by -1, the old record is written again, so each pass starts
    // from the same state.
    registry_.FailWriteAfter(-1);
    ASSERT_EQ(WriteProfileValues(access_, 2, old), 0);
    // failAt runs over every write position in turn, so each of the writes is made to fail once.
    registry_.FailWriteAfter(failAt);
    EXPECT_EQ(WriteProfileValues(access_, 2, SampleProfile("New")), 1) << failAt;
    ProfileRecord read{};
    ASSERT_EQ(ReadProfileValues(access_, 2, &read), 0);
    // Whichever write failed, the read must match the old record exactly, so no new value leaks
    // through.
    EXPECT_EQ(std::memcmp(&read, &old, sizeof read), 0) << failAt;
  }
}

TEST_F(RecordIoTest, GlobalRoundTripsAndCutsNarrowFields) {
  GlobalConfig written{};
  for (const auto& entry : kGlobalNumericFields) {
    SetNumber(&written, entry.field, entry.defaultValue);
  }
  std::strcpy(written.certPath, "C:\\Program Files\\Pelvar\\Certs");
  // Sets bytes at offset 0 and offsets 4 to 9 of the password block, so the round trip covers it
  // too.
  written.adminPWD[0] = 6;
  std::memcpy(written.adminPWD + 4, "VIDOVU", 6);
  ASSERT_EQ(WriteGlobalValues(access_, written), 0);
  GlobalConfig read{};
  ASSERT_EQ(ReadGlobalValues(access_, &read), 0);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);

  std::string key = *ConfigKeyPath(kGlobalIndex);
  // 260 is 0x104, and cutting it to the 8-bit field keeps 0x04, which is 4.
  ASSERT_EQ(access_.WriteDwordValue(key, "BeaconMissTimeout", 260), 0);
  // 0x12345 cut to the 16-bit field keeps 0x2345.
  ASSERT_EQ(access_.WriteDwordValue(key, "RoamPeriodms", 0x12345), 0);
  ASSERT_EQ(ReadGlobalValues(access_, &read), 0);
  EXPECT_EQ(uint8_t{read.BeaconMissTimeout},
            4);  // copies: packed fields must not bind to references
  EXPECT_EQ(uint16_t{read.RoamPeriodms}, 0x2345);
}

// Unlike a profile write, the global write does not remove values it does not own.
TEST_F(RecordIoTest, GlobalWriteLeavesOtherValuesOfTheKeyAlone) {
  std::string key = *ConfigKeyPath(kGlobalIndex);
  ASSERT_EQ(access_.CreateConfigKey(key), 0);
  ASSERT_EQ(access_.WriteDwordValue(key, "RadioChipSet", 9), 0);
  ASSERT_EQ(WriteGlobalValues(access_, GlobalConfig{}), 0);
  uint32_t value = 0;
  ASSERT_EQ(access_.ReadDwordValue(key, "RadioChipSet", &value), 0);
  EXPECT_EQ(value, 9u);
}

TEST_F(RecordIoTest, ThirdPartyRoundTrips) {
  ThirdPartyConfig written{};
  std::strcpy(written.ClientName, "other");
  written.PowerSave = 1;
  written.TxPower = 20;
  written.BitRate = 22;
  written.RadioMode = 5;
  ASSERT_EQ(WriteThirdPartyValues(access_, written), 0);
  ThirdPartyConfig read{};
  ASSERT_EQ(ReadThirdPartyValues(access_, &read), 0);
  EXPECT_STREQ(read.ClientName, "other");
  EXPECT_EQ(read.PowerSave, 1u);
  EXPECT_EQ(read.TxPower, 20u);
  EXPECT_EQ(read.BitRate, 22u);
  EXPECT_EQ(read.RadioMode, 5u);
}

TEST_F(RecordIoTest, UnterminatedNameIsStoredCutToItsWidth) {
  ProfileRecord record = SampleProfile("x");
  // Fills ConfigName to its full width with no terminator, and the read-back text is exactly 32 N
  // characters, so the stored value ends at the field's width.
  std::memset(record.ConfigName, 'N', sizeof record.ConfigName);
  ASSERT_EQ(WriteProfileValues(access_, 1, record), 0);
  ProfileRecord read{};
  ASSERT_EQ(ReadProfileValues(access_, 1, &read), 0);
  EXPECT_EQ(std::string(read.ConfigName), std::string(32, 'N'));
}

}  // namespace
}  // namespace zpk::store
