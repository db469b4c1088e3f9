/*
 * Exercises ConfigStore over StoreFixture's in-memory registry. It covers the static checks
 * CheckEncryptionPair and ValidateProfile, name-to-index lookup, and the write paths AddProfile,
 * CommitProfile, UpdateProfile, DeleteProfile, ActivateConfig and BootstrapConfigStore. Profiles
 * sit at indices 1 to 20 beside a count and an active index, index 0 stands for ThirdPartyConfig,
 * and the global record's auto-profile mask uses bit n for profile n. Each write path is checked
 * for what it stores and what the driver double receives. Registry writes are also failed one by
 * one to check that a failing call leaves the tree as it found it.
 */
#include "store/config_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/registry_tree.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/record_io.h"
#include "store/store_fixture.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::store {
namespace {

using testing::StoreFixture;

class ConfigStoreTest : public StoreFixture {};

TEST(CheckEncryptionPair, AnswersByClass) {
  struct Case {
    uint32_t wep, eap;
    int expected;
  };
  // WEP type 5 passes with EAP 0 but not 3, while 4 needs an EAP type. 16 takes 8 but neither 3
  // nor 0. When both values are out of range, as in 0xFFFFFFFF/9, the EAP error is the one
  // reported.
  const Case cases[] = {
      {0, 0, kResultDone},
      {5, 0, kResultDone},
      {15, 0, kResultDone},
      {5, 3, kResultBadArgument},
      {4, 3, kResultDone},
      {14, 1, kResultDone},
      {4, 0, kResultBadArgument},
      {16, 8, kResultDone},
      {16, 3, kResultBadArgument},
      {16, 0, kResultBadArgument},
      {0, 9, kResultWrongEapType},
      {17, 0, kResultWrongWepType},
      {0xFFFFFFFF, 9, kResultWrongEapType},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigStore::CheckEncryptionPair(c.wep, c.eap), c.expected) << c.wep << "/" << c.eap;
  }
}

TEST_F(ConfigStoreTest, ValidateProfileRefusesEveryBadField) {
  struct Case {
    const char* what;
    void (*edit)(ProfileRecord*);
    bool valid;
  };
  const Case cases[] = {
      {"plain", [](ProfileRecord*) {}, true},
      {"32-character name", [](ProfileRecord* r) { std::memset(r->ConfigName, 'n', 32); }, true},
      {"unterminated name", [](ProfileRecord* r) { std::memset(r->ConfigName, 'n', 33); }, false},
      {"empty name", [](ProfileRecord* r) { r->ConfigName[0] = 0; }, false},
      {"reserved name", [](ProfileRecord* r) { std::strcpy(r->ConfigName, "ThirdPartyConfig"); },
       false},
      {"unterminated SSID", [](ProfileRecord* r) { std::memset(r->SSID, 's', 33); }, false},
      {"unterminated client", [](ProfileRecord* r) { std::memset(r->ClientName, 'c', 17); }, false},
      {"TxPower 2", [](ProfileRecord* r) { r->TxPower = 2; }, false},
      {"TxPower 50", [](ProfileRecord* r) { r->TxPower = 50; }, true},
      {"AuthType 3", [](ProfileRecord* r) { r->AuthType = 3; }, false},
      {"PowerSave -1", [](ProfileRecord* r) { r->PowerSave = 0xFFFFFFFF; }, false},
      {"BitRate 13", [](ProfileRecord* r) { r->BitRate = 13; }, false},
      {"BitRate 108", [](ProfileRecord* r) { r->BitRate = 108; }, true},
      {"RadioMode 13", [](ProfileRecord* r) { r->RadioMode = 13; }, false},
      {"ad hoc WEP", [](ProfileRecord* r) { r->RadioMode = 7, r->WEPType = 1; }, true},
      {"ad hoc WPA2", [](ProfileRecord* r) { r->RadioMode = 7, r->WEPType = 5; }, false},
      {"WAPI certificate", [](ProfileRecord* r) { r->WEPType = 16, r->EAPType = 8; }, true},
      {"EAP with PSK", [](ProfileRecord* r) { r->WEPType = 5, r->EAPType = 3; }, false},
      {"unterminated user name in use",
       [](ProfileRecord* r) {
         r->WEPType = 6, r->EAPType = 3;
         r->Save1[0] = 1;
         std::memset(r->Save1 + 4, 'u', 65);
       },
       false},
      {"unterminated user name of a block marked unused",
       [](ProfileRecord* r) {
         r->WEPType = 6, r->EAPType = 3;
         r->Save1[0] = 1;
         std::memset(r->Save1 + 4, 'u', 65);
         // 0xFF in bytes 124 to 127 of Save1 marks the block unused, so its unterminated user name
         // is not looked at.
         std::memset(r->Save1 + 124, 0xFF, 4);
       },
       true},
      {"unterminated passphrase",
       [](ProfileRecord* r) {
         r->WEPType = 3;
         r->Save3[0] = 1;
         std::memset(r->Save3 + 4, 'p', 65);
       },
       false},
      {"two transmit keys",
       [](ProfileRecord* r) {
         r->WEPType = 1;
         r->Save4[0] = 1;
         r->Save4[4 + 1] = 1;   // key 1 transmit
         r->Save4[24 + 1] = 1;  // key 2 transmit
       },
       false},
      {"one transmit key",
       [](ProfileRecord* r) {
         r->WEPType = 1;
         r->Save4[0] = 1;
         r->Save4[4] = 1;
         r->Save4[4 + 1] = 1;
       },
       true},
      {"key entries shifted past the block",
       [](ProfileRecord* r) {
         r->WEPType = 1;
         r->Save4[0] = 1;
         uint32_t shift = 0x7FFFFFF0;
         // A huge shift at offset 124 of Save4 moves the key entries beyond the block, and the
         // record is refused rather than read past its end.
         std::memcpy(r->Save4 + 124, &shift, 4);
       },
       false},
  };
  // Each case edits a fresh Office profile. The memcmp shows ValidateProfile only inspects the
  // record and never changes it, even when it rejects it.
  for (const Case& c : cases) {
    ProfileRecord record = Profile("Office");
    c.edit(&record);
    ProfileRecord before = record;
    EXPECT_EQ(ConfigStore::ValidateProfile(&record), c.valid) << c.what;
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << c.what;
  }
  EXPECT_FALSE(ConfigStore::ValidateProfile(nullptr));
}

TEST_F(ConfigStoreTest, GetConfigIndexResolvesNames) {
  Seed({"Home", "Office"});
  char unterminated[40];
  std::memset(unterminated, 'x', sizeof unterminated);
  struct Case {
    const char* name;
    ConfigIndex expected;
  };
  // Lookup is exact and case-sensitive. Unknown names and GlobalConfig give -1, and
  // ThirdPartyConfig gives 0. An empty name, null or 40 bytes with no terminator give -2.
  const Case cases[] = {
      {"Home", 1}, {"Office", 2},        {"office", -1},
      {"Lab", -1}, {"GlobalConfig", -1}, {"ThirdPartyConfig", 0},
      {"", -2},    {nullptr, -2},        {unterminated, -2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(store_.GetConfigIndex(c.name), c.expected) << (c.name ? c.name : "null");
  registry_.DeleteValue(kConfigsKey, kNumConfigsValue);
  // Without the count value no profile can be found, and even Home gives -1.
  EXPECT_EQ(store_.GetConfigIndex("Home"), -1);
  EXPECT_EQ(store_.GetConfigIndex(""), -1);  // the count is read before the name is looked at
}

TEST_F(ConfigStoreTest, ActiveConfigAndCount) {
  ConfigIndex index = 7;
  char name[kNameWidth] = "x";
  // On an empty store the active config falls back to index 0, ThirdPartyConfig. GetProfileCount
  // returns 1 there and leaves count untouched at 99.
  EXPECT_EQ(store_.GetActiveConfig(&index, name), 0);
  EXPECT_EQ(index, 0);
  EXPECT_STREQ(name, "ThirdPartyConfig");
  uint32_t count = 99;
  EXPECT_EQ(store_.GetProfileCount(&count), 1);
  EXPECT_EQ(count, 99u);

  Seed({"Home", "Office"}, 2);
  EXPECT_EQ(store_.GetActiveConfig(&index, name), 0);
  EXPECT_EQ(index, 2);
  EXPECT_STREQ(name, "Office");
  EXPECT_EQ(store_.GetProfileCount(&count), 0);
  EXPECT_EQ(count, 2u);
}

TEST_F(ConfigStoreTest, ReadAllProfilesReadsTheCountedProfiles) {
  ProfileRecord records[kMaxProfiles];
  uint32_t count = 5;
  // With no profiles, count is overwritten with 0. A null array is refused with 1.
  EXPECT_EQ(store_.ReadAllProfiles(records, &count), 0);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(store_.ReadAllProfiles(nullptr, &count), 1);
  Seed({"A", "B", "C"});
  // A stored count of 25 is clamped to 20, the size of the caller's array.
  SetConfigsDword(kNumConfigsValue, 25);
  EXPECT_EQ(store_.ReadAllProfiles(records, &count), 0);
  EXPECT_EQ(count, 20u);
  EXPECT_STREQ(records[2].ConfigName, "C");
}

TEST_F(ConfigStoreTest, ReadAllProfilesGivesEmptyRecordsForMissingKeys) {
  Seed({"A", "B"});
  SetConfigsDword(kNumConfigsValue, 4);
  ASSERT_TRUE(registry_.DeleteKey(*ConfigKeyPath(1)) == platform::RegStatus::kOk);
  ProfileRecord records[kMaxProfiles];
  // Bit i of missing stands for records[i], which is profile i+1. Profile 1 was deleted and
  // profiles 3 and 4 never existed, giving 0b1101. The 0xAB fill shows those slots are zeroed and
  // not left as they were.
  std::memset(records, 0xAB, sizeof records);  // what a caller's array may hold before
  uint32_t count = 0;
  uint32_t missing = 0;
  ASSERT_EQ(store_.ReadAllProfiles(records, &count, &missing), 0);
  ASSERT_EQ(count, 4u);
  EXPECT_EQ(missing, 0b1101u);
  const ProfileRecord empty{};
  for (uint32_t i : {0u, 2u, 3u})
    EXPECT_EQ(std::memcmp(&records[i], &empty, sizeof empty), 0) << i;
  EXPECT_STREQ(records[1].ConfigName, "B");
}

TEST_F(ConfigStoreTest, AddProfileChecksNameAndRoom) {
  Seed({"Home"});
  // A name of spaces alone is refused like an empty one.
  ProfileRecord blank = Profile("   ");
  EXPECT_EQ(store_.AddProfile(&blank), kResultBadName);
  ProfileRecord global = Profile("GlobalConfig");
  EXPECT_EQ(store_.AddProfile(&global), kResultBadName);
  EXPECT_EQ(store_.CommitProfile("Home", &global), kResultBadName);
  ProfileRecord duplicate = Profile("Home");
  EXPECT_EQ(store_.AddProfile(&duplicate), kResultBadName);
  ProfileRecord invalid = Profile("Bad");
  invalid.TxPower = 3;
  EXPECT_EQ(store_.AddProfile(&invalid), kResultInvalidRecord);
  EXPECT_EQ(store_.AddProfile(nullptr), kResultInvalidRecord);

  // Profiles 2 to 20 fill the store. Profile 21 then fails as a registry failure, but a duplicate
  // still reports a bad name, so the name is checked before the room.
  for (int i = 2; i <= 20; ++i) {
    ProfileRecord record = Profile(("P" + std::to_string(i)).c_str());
    ASSERT_EQ(store_.AddProfile(&record), kResultDone) << i;
  }
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 20u);
  EXPECT_EQ(NameOf(20), "P20");
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 1u);  // adding never activates
  ProfileRecord extra = Profile("P21");
  EXPECT_EQ(store_.AddProfile(&extra), kResultRegistryFailure);
  EXPECT_EQ(store_.AddProfile(&duplicate), kResultBadName);
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 20u);
  // Adding writes the registry only; the driver receives nothing.
  EXPECT_TRUE(driver_.sent.empty());
}

TEST_F(ConfigStoreTest, AddProfileWithoutCountWritesProfileOne) {
  ProfileRecord record = Profile("First");
  // Without a count value the store starts at index 1 and writes a count of 1.
  EXPECT_EQ(store_.AddProfile(&record), kResultDone);
  EXPECT_EQ(NameOf(1), "First");
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 1u);
}

TEST_F(ConfigStoreTest, CommitProfileRenamesInPlaceAndRefusesTakenNames) {
  Seed({"A", "B", "C", "D", "E"});
  ProfileRecord record = Profile("E");
  // Renaming C to the taken name E is refused, and so is committing to an unknown name.
  EXPECT_EQ(store_.CommitProfile("C", &record), kResultBadName);
  EXPECT_EQ(store_.CommitProfile("Nope", &record), kResultBadName);
  EXPECT_EQ(store_.CommitProfile("C", nullptr), kResultInvalidRecord);
  record = Profile("Renamed");
  // The rename keeps index 3, and the old name no longer resolves.
  EXPECT_EQ(store_.CommitProfile("C", &record), kResultDone);
  EXPECT_EQ(NameOf(3), "Renamed");
  EXPECT_EQ(store_.GetConfigIndex("C"), -1);
  record.TxPower = 7;
  EXPECT_EQ(store_.CommitProfile("Renamed", &record), kResultInvalidRecord);
}

TEST_F(ConfigStoreTest, UpdateProfileEditsTheStoredRecord) {
  Seed({"A", "B", "C"}, 3);
  // A field stored by someone else is kept; the edit renames the active profile in place and
  // the driver is sent it.
  ProfileRecord other = Profile("C");
  std::strcpy(other.ClientName, "elsewhere");
  // ClientName is stored by a commit outside UpdateProfile. The edit starts from the stored
  // record, so that field survives.
  ASSERT_EQ(store_.CommitProfile("C", &other), kResultDone);
  driver_.sent.clear();
  EXPECT_EQ(store_.UpdateProfile("C",
                                 [](ProfileRecord& r) {
                                   std::strcpy(r.ConfigName, "Renamed");
                                   std::strcpy(r.SSID, "edited");
                                 }),
            kResultDone);
  ProfileRecord stored{};
  store_.ReadProfile(3, &stored);
  EXPECT_STREQ(stored.ConfigName, "Renamed");
  EXPECT_STREQ(stored.SSID, "edited");
  EXPECT_STREQ(stored.ClientName, "elsewhere");
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  // Byte 8 of the SettingsChanged buffer holds the index, 3 here.
  EXPECT_EQ(changed[0].buffer[8], 3);

  // An unknown name never reaches the edit; a taken name or an invalid result stores nothing.
  bool edited = false;
  // After the rename C is unknown, so the edit function is never called.
  EXPECT_EQ(store_.UpdateProfile("C", [&](ProfileRecord&) { edited = true; }), kResultBadName);
  EXPECT_FALSE(edited);
  auto before = Snapshot();
  EXPECT_EQ(
      store_.UpdateProfile("Renamed", [](ProfileRecord& r) { std::strcpy(r.ConfigName, "A"); }),
      kResultBadName);
  EXPECT_EQ(store_.UpdateProfile("Renamed", [](ProfileRecord& r) { r.TxPower = 7; }),
            kResultInvalidRecord);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ConfigStoreTest, CommitProfileTellsTheDriver) {
  Seed({"A", "B", "C"}, 2);
  // The active profile is activated again.
  ProfileRecord record = Profile("B");
  record.TxPower = 20;
  // Committing the active profile B (index 2) sends it to the driver again.
  ASSERT_EQ(store_.CommitProfile("B", &record), kResultDone);
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].buffer[8], 2);

  // Another profile on the auto-profile list: the auto-profile event.
  GlobalConfig global;
  globals_.ReadGlobalConfig(&global);
  // 0b1001 sets bits 0 and 3. Committing C (bit 3) signals the auto-profile event once, and
  // committing A (bit 1 clear) adds no signal.
  global.autoProfile = 0b1001;
  ASSERT_EQ(globals_.WriteGlobalConfig(global), 0);
  record = Profile("C");
  ASSERT_EQ(store_.CommitProfile("C", &record), kResultDone);
  EXPECT_EQ(driver_.autoProfileSignals, 1);
  record = Profile("A");
  ASSERT_EQ(store_.CommitProfile("A", &record), kResultDone);
  EXPECT_EQ(driver_.autoProfileSignals, 1);

  // Radio disabled from outside: nothing.
  driver_.status.cardState = adapter::kCardRadioDisabled;
  driver_.sent.clear();
  record = Profile("B");
  ASSERT_EQ(store_.CommitProfile("B", &record), kResultDone);
  EXPECT_TRUE(driver_.SetCommands(adapter::kCmdSettingsChanged).empty());
}

TEST_F(ConfigStoreTest, CommitProfileWithSilentMarkerStoresClearedMarkerAndSendsNothing) {
  Seed({"A"});
  ProfileRecord record = Profile("A");
  // A 2 at Save1[75] asks for a silent commit. The stored copy has the byte cleared and nothing
  // goes to the driver.
  record.Save1[75] = 2;
  ASSERT_EQ(store_.CommitProfile("A", &record), kResultDone);
  ProfileRecord stored{};
  store_.ReadProfile(1, &stored);
  EXPECT_EQ(stored.Save1[75], 0);
  EXPECT_TRUE(driver_.sent.empty());
}

TEST_F(ConfigStoreTest, DeleteRenumbersActiveAndAutoProfile) {
  Seed({"A", "B", "C", "D"}, 4);
  GlobalConfig global;
  globals_.ReadGlobalConfig(&global);
  // Deleting B (profile 2) drops bit 2 and moves bits 3 and 4 down one. Bit 0 stays, so 0b11101
  // becomes 0b1101. The active index 4 becomes 3 in the same way.
  global.autoProfile = 0b11101;
  ASSERT_EQ(globals_.WriteGlobalConfig(global), 0);
  driver_.serviceLevel = 2;

  ASSERT_EQ(store_.DeleteProfile("B"), kResultDone);
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 3u);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 3u);
  EXPECT_EQ(NameOf(2), "C");
  EXPECT_EQ(NameOf(3), "D");
  EXPECT_FALSE(registry_.KeyExists(*ConfigKeyPath(4)));
  globals_.ReadGlobalConfig(&global);
  EXPECT_EQ(uint32_t{global.autoProfile}, 0b1101u);
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  // The driver is told through a global-sized SettingsChanged, not a profile one.
  EXPECT_EQ(changed[0].buffer.size(), adapter::kSettingsChangedGlobalSize);

  ASSERT_EQ(store_.DeleteProfile("D"), kResultRefused);  // active
  // C sits below the active D, so the active index moves from 3 to 2.
  ASSERT_EQ(store_.DeleteProfile("C"), kResultDone);     // below the active one
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 2u);
  EXPECT_EQ(store_.DeleteProfile("ThirdPartyConfig"), kResultBadName);
  EXPECT_EQ(store_.DeleteProfile(nullptr), kResultBadName);
}

TEST_F(ConfigStoreTest, DeleteRefusesTheOnlyProfile) {
  Seed({"A"}, 0);
  auto before = Snapshot();
  // Deleting the only profile is refused, and the snapshot shows nothing was written.
  EXPECT_EQ(store_.DeleteProfile("A"), kResultRefused);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ConfigStoreTest, DeleteThatFailsMidwayLeavesTheTreeAsItWas) {
  Seed({"A", "B", "C", "D", "E"}, 5);
  auto before = Snapshot();
  // Each pass arms the registry to fail at a write one step further along, and -1 disarms it.
  // Every pass must either finish or return a registry failure with the tree unchanged.
  for (int failAt = 0; failAt < 120; ++failAt) {
    registry_.FailWriteAfter(failAt);
    int result = store_.DeleteProfile("A");
    registry_.FailWriteAfter(-1);
    if (result == kResultDone)
      break;  // the failure hit a write whose failure does not matter, or none at all
    ASSERT_EQ(result, kResultRegistryFailure) << failAt;
    ASSERT_EQ(Snapshot(), before) << failAt;
  }
  EXPECT_EQ(NameOf(1), "B");
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 4u);
}

TEST_F(ConfigStoreTest, DeleteThatCannotCompleteChangesNothing) {
  // A stored global record out of range cannot take the renumbered auto-profile bits; a profile
  // above the deleted one that cannot be read cannot be moved down.
  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"global record out of range",
       [this] {
         // A Frag of 100 is out of range, so the global record cannot be rewritten with the
         // renumbered mask.
         ASSERT_EQ(access_.CreateConfigKey(*ConfigKeyPath(kGlobalIndex)), 0);
         ASSERT_EQ(access_.WriteRecordDword(kGlobalIndex, "Frag", 100), 0);
       }},
      {"next profile unreadable",
       [this] { ASSERT_TRUE(registry_.DeleteKey(*ConfigKeyPath(3)) == platform::RegStatus::kOk); }},
  };
  for (const auto& c : cases) {
    Seed({"A", "B", "C", "D"}, 4);
    c.damage();
    driver_.sent.clear();
    auto before = Snapshot();
    EXPECT_EQ(store_.DeleteProfile("A"), kResultRegistryFailure) << c.what;
    EXPECT_EQ(Snapshot(), before) << c.what;
    EXPECT_TRUE(driver_.sent.empty()) << c.what;
    // Deleting the whole SYSTEM tree clears the registry so the next case seeds from nothing.
    ASSERT_TRUE(DeleteKeyTree(registry_, "SYSTEM") == platform::RegStatus::kOk);
  }
}

TEST_F(ConfigStoreTest, ActivateSendsTheProfileAndMarksPowerCycles) {
  Seed({"A", "B", "C"}, 2);
  EXPECT_EQ(store_.ActivateConfig("C"), kResultDone);
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  // 639 bytes is the profile-sized command: index 3 at offset 8, the record (starting with its
  // name) at offset 12.
  ASSERT_EQ(changed[0].buffer.size(), 639u);
  ConfigIndex sentIndex;
  std::memcpy(&sentIndex, changed[0].buffer.data() + 8, 4);
  EXPECT_EQ(sentIndex, 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(changed[0].buffer.data() + 12), "C");
  EXPECT_EQ(ConfigsDword(kPowerCycledValue), 0xDEADu);

  // Activating ThirdPartyConfig stores active 0 and a power-cycled value of 1, and reports that a
  // power cycle is needed.
  EXPECT_EQ(store_.ActivateConfig("ThirdPartyConfig"), kResultPowerCycle);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 0u);
  EXPECT_EQ(ConfigsDword(kPowerCycledValue), 1u);
  EXPECT_EQ(store_.ActivateConfig("Nope"), kResultBadName);

  driver_.present = false;
  // With the driver absent, activation still stores the new active index and succeeds.
  EXPECT_EQ(store_.ActivateConfig("A"), kResultDone);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 1u);
}

TEST_F(ConfigStoreTest, ReadProfileNormalisedRepairsRangesAndClasses) {
  Seed({"A"});
  std::string key = *ConfigKeyPath(1);
  struct Case {
    const char* value;
    uint32_t stored;
    const char* field;
    uint32_t expected;
  };
  const Case cases[] = {
      {"TxPower", 40, "TxPower", 40},     {"TxPower", 51, "TxPower", 0},
      {"BitRate", 13, "BitRate", 13},     {"BitRate", 14, "BitRate", 0},
      {"RadioMode", 13, "RadioMode", 10}, {"PowerSave", 3, "PowerSave", 2},
      {"AuthType", 3, "AuthType", 0},     {"WEPType", 17, "WEPType", 0},
  };
  // Each row stores one out-of-range value, reads the record back normalised, and rewrites a plain
  // profile so rows do not stack. 51 for TxPower and 14 for BitRate become 0, RadioMode 13 becomes
  // 10, and PowerSave 3 becomes 2.
  for (const Case& c : cases) {
    ASSERT_EQ(access_.WriteDwordValue(key, c.value, c.stored), 0);
    ProfileRecord record;
    EXPECT_EQ(store_.ReadProfileNormalised(1, &record), 0);
    EXPECT_EQ(GetNumber(&record, *FindProfileField(c.field)), c.expected) << c.value;
    store::ProfileRecord plain = Profile("A");
    ASSERT_EQ(store_.WriteProfile(1, &plain), 0);
  }
  ASSERT_EQ(access_.WriteDwordValue(key, "WEPType", 5), 0);
  ASSERT_EQ(access_.WriteDwordValue(key, "EAPType", 3), 0);
  ProfileRecord record;
  // Class repair: WEP 5 with an EAP type becomes 4, and WEP 6 with no EAP type becomes 0.
  store_.ReadProfileNormalised(1, &record);
  EXPECT_EQ(uint32_t{record.WEPType}, 4u);
  ASSERT_EQ(access_.WriteDwordValue(key, "WEPType", 6), 0);
  ASSERT_EQ(access_.WriteDwordValue(key, "EAPType", 0), 0);
  store_.ReadProfileNormalised(1, &record);
  EXPECT_EQ(uint32_t{record.WEPType}, 0u);
}

TEST_F(ConfigStoreTest, NewProfileDefaultsFollowChipSetRadioAndOverrides) {
  std::string global = *ConfigKeyPath(kGlobalIndex);
  ASSERT_EQ(access_.CreateConfigKey(global), 0);
  struct Case {
    bool driverPresent;
    int chipSet;  // -1: missing
    uint32_t radioType;
    int serviceLevel;
    uint32_t expected;
  };
  const Case cases[] = {
      {false, -1, 0, 1, 1},     // driver absent: the all-zero status reads as a BG radio
      {true, 4, 0x200, 1, 12},  // unknown radio type keeps the chip set's choice
      {true, 7, 0x200, 1, 10}, {true, 9, 0x200, 1, 5}, {true, -1, 0x200, 1, 5}, {true, 4, 3, 1, 10},
      {true, 4, 0x102, 1, 12}, {true, 4, 0x100, 1, 1}, {true, 4, 1, 1, 12},     {true, 4, 0, 2, 10},
  };
  for (const Case& c : cases) {
    // The chip set value is removed every pass and written back only when the row gives one, so a
    // missing value is really missing.
    registry_.DeleteValue(global, "RadioChipSet");
    if (c.chipSet >= 0)
      access_.WriteDwordValue(global, "RadioChipSet", static_cast<uint32_t>(c.chipSet));
    driver_.present = c.driverPresent;
    driver_.status.radioType = c.radioType;
    driver_.serviceLevel = c.serviceLevel;
    ProfileRecord record;
    // The 0xAB fill shows that RadioMode, PowerSave and the name are written, not left as they
    // were.
    std::memset(&record, 0xAB, sizeof record);
    EXPECT_EQ(store_.NewProfileDefaults(&record), 0);
    EXPECT_EQ(uint32_t{record.RadioMode}, c.expected) << c.chipSet << " " << c.radioType;
    EXPECT_EQ(uint32_t{record.PowerSave}, 2u);
    EXPECT_EQ(record.ConfigName[0], 0);
  }
  ProfileRecord overrides{};
  overrides.TxPower = 30;
  std::strcpy(overrides.SSID, "Corp");
  ASSERT_EQ(WriteProfileValues(access_, kDefaultSettingsIndex, overrides), 0);
  registry_.DeleteValue(*ConfigKeyPath(kDefaultSettingsIndex), "RadioMode");
  ProfileRecord record;
  // The driver state of the last table row, service level 2, still holds. RadioMode, with its
  // override deleted, therefore comes out 10 while TxPower and SSID take the stored overrides.
  store_.NewProfileDefaults(&record);
  EXPECT_EQ(uint32_t{record.TxPower}, 30u);
  EXPECT_STREQ(record.SSID, "Corp");
  EXPECT_EQ(uint32_t{record.RadioMode}, 10u);  // not overridden: the service level's choice
}

TEST_F(ConfigStoreTest, BootstrapCreatesTheDefaultProfile) {
  EXPECT_EQ(store_.BootstrapConfigStore(), kResultDone);
  EXPECT_EQ(NameOf(1), "Default");
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 1u);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 1u);
  ProfileRecord record{};
  store_.ReadProfile(1, &record);
  EXPECT_EQ(uint32_t{record.RadioMode}, 10u);
  EXPECT_EQ(uint32_t{record.PowerSave}, 2u);
  uint32_t installKey = 9;
  access_.ReadDwordValue(kParmsKey, kInstallKeyValue, &installKey);
  // Bootstrap leaves the install key at 0, besides creating the GlobalConfig and ThirdPartyConfig
  // keys.
  EXPECT_EQ(installKey, 0u);
  EXPECT_TRUE(registry_.KeyExists(*ConfigKeyPath(kGlobalIndex)));
  EXPECT_TRUE(registry_.KeyExists(*ConfigKeyPath(kThirdPartyIndex)));
}

TEST_F(ConfigStoreTest, BootstrapRepairsAHandEditedTree) {
  Seed({"A", "B", "C"});
  // Count 25 and active 22 are out of range. Bootstrap clamps the count to 20 and resets the
  // active index to 1.
  SetConfigsDword(kNumConfigsValue, 25);
  SetConfigsDword(kActiveConfigValue, 22);
  ASSERT_EQ(access_.WriteDwordValue(kParmsKey, kInstallKeyValue, 1), 0);
  std::string c2 = *ConfigKeyPath(2);
  ASSERT_EQ(access_.WriteDwordValue(c2, "WEPType", 5), 0);
  ASSERT_EQ(access_.WriteDwordValue(c2, "EAPType", 3), 0);
  const uint8_t shortSecret[10] = {1, 2, 3};
  // A 10-byte Save3 is too short; bootstrap pads it to kSecretBlockSize.
  ASSERT_EQ(registry_.SetValue(c2, "Save3", platform::RegType::kBinary, shortSecret),
            platform::RegStatus::kOk);
  std::string global = *ConfigKeyPath(kGlobalIndex);
  ASSERT_EQ(access_.CreateConfigKey(global), 0);
  ASSERT_EQ(access_.WriteDwordValue(global, "Frag", 100), 0);
  std::string thirdParty = *ConfigKeyPath(kThirdPartyIndex);
  ASSERT_EQ(access_.CreateConfigKey(thirdParty), 0);
  ASSERT_EQ(access_.WriteDwordValue(thirdParty, "RadioMode", 40), 0);
  ASSERT_EQ(access_.WriteDwordValue(thirdParty, "BitRate", 114), 0);

  EXPECT_EQ(store_.BootstrapConfigStore(), kResultDone);
  EXPECT_EQ(ConfigsDword(kNumConfigsValue), 20u);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 1u);
  ProfileRecord record{};
  store_.ReadProfile(2, &record);
  EXPECT_EQ(uint32_t{record.WEPType}, 4u);
  platform::RegValue save3;
  ASSERT_EQ(registry_.QueryValue(c2, "Save3", &save3), platform::RegStatus::kOk);
  EXPECT_EQ(save3.data.size(), kSecretBlockSize);
  GlobalConfig repaired;
  globals_.ReadGlobalConfig(&repaired);
  // Frag 100 is out of range and is replaced with 2346. The third-party RadioMode 40 becomes 10,
  // while BitRate 114 is kept.
  EXPECT_EQ(uint32_t{repaired.Frag}, 2346u);
  ThirdPartyConfig tp;
  globals_.ReadThirdPartyConfig(&tp);
  EXPECT_EQ(tp.RadioMode, 10u);
  EXPECT_EQ(tp.BitRate, 114u);
  EXPECT_TRUE(driver_.sent.empty());
}

TEST_F(ConfigStoreTest, BootstrapWithNothingToDoStops) {
  Seed({}, 0);
  ASSERT_EQ(access_.WriteDwordValue(kParmsKey, kInstallKeyValue, 0), 0);
  auto before = Snapshot();
  // With an empty store and the install key at 0, bootstrap writes nothing at all.
  EXPECT_EQ(store_.BootstrapConfigStore(), kResultDone);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ConfigStoreTest, BootstrapThatFailsLeavesTheTreeAsItWas) {
  Seed({"A", "B"});
  SetConfigsDword(kActiveConfigValue, 9);
  auto before = Snapshot();
  // Same failure sweep as for delete, over more writes. The run that completes must have repaired
  // the active index 9 to 1.
  for (int failAt = 0; failAt < 200; ++failAt) {
    registry_.FailWriteAfter(failAt);
    int result = store_.BootstrapConfigStore();
    registry_.FailWriteAfter(-1);
    if (result == kResultDone)
      break;
    ASSERT_EQ(result, kResultRegistryFailure) << failAt;
    ASSERT_EQ(Snapshot(), before) << failAt;
  }
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 1u);
}

TEST_F(ConfigStoreTest, WapiCertificateProfileCanBeStored) {
  ProfileRecord record = Profile("Wapi", kWepTypeWapiCert, kEapTypeWapiCert);
  CertificateReference ca{kCertSystemStore, {}, {}};
  // The profile's WAPI certificate credentials must be set first; with them the pair 16/8 passes
  // validation and the profile is added.
  ASSERT_EQ(SetWapiCertCredentials(&record, "user", nullptr, ca), kResultDone);
  EXPECT_EQ(store_.AddProfile(&record), kResultDone);
}

}  // namespace
}  // namespace zpk::store
