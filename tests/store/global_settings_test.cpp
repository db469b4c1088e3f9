/*
 * Tests GlobalSettings against the StoreFixture's configuration store and FakeDriver. It covers
 * reading the global record with defaults, checking and repairing field ranges, and applying,
 * writing and updating the record. The third-party record goes through the same read, check,
 * commit and update cycle. The tests inspect the stored key values and the commands the driver
 * recorded. Refused or failing writes must leave both unchanged.
 */
#include "store/global_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "store/record_fields.h"
#include "store/store_fixture.h"
#include "store/store_results.h"

namespace zpk::store {
namespace {

class GlobalSettingsTest : public testing::StoreFixture {
 protected:
  // Dereferenced directly, so the fixture relies on ConfigKeyPath giving a path for kGlobalIndex.
  std::string globalKey_ = *ConfigKeyPath(kGlobalIndex);
};

TEST_F(GlobalSettingsTest, EmptyKeyReadsAsDefaultsWithCertPathFromInstallDir) {
  ASSERT_EQ(access_.CreateConfigKey(kParmsKey), 0);
  ASSERT_EQ(access_.WriteTextValue(kParmsKey, kInstallDirValue, "/opt/pelvar/"), 0);
  ASSERT_EQ(access_.CreateConfigKey(globalKey_), 0);
  GlobalConfig record;
  ASSERT_EQ(globals_.ReadGlobalConfig(&record), kResultDone);
  for (const auto& entry : kGlobalNumericFields)
    EXPECT_EQ(GetNumber(&record, entry.field), entry.defaultValue) << entry.field.name;
  // With no stored certPath, the install directory "/opt/pelvar/" plus "Certs" is used.
  EXPECT_STREQ(record.certPath, "/opt/pelvar/Certs");
  uint32_t length;
  // adminPWD starts with a 4-byte length, and the text follows from byte 4.
  std::memcpy(&length, record.adminPWD, 4);
  EXPECT_EQ(length, 6u);
  EXPECT_STREQ(reinterpret_cast<const char*>(record.adminPWD + 4), "VIDOVU");
  EXPECT_EQ(globals_.ReadGlobalConfig(nullptr), kResultInvalidRecord);

  ASSERT_EQ(access_.WriteTextValue(globalKey_, "certPath", ""), 0);
  ASSERT_EQ(access_.WriteTextValue(kParmsKey, kInstallDirValue, std::string(100, 'd').c_str()), 0);
  globals_.ReadGlobalConfig(&record);
  // An empty stored certPath falls back to the install directory. A 100-character directory is cut
  // to 64 characters.
  EXPECT_EQ(std::strlen(record.certPath), 64u);
  ASSERT_EQ(access_.WriteTextValue(globalKey_, "certPath", "/certs"), 0);
  globals_.ReadGlobalConfig(&record);
  EXPECT_STREQ(record.certPath, "/certs");
}

TEST_F(GlobalSettingsTest, DefaultPasswordIsAnInstallationSetting) {
  setenv("ZPK_DEFAULT_ADMIN_PASSWORD", "s3cret", 1);
  GlobalConfig record;
  globals_.ReadGlobalConfig(&record);
  // Removed right after the read so later tests see the default password again.
  unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");
  EXPECT_EQ(record.adminPWD[0], 6);
  EXPECT_STREQ(reinterpret_cast<const char*>(record.adminPWD + 4), "s3cret");
}

TEST_F(GlobalSettingsTest, CheckRepairsOrStops) {
  GlobalConfig record = DefaultGlobalConfig(access_);
  // The default record passes a check with no repair.
  EXPECT_TRUE(GlobalSettings::CheckGlobalConfig(&record, false, true));
  record.Frag = 100;
  record.PingPayload = 100;
  GlobalConfig stopped = record;
  // With both flags set, the check repairs Frag to 2346 and then stops with false, leaving
  // PingPayload at 100.
  EXPECT_FALSE(GlobalSettings::CheckGlobalConfig(&stopped, true, true));
  EXPECT_EQ(uint32_t{stopped.Frag}, 2346u);
  EXPECT_EQ(uint32_t{stopped.PingPayload}, 100u);  // the check ended at Frag
  // Without stopping, every bad field is repaired: PingPayload becomes 32, and the call returns
  // true.
  EXPECT_TRUE(GlobalSettings::CheckGlobalConfig(&record, true, false));
  EXPECT_EQ(uint32_t{record.Frag}, 2346u);
  EXPECT_EQ(uint32_t{record.PingPayload}, 32u);
  record.RoamPeriodms = 5;
  record.TxDiversity = 2;
  EXPECT_TRUE(GlobalSettings::CheckGlobalConfig(&record, true, false));
  // A RoamPeriodms of 5 becomes 5000 and a TxDiversity of 2 becomes 3.
  EXPECT_EQ(uint16_t{record.RoamPeriodms}, 5000);
  EXPECT_EQ(uint32_t{record.TxDiversity}, 3u);
}

TEST_F(GlobalSettingsTest, ApplyRefusesOutOfRangeAndWritesNothing) {
  GlobalConfig record = DefaultGlobalConfig(access_);
  record.Frag = 100;
  EXPECT_EQ(globals_.ApplyGlobalConfig(&record), kResultInvalidRecord);
  // A refused apply neither creates the global key nor sends any driver command.
  EXPECT_FALSE(registry_.KeyExists(globalKey_));
  EXPECT_TRUE(driver_.sent.empty());
  EXPECT_EQ(globals_.ApplyGlobalConfig(nullptr), kResultInvalidRecord);
}

TEST_F(GlobalSettingsTest, UpdateEditsTheStoredRecordInOneStep) {
  GlobalConfig stored;
  globals_.ReadGlobalConfig(&stored);
  stored.RadioState = 0;
  stored.autoProfile = 0x6;
  ASSERT_EQ(globals_.ApplyGlobalConfig(&stored), 0);
  size_t sentBefore = driver_.sent.size();

  // An update reads the stored record, changes only RoamTrigger, and writes it back. RadioState
  // and autoProfile keep their applied values, and exactly one driver command is sent.
  EXPECT_EQ(globals_.UpdateGlobalConfig([](GlobalConfig& g) { g.RoamTrigger = 80; }), 0);
  GlobalConfig after;
  globals_.ReadGlobalConfig(&after);
  EXPECT_EQ(+after.RoamTrigger, 80u);
  EXPECT_EQ(+after.RadioState, 0u);
  EXPECT_EQ(+after.autoProfile, 0x6u);
  EXPECT_EQ(driver_.sent.size(), sentBefore + 1);

  auto before = Snapshot();
  // An out-of-range edit returns 3 and a failing store write returns 1. Neither changes the stored
  // snapshot or sends a command.
  EXPECT_EQ(globals_.UpdateGlobalConfig([](GlobalConfig& g) { g.Frag = 100; }), 3);
  registry_.SetWritesFail(true);
  EXPECT_EQ(globals_.UpdateGlobalConfig([](GlobalConfig& g) { g.RoamTrigger = 60; }), 1);
  registry_.SetWritesFail(false);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(driver_.sent.size(), sentBefore + 1);
}

TEST_F(GlobalSettingsTest, ApplyClearsPasswordRemnantsAndTellsTheDriver) {
  GlobalConfig record = DefaultGlobalConfig(access_);
  std::memset(record.adminPWD + 4, 0, 120);
  std::memcpy(record.adminPWD + 4, "abcdEFGHIJ", 10);
  record.adminPWD[0] = 4;
  record.RegDomain = 7;
  ASSERT_EQ(globals_.ApplyGlobalConfig(&record), kResultDone);
  GlobalConfig stored;
  globals_.ReadGlobalConfig(&stored);
  // A length of 4 keeps "abcd" from "abcdEFGHIJ", and bytes 8 to 123 are zeroed.
  EXPECT_STREQ(reinterpret_cast<const char*>(stored.adminPWD + 4), "abcd");
  for (int i = 8; i < 124; ++i)
    ASSERT_EQ(stored.adminPWD[i], 0) << i;
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  // The settings-changed command carries index -1 at offset 8 and the record copied from offset
  // 12, so RegDomain sits at 12 plus its offset.
  ASSERT_EQ(changed[0].buffer.size(), 409u);
  int32_t index;
  std::memcpy(&index, changed[0].buffer.data() + 8, 4);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(changed[0].buffer[12 + offsetof(GlobalConfig, RegDomain)], 7);

  driver_.present = false;  // a silent driver does not make the apply fail
  EXPECT_EQ(globals_.ApplyGlobalConfig(&record), kResultDone);
}

TEST_F(GlobalSettingsTest, AutoProfileNeedsTheWlanServiceLevel) {
  GlobalConfig record = DefaultGlobalConfig(access_);
  record.autoProfile = 0x7;
  for (int level : {1, 2}) {
    driver_.serviceLevel = level;
    ASSERT_EQ(globals_.ApplyGlobalConfig(&record), kResultDone);
    GlobalConfig stored;
    globals_.ReadGlobalConfig(&stored);
    // At service level 1 the lowest autoProfile bit is dropped, so 0x7 is stored as 0x6; at level
    // 2 it is kept.
    EXPECT_EQ(uint32_t{stored.autoProfile}, level == 1 ? 0x6u : 0x7u);
  }
}

TEST_F(GlobalSettingsTest, LiveReadTakesTheDriversRadioStateAtLevelTwo) {
  GlobalConfig record = DefaultGlobalConfig(access_);
  record.RadioState = 1;
  ASSERT_EQ(globals_.WriteGlobalConfig(record), 0);
  driver_.radioState = 0;
  GlobalConfig live;
  EXPECT_EQ(globals_.ReadGlobalConfigLive(&live), 0);
  // Only at service level 2 does the live read take the driver's radio state. When the driver is
  // absent it returns 1 and keeps the stored value.
  EXPECT_EQ(uint32_t{live.RadioState}, 1u);  // level 1: the registry's value
  driver_.serviceLevel = 2;
  EXPECT_EQ(globals_.ReadGlobalConfigLive(&live), 0);
  EXPECT_EQ(uint32_t{live.RadioState}, 0u);
  driver_.present = false;
  EXPECT_EQ(globals_.ReadGlobalConfigLive(&live), 1);
  EXPECT_EQ(uint32_t{live.RadioState}, 1u);
}

TEST_F(GlobalSettingsTest, PolledIrqIsReadButNeverWritten) {
  ASSERT_EQ(access_.CreateConfigKey(globalKey_), 0);
  ASSERT_EQ(access_.WriteDwordValue(globalKey_, "polledIRQ", 1), 0);
  GlobalConfig record;
  globals_.ReadGlobalConfig(&record);
  EXPECT_EQ(uint32_t{record.polledIRQ}, 1u);
  record.polledIRQ = 0;
  // Writing the record leaves the stored polledIRQ at 1 even though the record holds 0.
  ASSERT_EQ(globals_.WriteGlobalConfig(record), 0);
  uint32_t stored = 0;
  access_.ReadDwordValue(globalKey_, "polledIRQ", &stored);
  EXPECT_EQ(stored, 1u);
}

TEST_F(GlobalSettingsTest, ThirdPartyReadCheckAndCommit) {
  ThirdPartyConfig record;
  ASSERT_EQ(globals_.ReadThirdPartyConfig(&record), kResultDone);
  EXPECT_EQ(record.PowerSave, 2u);
  EXPECT_EQ(record.RadioMode, 10u);
  EXPECT_EQ(globals_.ReadThirdPartyConfig(nullptr), kResultInvalidRecord);

  record.RadioMode = 7;
  EXPECT_TRUE(GlobalSettings::CheckThirdPartyConfig(&record, false, true));
  // The range check and the commit check use different sets: RadioMode 7 passes
  // CheckThirdPartyConfig but fails ValidateThirdPartyConfig, so the commit is refused.
  EXPECT_FALSE(GlobalSettings::ValidateThirdPartyConfig(&record));
  EXPECT_EQ(globals_.CommitThirdPartyConfig(&record), kResultInvalidRecord);
  EXPECT_EQ(globals_.CommitThirdPartyConfig(nullptr), kResultInvalidRecord);

  std::memset(record.ClientName, 'c', sizeof record.ClientName);
  record.TxPower = 3;
  record.BitRate = 114;
  record.RadioMode = 13;
  EXPECT_FALSE(GlobalSettings::CheckThirdPartyConfig(&record, false, true));
  // Repair gives an unterminated ClientName a terminator after 16 characters. TxPower 3 becomes 0
  // and RadioMode 13 becomes 10.
  EXPECT_TRUE(GlobalSettings::CheckThirdPartyConfig(&record, true, false));
  EXPECT_EQ(std::strlen(record.ClientName), 16u);
  EXPECT_EQ(record.TxPower, 0u);
  EXPECT_EQ(record.BitRate, 114u);  // in the normalisation set, not in the commit set
  EXPECT_EQ(record.RadioMode, 10u);
  EXPECT_FALSE(GlobalSettings::ValidateThirdPartyConfig(&record));
  record.BitRate = 108;
  EXPECT_EQ(globals_.CommitThirdPartyConfig(&record), kResultDone);
  ThirdPartyConfig stored;
  globals_.ReadThirdPartyConfig(&stored);
  // A committed record reads back byte-for-byte equal.
  EXPECT_EQ(std::memcmp(&stored, &record, sizeof stored), 0);
}

TEST_F(GlobalSettingsTest, UpdateThirdPartyConfigEditsTheStoredRecord) {
  ThirdPartyConfig record;
  globals_.ReadThirdPartyConfig(&record);
  record.BitRate = 108;
  ASSERT_EQ(globals_.CommitThirdPartyConfig(&record), kResultDone);
  // The update changes TxPower only, and the committed BitRate 108 stays.
  EXPECT_EQ(globals_.UpdateThirdPartyConfig([](ThirdPartyConfig& r) { r.TxPower = 20; }),
            kResultDone);
  ThirdPartyConfig stored;
  globals_.ReadThirdPartyConfig(&stored);
  EXPECT_EQ(+stored.TxPower, 20u);
  EXPECT_EQ(+stored.BitRate, 108u);

  // A refused record writes nothing.
  EXPECT_EQ(globals_.UpdateThirdPartyConfig([](ThirdPartyConfig& r) {
    r.TxPower = 50;
    r.RadioMode = 7;
  }),
            kResultInvalidRecord);
  // The refused update left both TxPower and RadioMode at their earlier values.
  globals_.ReadThirdPartyConfig(&stored);
  EXPECT_EQ(+stored.TxPower, 20u);
  EXPECT_EQ(+stored.RadioMode, 10u);
}

}  // namespace
}  // namespace zpk::store
