/*
 * Tests reading preferences from a registry, writing first-run defaults and checking a stored
 * section mask and order. Each fixture test writes DWORD values into a MemoryRegistry under
 * kPreferencesKey or its subkeys and reads them back through ReadPreferences. ValidSectionLayout
 * is tested on its own with a table of mask and order pairs. ButtonHeight is tested with a table
 * of stored values and the pixel heights expected.
 */
#include "app/preferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/memory_registry.h"

namespace zpk::app {
namespace {

// Each row pairs a mask and an order, either of which may be missing, with the layout the row
// expects. When both are missing the result is mask 1 with order {1, 2}. Any pair that is accepted
// is kept as given, and every rejected pair falls back to mask 3 with order {1, 2}.
TEST(SectionLayoutTest, InvalidPairsShowBothSectionsInTheDefaultOrder) {
  using Bytes = std::vector<uint8_t>;
  struct Case {
    std::optional<uint32_t> mask;
    std::optional<Bytes> order;
    uint32_t shownMask;
    std::array<uint8_t, 2> shownOrder;
  } cases[] = {
      {std::nullopt, std::nullopt, 1, {1, 2}},  // missing values: the defaults
      {1, Bytes{1, 2}, 1, {1, 2}},
      {3, Bytes{2, 1}, 3, {2, 1}},
      {2, Bytes{2, 1}, 2, {2, 1}},
      {3, std::nullopt, 3, {1, 2}},  // "Status" present, "StatusOrder" missing
      {2, Bytes{1, 2}, 3, {1, 2}},   // section 1 first but switched off
      {0, Bytes{1, 2}, 3, {1, 2}},
      {4, Bytes{1, 2}, 3, {1, 2}},
      {1, Bytes{1, 1}, 3, {1, 2}},  // not a permutation
      {1, Bytes{1, 3}, 3, {1, 2}},
      {1, Bytes{1}, 3, {1, 2}},  // too short: never read past its end
      {1, Bytes{}, 3, {1, 2}},
      {1, Bytes{1, 2, 3}, 3, {1, 2}},  // too long
  };
  // Rows are checked one by one with EXPECT, so a failing row does not stop the rest.
  for (const Case& c : cases) {
    SectionLayout layout = ValidSectionLayout({c.mask, c.order});
    // The streamed note prints the row's mask, or 99 when it is missing, so a failure can be
    // traced to its row.
    EXPECT_EQ(layout.mask, c.shownMask) << c.mask.value_or(99);
    EXPECT_EQ(layout.order, c.shownOrder) << c.mask.value_or(99);
  }
}

class PreferencesTest : public ::testing::Test {
 protected:
  // Writes value as a DWORD under the preferences key. When subkey is given, the value goes under
  // that key joined to it with a backslash. CreateKey runs first so SetValue has a key to write
  // into.
  void SetDword(std::string_view name, uint32_t value, std::string_view subkey = {}) {
    std::string key(kPreferencesKey);
    if (!subkey.empty())
      key.append("\\").append(subkey);
    registry_.CreateKey(key);
    uint8_t bytes[4];
    // Copies the four bytes of value in host byte order, which is what SetValue receives for a
    // kDword.
    std::memcpy(bytes, &value, 4);
    registry_.SetValue(key, name, platform::RegType::kDword, bytes);
  }
  platform::MemoryRegistry registry_;
};

// The first call is expected to write mask 1 and order {1, 2} for all three sections. The second
// call returns false because the values now exist.
TEST_F(PreferencesTest, FirstRunWritesTheSixSectionValues) {
  EXPECT_TRUE(WriteFirstRunPreferences(registry_));
  Preferences preferences = ReadPreferences(registry_);
  for (const SectionPreferences* sections :
       {&preferences.status, &preferences.config, &preferences.diag}) {
    EXPECT_EQ(sections->mask, 1u);
    EXPECT_EQ(sections->order, (std::vector<uint8_t>{1, 2}));
  }
  EXPECT_FALSE(WriteFirstRunPreferences(registry_));
}

// An existing Status value alone makes the first-run write return false. It also leaves
// StatusOrder and the other sections unset, and ValidSectionLayout then supplies the default order
// {1, 2}.
TEST_F(PreferencesTest, APresentStatusValueWritesNoDefaults) {
  SetDword(kStatusSectionsValue, 3);
  EXPECT_FALSE(WriteFirstRunPreferences(registry_));
  Preferences preferences = ReadPreferences(registry_);
  EXPECT_FALSE(preferences.status.order);
  EXPECT_FALSE(preferences.config.mask);
  EXPECT_EQ(ValidSectionLayout(preferences.status).order, (std::array<uint8_t, 2>{1, 2}));
}

// A string stored under a name that is read as a DWORD reads as missing. A neighbouring DWORD is
// still read normally.
TEST_F(PreferencesTest, AValueOfTheWrongTypeCountsAsMissing) {
  registry_.CreateKey(kPreferencesKey);
  const uint8_t text[] = {'3', 0, 0, 0};
  registry_.SetValue(kPreferencesKey, "screenWidth", platform::RegType::kSz, text);
  SetDword("fontHeight", 14);
  Preferences preferences = ReadPreferences(registry_);
  EXPECT_FALSE(preferences.screenWidth);
  EXPECT_EQ(preferences.fontHeight, 14u);
}

// Each page reads buttonHeight only from its own subkey. The Diags subkey is never written, so
// diagsButtonHeight stays missing even though its nested Utilities subkey has a value.
TEST_F(PreferencesTest, EachPageReadsTheButtonHeightOfItsOwnSubkey) {
  SetDword("buttonHeight", 999);  // the preferences key itself names no page
  SetDword("buttonHeight", 40, "Config");
  SetDword("buttonHeight", 28, "Diags\\Utilities");
  SetDword("buttonHeight", 50, "Config\\ManageProfiles");
  SetDword("buttonHeight", 62, "Config\\Globals");
  SetDword("buttonHeight", 33, "Config\\Profile");
  Preferences preferences = ReadPreferences(registry_);
  EXPECT_EQ(preferences.configButtonHeight, 40u);
  EXPECT_EQ(preferences.manageProfilesButtonHeight, 50u);
  EXPECT_EQ(preferences.globalsButtonHeight, 62u);
  EXPECT_EQ(preferences.profileButtonHeight, 33u);
  EXPECT_FALSE(preferences.diagsButtonHeight);
  EXPECT_EQ(preferences.utilitiesButtonHeight, 28u);
  struct Case {
    std::optional<uint32_t> stored;
    int pixels;
  };
  // Missing and zero both give 0 pixels, 36 is kept, and 0xFFFFFFFF is capped at 400.
  for (Case c : {Case{std::nullopt, 0}, Case{0, 0}, Case{36, 36}, Case{0xFFFFFFFF, 400}})
    EXPECT_EQ(ButtonHeight(c.stored), c.pixels);
}

}  // namespace
}  // namespace zpk::app
