/*
 * Checks the lookups that turn stored numeric codes into display labels and back: encryption type
 * names and labels, each encryption code's class, and bit rate, transmit power and radio mode
 * labels. Each test pairs known codes with their expected text and probes codes past a table's
 * end, which give nothing.
 */
#include "store/value_codes.h"

#include <gtest/gtest.h>

namespace zpk::store {
namespace {

TEST(ValueCodesTest, WepTypeNamesGoThroughTheRowMap) {
  // Labels need not be unique: codes 4 and 7 both expect "WPA TKIP", and 6 and 10 both expect
  // "WPA2 AES".
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "None"},        {1, "WEP"},
      {2, "Auto WEP"},    {3, "WPA TKIP PSK"},
      {4, "WPA TKIP"},    {5, "WPA2 PSK"},
      {6, "WPA2 AES"},    {7, "WPA TKIP"},
      {8, "CKIP Manual"}, {9, "CKIP Auto"},
      {10, "WPA2 AES"},   {11, "WPA AES PSK"},
      {12, "WPA AES"},    {13, "WPA2 TKIP PSK"},
      {14, "WPA2 TKIP"},
  };
  for (const auto& [code, label] : cases)
    EXPECT_EQ(WepTypeName(code), label) << code;
  // Codes 15 and 16 have no name but do have a label, while 17 has neither.
  EXPECT_FALSE(WepTypeName(15));
  EXPECT_FALSE(WepTypeName(16));
  EXPECT_EQ(WepTypeLabel(15), "WAPI-PSK");
  EXPECT_EQ(WepTypeLabel(16), "WAPI-CERT");
  EXPECT_FALSE(WepTypeLabel(17));
}

TEST(ValueCodesTest, EveryEncryptionCodeHasExactlyOneClass) {
  for (uint32_t code = 0; code < kWepTypeCount; ++code) {
    // Two booleans that differ means exactly one of the two classes holds for each code.
    EXPECT_NE(IsPskClass(code), IsEapClass(code)) << code;
  }
  EXPECT_FALSE(IsPskClass(17));
  EXPECT_FALSE(IsEapClass(17));
}

TEST(ValueCodesTest, LabelsOfRatesPowersAndModes) {
  EXPECT_EQ(BitRateLabel(0), "Auto");
  EXPECT_EQ(BitRateLabel(11), "5.5 Mbps");
  EXPECT_EQ(BitRateLabel(13), "6.5 Mbps");
  EXPECT_EQ(BitRateLabel(108), "54 Mbps");
  EXPECT_EQ(TxPowerLabel(0), "Maximum");
  EXPECT_EQ(TxPowerLabel(30), "30mW");
  EXPECT_EQ(LabelOf(kRadioModeLabels, 10), "ABGN Rates Full");
  // The lookup by label ignores case, so the lower-case text still finds code 10.
  EXPECT_EQ(CodeOf(kRadioModeLabels, "abgn rates full"), 10u);
  EXPECT_FALSE(LabelOf(kRadioModeLabels, 13));
  // Rate 13 is in the profile-read set but not the legacy one, and 114 is only in the third-party
  // set.
  EXPECT_TRUE(InValueSet(kProfileReadBitRates, 13));
  EXPECT_FALSE(InValueSet(kLegacyBitRates, 13));
  EXPECT_TRUE(InValueSet(kThirdPartyBitRates, 114));
  EXPECT_FALSE(InValueSet(kProfileReadBitRates, 114));
}

}  // namespace
}  // namespace zpk::store
