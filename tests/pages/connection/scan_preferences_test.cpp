/*
 * Tests ReadScanPreferences, which gathers the scan list options, the refresh-button flag and the
 * scan interval from three registry keys, here in an in-memory registry. It also tests
 * ScanTimerMs. Without stored values the defaults are filter on, missed limit 5, hidden networks
 * off, no refresh button and a 5-second interval. A first read stores the refresh-button and
 * interval defaults but leaves ScanFilter unwritten.
 */
#include "pages/connection/scan_preferences.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/preferences.h"
#include "platform/memory_registry.h"

namespace zpk::connection {
namespace {

class ScanPreferencesTest : public ::testing::Test {
 protected:
  // Creates the three keys that the tests read and write.
  ScanPreferencesTest() {
    access_.CreateConfigKey(app::kPreferencesKey);
    access_.CreateConfigKey(kGlobalKey);
    access_.CreateConfigKey(kScanPreferencesKey);
  }
  uint32_t Stored(std::string_view key, std::string_view name) {
    // 0xDEAD is returned when the read leaves the value untouched, which shows that a value was
    // never written.
    uint32_t value = 0xDEAD;
    access_.ReadDwordValue(key, name, &value);
    return value;
  }

  const std::string_view kGlobalKey = store::ConfigKeyPathView(store::kGlobalIndex);
  platform::MemoryRegistry registry_;
  // Declared after registry_, so the registry it wraps exists first and is destroyed after it.
  store::RegistryAccess access_{registry_};
};

TEST_F(ScanPreferencesTest, DefaultsAndFirstUseWrites) {
  ScanPreferences preferences = ReadScanPreferences(access_);
  EXPECT_TRUE(preferences.list.filter);
  EXPECT_EQ(preferences.list.missedLimit, 5u);
  EXPECT_FALSE(preferences.list.showHidden);
  EXPECT_FALSE(preferences.refreshButton);
  EXPECT_EQ(preferences.intervalSeconds, 5u);
  EXPECT_EQ(Stored(app::kPreferencesKey, "WifiRefreshBtnEnable"), 0u);
  EXPECT_EQ(Stored(kGlobalKey, "scanInterval"), 5u);
  EXPECT_EQ(Stored(kScanPreferencesKey, "ScanFilter"), 0xDEADu) << "read, never written";
}

TEST_F(ScanPreferencesTest, StoredValuesWin) {
  access_.WriteDwordValue(kScanPreferencesKey, "ScanFilter", 0);
  access_.WriteDwordValue(kScanPreferencesKey, "ScanCount", 2);
  access_.WriteDwordValue(kScanPreferencesKey, "showNull", 1);
  access_.WriteDwordValue(app::kPreferencesKey, "WifiRefreshBtnEnable", 1);
  // A stored interval of 0 is kept rather than replaced by the default.
  access_.WriteDwordValue(kGlobalKey, "scanInterval", 0);
  ScanPreferences preferences = ReadScanPreferences(access_);
  EXPECT_FALSE(preferences.list.filter);
  EXPECT_EQ(preferences.list.missedLimit, 2u);
  EXPECT_TRUE(preferences.list.showHidden);
  EXPECT_TRUE(preferences.refreshButton);
  EXPECT_EQ(preferences.intervalSeconds, 0u);
}

// Seconds times 1000 is clamped to the int maximum. 2147483 seconds gives 2147483000, which fits.
// 2147484 seconds would give 2147484000, past 2147483647, so it clamps.
TEST(ScanTimerTest, IntervalNeverOverflows) {
  struct Case {
    uint32_t seconds;
    int ms;
  } cases[] = {
      {0, 0},
      {5, 5000},
      {2147483, 2147483000},
      {2147484, std::numeric_limits<int>::max()},
      {std::numeric_limits<uint32_t>::max(), std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScanTimerMs(c.seconds), c.ms) << c.seconds;
}

}  // namespace
}  // namespace zpk::connection
