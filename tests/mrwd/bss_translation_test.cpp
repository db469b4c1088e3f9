/*
 * Checks how mrwd turns wpa_supplicant BSS replies into scan entries. ParseBss reads a reply's
 * key=value text and EntryFromBss turns it into a platform::WlanBssEntry. The adapter's
 * TranslateBssList and ConvertBssList then classify those entries with the same code the product's
 * scan uses. A fake request callback drives CollectBssList to show how it pages through the
 * supplicant's list and when it stops. BssReply fixes the beacon interval, TSF and flags, so each
 * case varies only frequency, capabilities, SSID, elements and level.
 */
#include "mrwd/bss_translation.h"

#include <gtest/gtest.h>

#include <map>

#include "adapter/bss_translation.h"
#include "adapter/ie_classify.h"
#include "adapter/scan.h"

namespace zpk::mrwd {
namespace {

// Elements written as hex, as wpa_supplicant's "ie=" field carries them.
constexpr const char* kRsnPskCcmp = "30140100000fac040100000fac040100000fac020c00";
constexpr const char* kRsnEapCcmp = "30140100000fac040100000fac040100000fac010c00";
constexpr const char* kRsnPskTkip = "30140100000fac020100000fac020100000fac020000";
constexpr const char* kRsnEapCckm = "30180100000fac040100000fac04020000409600000fac010000";
constexpr const char* kWpaPskTkip = "dd160050f20101000050f20201000050f20201000050f202";
constexpr const char* kWpaPskCcmp = "dd160050f20101000050f20401000050f20401000050f202";
constexpr const char* kRatesB = "010482848b96";
constexpr const char* kRatesG = "010882848b960c121824";
constexpr const char* kHt = "2d1a000000000000000000000000000000000000000000000000000000";

// The reply always carries beacon_int=100 and tsf=0000000000001000, which EntryFields expects as
// beaconPeriod 100 and timestamp 1000. The default level of -60 is the rssi every classified case
// checks.
std::string BssReply(const std::string& bssid, int freq, const std::string& caps,
                     const std::string& ssid, const std::string& ies, int level = -60) {
  return "id=1\nbssid=" + bssid + "\nfreq=" + std::to_string(freq) +
         "\nbeacon_int=100\ncapabilities=" + caps + "\nlevel=" + std::to_string(level) +
         "\ntsf=0000000000001000\nie=" + ies + "\nflags=\nssid=" + ssid + "\n";
}

// What the product's scan makes of the translated entries.
std::vector<adapter::ScanEntry> Scan(const std::vector<platform::WlanBssEntry>& entries) {
  // The buffer is sized well beyond what ten entries need. Because the check is EXPECT and not
  // ASSERT, a translation failure is reported but conversion still runs on whatever was written.
  std::vector<uint8_t> list(16384);
  EXPECT_EQ(adapter::TranslateBssList(entries, list), 1u);
  std::vector<adapter::ScanEntry> scanned;
  adapter::ConvertBssList(list, 100, &scanned);
  return scanned;
}

// The entries keep the order of the cases, so scanned[i] is checked against cases[i]. The channel
// follows the frequency: 2412 gives 1, 2437 gives 6, 2462 gives 11, 5180 gives 36 and 5745 gives
// 149.
TEST(BssTranslation, TheProductsClassificationAppliesToRealBssReplies) {
  struct Case {
    const char* name;
    std::string reply;
    uint32_t securityType;
    uint32_t eapRequired;
    uint32_t channel;
    uint32_t adHoc;
  };
  // "open" and "wep" both carry only a rates element and differ only in capabilities, so that
  // field alone moves the result from 0 to kSecurityWep. "ad hoc" has no elements at all and
  // expects security 0 with adHoc 1.
  const Case cases[] = {
      {"open", BssReply("00:11:22:33:44:01", 2412, "0x0401", "Guest", kRatesG), 0, 0, 1, 0},
      {"wep", BssReply("00:11:22:33:44:02", 2437, "0x0411", "Old", kRatesB), adapter::kSecurityWep,
       0, 6, 0},
      {"wpa2 psk", BssReply("00:11:22:33:44:03", 5180, "0x0411", "Office", kRsnPskCcmp),
       adapter::kSecurityWpa2PskAes, 0, 36, 0},
      {"wpa2 eap", BssReply("00:11:22:33:44:04", 2462, "0x0411", "Corp", kRsnEapCcmp),
       adapter::kSecurityWpa2EapAes, 1, 11, 0},
      {"wpa2 psk tkip", BssReply("00:11:22:33:44:05", 2412, "0x0411", "T", kRsnPskTkip),
       adapter::kSecurityWpa2PskTkip, 0, 1, 0},
      {"wpa2 cckm", BssReply("00:11:22:33:44:06", 5745, "0x0411", "C", kRsnEapCckm),
       adapter::kSecurityWpa2Cckm, 1, 149, 0},
      {"wpa psk tkip", BssReply("00:11:22:33:44:07", 2412, "0x0411", "W", kWpaPskTkip),
       adapter::kSecurityWpaPskTkip, 0, 1, 0},
      {"wpa psk aes", BssReply("00:11:22:33:44:08", 2412, "0x0411", "W", kWpaPskCcmp),
       adapter::kSecurityWpaPskAes, 0, 1, 0},
      // A network with both elements: the one listed later decides.
      {"mixed",
       BssReply("00:11:22:33:44:09", 2412, "0x0411", "M", std::string(kWpaPskTkip) + kRsnPskCcmp),
       adapter::kSecurityWpa2PskAes, 0, 1, 0},
      {"ad hoc", BssReply("00:11:22:33:44:0a", 2412, "0x0002", "Peer", ""), 0, 0, 1, 1},
  };
  std::vector<platform::WlanBssEntry> entries;
  for (const Case& c : cases) {
    auto bss = ParseBss(c.reply);
    ASSERT_TRUE(bss) << c.name;
    entries.push_back(EntryFromBss(*bss));
  }
  auto scanned = Scan(entries);
  // Asserted first, so the loop below never indexes cases past its end.
  ASSERT_EQ(scanned.size(), std::size(cases));
  for (size_t i = 0; i < scanned.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(scanned[i].securityType, cases[i].securityType);
    EXPECT_EQ(scanned[i].eapRequired, cases[i].eapRequired);
    EXPECT_EQ(scanned[i].channel, cases[i].channel);
    EXPECT_EQ(scanned[i].adHoc, cases[i].adHoc);
    EXPECT_EQ(scanned[i].rssi, -60);
  }
  // Index 2 is the "wpa2 psk" case, whose SSID, BSSID text and frequency must reach the scan entry
  // unchanged.
  EXPECT_STREQ(scanned[2].ssid, "Office");
  EXPECT_STREQ(scanned[2].bssidText, "00:11:22:33:44:03");
  // The reply's 5180 MHz is reported in kHz: 5180 × 1000 = 5180000.
  EXPECT_EQ(scanned[2].frequencyKhz, 5180000u);
}

// The level of -120 lies below what link quality can show, so every case expects linkQuality 0.
TEST(BssTranslation, EntryFields) {
  struct Case {
    const char* name;
    int freq;
    std::string ies;
    uint32_t phyType;
    std::vector<uint16_t> rates;
  };
  // The expected phyType rises with what the elements show. Rates alone give HrDsss, and adding
  // the further rates of kRatesG or a second rates element gives Erp. 5180 MHz with no elements
  // gives Ofdm, while the HT and "ac" elements give Ht and Vht. Rates appear in the order their
  // elements list them.
  const Case cases[] = {
      {"b only", 2412, kRatesB, platform::kPhyTypeHrDsss, {0x82, 0x84, 0x8b, 0x96}},
      {"g", 2412, kRatesG, platform::kPhyTypeErp, {0x82, 0x84, 0x8b, 0x96, 0x0c, 0x12, 0x18, 0x24}},
      {"g with extended rates",
       2412,
       std::string(kRatesB) + "32043048606c",
       platform::kPhyTypeErp,
       {0x82, 0x84, 0x8b, 0x96, 0x30, 0x48, 0x60, 0x6c}},
      {"a", 5180, "", platform::kPhyTypeOfdm, {}},
      {"n",
       2412,
       std::string(kRatesG) + kHt,
       platform::kPhyTypeHt,
       {0x82, 0x84, 0x8b, 0x96, 0x0c, 0x12, 0x18, 0x24}},
      {"ac", 5180, "bf0c000000000000000000000000", platform::kPhyTypeVht, {}},
      // An element that runs past the end ends the walk; the bytes are still handed on.
      {"cut", 2412, "0108828b", platform::kPhyTypeHrDsss, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bss = ParseBss(BssReply("02:00:00:00:00:01", c.freq, "0x0401", "N", c.ies, -120));
    ASSERT_TRUE(bss);
    platform::WlanBssEntry entry = EntryFromBss(*bss);
    EXPECT_EQ(entry.phyType, c.phyType);
    EXPECT_EQ(entry.rates, c.rates);
    // The raw element bytes are kept as decoded from the hex, even in the "cut" case whose rates
    // came out empty.
    EXPECT_EQ(entry.ies, *DecodeHex(c.ies));
    EXPECT_EQ(entry.linkQuality, 0u);  // clamped
    EXPECT_EQ(entry.beaconPeriod, 100);
    EXPECT_EQ(entry.timestamp, 1000u);  // wpa_supplicant prints the TSF in decimal
  }
  // Only the SSID is set on a default BssInfo: 40 characters are cut to the 32 the entry's length
  // reports.
  BssInfo longName;
  longName.ssid = std::string(40, 'x');
  EXPECT_EQ(EntryFromBss(longName).ssid.length, 32u);
}

// The walk asks "BSS FIRST", then "BSS NEXT-<id>" with the id of the last reply: 4, 7, 9. The
// empty answer to NEXT-9 ends it, so three entries come back.
TEST(BssTranslation, CollectPagesThroughTheList) {
  std::map<std::string, std::string> replies = {
      {"BSS FIRST", "id=4\nbssid=00:00:00:00:00:04\n"},
      {"BSS NEXT-4", "id=7\nbssid=00:00:00:00:00:07\n"},
      {"BSS NEXT-7", "id=9\nbssid=00:00:00:00:00:09\n"},
      {"BSS NEXT-9", ""},
  };
  std::vector<std::string> asked;
  auto request = [&](std::string_view command) -> std::optional<std::string> {
    asked.emplace_back(command);
    auto it = replies.find(std::string(command));
    if (it == replies.end())
      return std::nullopt;
    return it->second;
  };
  auto all = CollectBssList(request, 100);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].id, 9u);
  EXPECT_EQ(asked.back(), "BSS NEXT-9");
  // The second argument caps the count: with 2 the walk stops after ids 4 and 7.
  EXPECT_EQ(CollectBssList(request, 2).size(), 2u);

  // A peer that answers with the same id again, or with nothing, ends the walk.
  replies["BSS NEXT-7"] = "id=7\nbssid=00:00:00:00:00:07\n";
  // NEXT-7 now answers id 7 again, so the walk stops and keeps only 4 and 7.
  EXPECT_EQ(CollectBssList(request, 100).size(), 2u);
  replies.erase("BSS FIRST");
  // With no reply for "BSS FIRST" the callback yields nullopt, and nothing is collected.
  EXPECT_TRUE(CollectBssList(request, 100).empty());
}

}  // namespace
}  // namespace zpk::mrwd
