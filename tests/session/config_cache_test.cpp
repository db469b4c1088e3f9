/*
 * Tests the wifiManager configuration cache and adapter::RadioControl over the store fixture's
 * in-memory registry and fake driver. The cache reads the store when it is built and changes only
 * on ReloadConfigs. Its capability answers come from the driver's radio type and the chip set
 * passed at construction. The radio tests switch RadioOff and RadioOn against a fake clock and
 * check the time slept, the RadioState stored in GlobalConfig and the commands sent to the driver.
 */
#include "session/config_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "adapter/radio_control.h"
#include "store/store_fixture.h"

namespace zpk::session {

using store::ConfigIndex;
using store::GlobalConfig;
using store::kActiveConfigValue;
using store::kConfigsKey;
using store::kNumConfigsValue;
using store::ProfileRecord;
namespace {

class ConfigCacheTest : public zpk::testing::StoreFixture {
 protected:
  platform::FakeClock clock_;
  // Declared after clock_ because members are built in declaration order and the radio needs the
  // clock.
  adapter::RadioControl radio_{store_, globals_, driver_, clock_};
};

TEST_F(ConfigCacheTest, CacheIsStaleUntilReloaded) {
  Seed({"A"});
  wifiManager manager(store_, globals_, radio_, status_, 0);
  EXPECT_EQ(manager.profileCount(), 1u);
  ProfileRecord added = Profile("B");
  ASSERT_EQ(store_.AddProfile(&added), 0);
  // The cache still holds one profile, so index 2 reads back an empty record instead of "B".
  EXPECT_STREQ(manager.GetProfile(2).ConfigName, "");
  EXPECT_EQ(manager.ReloadConfigs(), 0);
  EXPECT_STREQ(manager.GetProfile(2).ConfigName, "B");
  // Index 21 is beyond every slot, and the cache answers with an empty record rather than failing.
  EXPECT_STREQ(manager.GetProfile(21).ConfigName, "");

  // Without NumConfigs the reload sees zero profiles, yet index 2 still returns "B": the count
  // shrinks while the slots keep their old records.
  registry_.DeleteValue(kConfigsKey, kNumConfigsValue);
  manager.ReloadConfigs();
  EXPECT_EQ(manager.profileCount(), 0u);
  EXPECT_STREQ(manager.GetProfile(2).ConfigName, "B");
}

TEST_F(ConfigCacheTest, CapabilityTests) {
  struct Case {
    uint32_t radioType, chipSet;
    bool has5GHz, has80211n, supports80211n;
  };
  // Each row gives the radio type, the chip set, and then the expected answers for 5 GHz, 802.11n
  // hardware and 802.11n support. For example, type 1 alone has no 802.11n support, but with chip
  // set 5 it does.
  const Case cases[] = {
      {0, 0, false, false, false},  {1, 0, true, false, false},      {1, 5, true, false, true},
      {3, 0, true, true, true},     {0x100, 0, false, false, false}, {0x102, 0, false, true, true},
      {0x103, 0, true, true, true}, {0x101, 5, true, false, false},
  };
  for (const Case& c : cases) {
    driver_.status.radioType = c.radioType;
    wifiManager manager(store_, globals_, radio_, status_, c.chipSet);
    EXPECT_EQ(manager.Supports5GHz(), c.has5GHz) << c.radioType;
    EXPECT_EQ(manager.Has80211n(), c.has80211n) << c.radioType;
    EXPECT_EQ(manager.Supports80211n(), c.supports80211n) << c.radioType << " " << c.chipSet;
  }
}

TEST_F(ConfigCacheTest, ToggleSwitchesOffWhenLiveStateIsOnEvenIfRefused) {
  Seed({"A"});
  // At service level 2 with the live radio state on, IsRadioEnabled reports on, so the toggle
  // switches towards off. Afterwards the cached GlobalConfig copy holds RadioState 0.
  driver_.serviceLevel = 2;
  driver_.radioState = 1;
  wifiManager manager(store_, globals_, radio_, status_, 0);
  EXPECT_TRUE(manager.IsRadioEnabled());
  EXPECT_EQ(manager.ToggleRadio(), 1);
  const GlobalConfig copy = manager.globalCopy();
  EXPECT_EQ(uint32_t{copy.RadioState}, 0u);
  // Kept for the whole run: never with the stored administrator password in it.
  EXPECT_TRUE(std::all_of(std::begin(copy.adminPWD), std::end(copy.adminPWD),
                          [](auto byte) { return byte == 0; }));
  // Exactly one radio-control command is sent, with 0 at byte 8 of its buffer.
  auto radio = driver_.SetCommands(adapter::kCmdRadioControl);
  ASSERT_EQ(radio.size(), 1u);
  EXPECT_EQ(radio[0].buffer[8], 0);
}

class RadioControlTest : public zpk::testing::StoreFixture {
 protected:
  // Reads the global record from the store on each call, not from a cache.
  uint32_t StoredRadioState() {
    GlobalConfig global;
    globals_.ReadGlobalConfig(&global);
    return global.RadioState;
  }
  platform::FakeClock clock_;
  adapter::RadioControl radio_{store_, globals_, driver_, clock_};
};

TEST_F(RadioControlTest, OffWaitsAndLeavesTheActiveConfiguration) {
  Seed({"A"});
  EXPECT_EQ(radio_.RadioOff(), 1);
  // Switching off sleeps 3000 ms on the fake clock, stores RadioState 0 and sends no
  // settings-changed command.
  EXPECT_EQ(clock_.slept(), std::chrono::milliseconds(3000));
  EXPECT_EQ(StoredRadioState(), 0u);
  EXPECT_TRUE(driver_.SetCommands(adapter::kCmdSettingsChanged).empty());
}

TEST_F(RadioControlTest, RefusedSwitchReturnsAtOnceButStoresTheState) {
  Seed({"A"});
  // With no driver present, both switches return 0 at once without sleeping. The last state
  // requested, on, is still stored.
  driver_.present = false;
  EXPECT_EQ(radio_.RadioOff(), 0);
  EXPECT_EQ(radio_.RadioOn(), 0);
  EXPECT_EQ(clock_.slept(), std::chrono::milliseconds(0));
  EXPECT_EQ(StoredRadioState(), 1u);
  EXPECT_TRUE(driver_.SetCommands(adapter::kCmdSettingsChanged).empty());
}

TEST_F(RadioControlTest, SwitchWhoseStateCannotBeStoredIsNotMade) {
  Seed({"A"});
  auto before = Snapshot();
  // While every registry write fails, neither switch reaches the driver and the tree stays
  // unchanged, so the stored state and the radio never disagree.
  registry_.SetWritesFail(true);
  EXPECT_EQ(radio_.RadioOff(), 0);
  EXPECT_EQ(radio_.RadioOn(), 0);
  registry_.SetWritesFail(false);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(driver_.sent.empty());
}

TEST_F(RadioControlTest, OnActivatesTheConfigurationInForceAgain) {
  // ActiveConfig 0 is in force. Switching on sends one settings-changed command of 639 bytes with
  // 0 at byte 8, and ActiveConfig stays 0.
  Seed({"A", "B"}, 0);
  EXPECT_EQ(radio_.RadioOn(), 1);
  auto changed = driver_.SetCommands(adapter::kCmdSettingsChanged);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].buffer[8], 0);
  EXPECT_EQ(changed[0].buffer.size(), 639u);
  EXPECT_EQ(ConfigsDword(kActiveConfigValue), 0u);
}

}  // namespace
}  // namespace zpk::session
