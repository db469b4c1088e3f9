/*
 * Table tests for ClassifyElements. It walks information elements and updates a Security record's
 * securityType and eapRequired from RSN (id 0x30) and WPA vendor (id 0xdd) elements. Each case
 * pre-sets the WEP type when privacy is set, so elements that are malformed or carry nothing
 * usable leave that value. Cases without privacy start from zero. Element strings go through Hex.
 * The bytes passed are the elements alone, without the 12 fixed bytes.
 */
#include "adapter/ie_classify.h"

#include <gtest/gtest.h>

#include <string>

#include "bss_list_builder.h"

namespace zpk::adapter {
namespace {

using testing::Hex;

// Elements are written as hex; selectors: 0050f2xx (WPA), 000facxx (RSN), 004096xx (CCKM).
constexpr const char* kRsnPskCcmp = "30 14 0100 000fac04 0100 000fac04 0100 000fac02 0000";
// Length 0x14 = 20: version 2, group suite 4, pairwise count 2 plus one suite 4, AKM count 2 plus
// one suite 4, and capabilities 2.
constexpr const char* kRsnPskTkip = "30 14 0100 000fac02 0100 000fac02 0100 000fac02 0000";
constexpr const char* kRsnEapTkip = "30 14 0100 000fac02 0100 000fac02 0100 000fac01 0000";
// Length 0x16 = 22: OUI and type 4, version 2, group 4, then two counted lists of one suite each,
// with no capabilities.
constexpr const char* kWpaPskCcmp = "dd 16 0050f201 0100 0050f204 0100 0050f204 0100 0050f202";
constexpr const char* kWpaPskTkip = "dd 16 0050f201 0100 0050f202 0100 0050f202 0100 0050f202";

struct ClassifyCase {
  const char* name;
  uint32_t privacy;
  std::string elements;
  uint32_t securityType;
  uint32_t eapRequired;
};

class ClassifyTable : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyTable, GivesWepTypeAndEap) {
  const auto& c = GetParam();
  Security security;
  // Stands in for the caller's earlier WEP setting taken from the privacy bit.
  if (c.privacy != 0)
    security.securityType = kSecurityWep;
  auto bytes = Hex(c.elements);
  // Rows ending in Ignored expect 1, showing that an unrecognized element leaves the pre-set type.
  ClassifyElements(bytes, &security);
  EXPECT_EQ(security.securityType, c.securityType);
  EXPECT_EQ(security.eapRequired, c.eapRequired);
}

// Rsn41BytesSkipped adds one byte and is skipped, so 40 bytes in total is the largest element
// examined.
const std::string kRsn40 =  // 2 + 4 + 2 + 6*4 + 2 + 4 = 38 data bytes: 40 in total
    "30 26 0100 000fac04 0600 000fac02 000fac02 000fac02 000fac02 000fac02 000fac04 "
    "0100 000fac02";

// RSN after WPA replaces the result. WPA PSK TKIP after RSN PSK CCMP keeps RSN, but WPA PSK CCMP
// after RSN EAP TKIP replaces the type while eapRequired stays 1. A bare RSN version classifies
// like RsnEapCcmp, and a WPA element ending at its group suite classifies like WpaEapTkip. The "dd
// 40" element carries 64 zero bytes and is stepped over. A declared length past the end stops the
// walk but keeps what was found.
INSTANTIATE_TEST_SUITE_P(
    Elements, ClassifyTable,
    ::testing::Values(
        ClassifyCase{"Open", 0, "", 0, 0}, ClassifyCase{"WepByPrivacy", 1, "", 1, 0},
        ClassifyCase{"RsnPskCcmp", 1, kRsnPskCcmp, 5, 0},
        ClassifyCase{"RsnPskTkip", 1, kRsnPskTkip, 13, 0},
        ClassifyCase{"RsnEapCcmp", 1, "30 14 0100 000fac04 0100 000fac04 0100 000fac01 0000", 6, 1},
        ClassifyCase{"RsnEapTkip", 1, kRsnEapTkip, 14, 1},
        ClassifyCase{"RsnEapAndCckmCcmp", 1,
                     "30 18 0100 000fac04 0100 000fac04 0200 000fac01 00409600 0000", 10, 1},
        ClassifyCase{"RsnCckmTkip", 1, "30 14 0100 000fac02 0100 000fac02 0100 00409600 0000", 10,
                     1},
        ClassifyCase{"RsnOnlyVersionDefaultsToEapCcmp", 1, "30 02 0100", 6, 1},
        ClassifyCase{"RsnUnknownAkmContributesNothing", 1,
                     "30 14 0100 000fac04 0100 000fac04 0100 000fac08 0000", 1, 0},
        ClassifyCase{"WpaPskCcmpOnly", 1, kWpaPskCcmp, 11, 0},
        ClassifyCase{"WpaPskTkipAndCcmp", 1,
                     "dd 1a 0050f201 0100 0050f202 0200 0050f202 0050f204 0100 0050f202", 3, 0},
        ClassifyCase{"WpaPskTkip", 1, kWpaPskTkip, 3, 0},
        ClassifyCase{"WpaEapTkip", 1, "dd 16 0050f201 0100 0050f202 0100 0050f202 0100 0050f201", 4,
                     1},
        ClassifyCase{"WpaEapCcmp", 1, "dd 16 0050f201 0100 0050f204 0100 0050f204 0100 0050f201",
                     12, 1},
        ClassifyCase{"WpaCckm", 1, "dd 16 0050f201 0100 0050f202 0100 0050f202 0100 00409600", 7,
                     1},
        ClassifyCase{"WpaAkmNoneClearsToOpen", 1,
                     "dd 16 0050f201 0100 0050f202 0100 0050f202 0100 0050f200", 0, 0},
        ClassifyCase{"WpaWithCapabilities", 1,
                     "dd 18 0050f201 0100 0050f202 0100 0050f202 0100 0050f202 0000", 3, 0},
        ClassifyCase{"WpaWithoutListsDefaultsToEapTkip", 1, "dd 0a 0050f201 0100 0050f202", 4, 1},
        ClassifyCase{"BothWpaThenRsn", 1, std::string(kWpaPskTkip) + kRsnPskCcmp, 5, 0},
        ClassifyCase{"BothRsnThenWpaKeepsRsn", 1, std::string(kRsnPskCcmp) + kWpaPskTkip, 5, 0},
        ClassifyCase{"LaterWpaCcmpHasLastWord", 1, std::string(kRsnEapTkip) + kWpaPskCcmp, 11, 1},
        ClassifyCase{"RsnBadVersionIgnored", 1,
                     "30 14 0200 000fac04 0100 000fac04 0100 000fac02 0000", 1, 0},
        ClassifyCase{"RsnPartialGroupIgnored", 1, "30 04 0100 000f", 1, 0},
        ClassifyCase{"RsnStrayByteIgnored", 1, "30 07 0100 000fac04 01", 1, 0},
        ClassifyCase{"WpaZeroPairwiseCountIgnored", 1,
                     "dd 12 0050f201 0100 0050f202 0000 0100 0050f202", 1, 0},
        ClassifyCase{"WpaPairwiseCountPastEndIgnored", 1,
                     "dd 16 0050f201 0100 0050f202 0300 0050f202 0100 0050f202", 1, 0},
        ClassifyCase{"WpaLeftoverAfterCapabilitiesIgnored", 1,
                     "dd 19 0050f201 0100 0050f202 0100 0050f202 0100 0050f202 0000 00", 1, 0},
        ClassifyCase{"WpaBadVersionIgnored", 1,
                     "dd 16 0050f201 0200 0050f202 0100 0050f202 0100 0050f202", 1, 0},
        ClassifyCase{"VendorElementOtherThanWpaIgnored", 1, "dd 07 0050f202 0101 00", 1, 0},
        ClassifyCase{"MalformedWpaThenValidRsn", 1,
                     std::string("dd 12 0050f201 0100 0050f202 0000 0100 0050f202") + kRsnPskCcmp,
                     5, 0},
        ClassifyCase{"Rsn40BytesExamined", 1, kRsn40, 5, 0},
        ClassifyCase{"Rsn41BytesSkipped", 1,
                     "30 27 0100 000fac04 0600 000fac02 000fac02 000fac02 000fac02 000fac02 "
                     "000fac04 0100 000fac02 00",
                     1, 0},
        ClassifyCase{"LargeElementSteppedOver", 1, "dd 40" + std::string(128, '0') + kRsnPskCcmp, 5,
                     0},
        ClassifyCase{"ElementPastEndEndsWalk", 1, std::string(kRsnPskCcmp) + "30 14 0100", 5, 0},
        ClassifyCase{"TruncatedRsnAloneIgnored", 1, "30 14 0100 000fac04", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zpk::adapter
