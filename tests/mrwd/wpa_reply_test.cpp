/*
 * Feeds wpa_supplicant control-interface text to the reply parsers: STATUS, SIGNAL_POLL,
 * SCAN_RESULTS and BSS replies, monitor event lines, and the escape, MAC and hex decoders. Most
 * inputs come from the corpus files read by Corpus, so the tests need those files under the source
 * directory. The rest are inline strings that probe malformed, truncated or foreign replies. Each
 * test checks both the fields taken from good input and that bad input gives no result or skipped
 * entries.
 */
#include "mrwd/wpa_reply.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zpk::mrwd {
namespace {

// The replies in the fuzz corpus: "real-" ones captured from wpa_supplicant 2.10 -Dwired against
// hostapd in a namespace, "hand-" ones written from the documented nl80211 formats.
std::string Corpus(const std::string& name) {
  // Falls back to the working directory when ZPK_SOURCE_DIR is unset; a missing file reads as an
  // empty string instead of failing here.
  const char* source = std::getenv("ZPK_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/fuzz/corpus/wpa_reply/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

MacAddress Mac(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f) {
  return {a, b, c, d, e, f};
}

TEST(WpaReply, StatusOfRealReplies) {
  struct Case {
    const char* file;
    const char* wpaState;
    const char* pae;
    const char* eap;
    const char* method;
  };
  const Case cases[] = {
      {"real-wired-status-idle", "DISCONNECTED", "", "", ""},
      {"real-wired-status-connecting", "ASSOCIATED", "CONNECTING", "IDLE", ""},
      {"real-wired-status-fast-authenticated", "COMPLETED", "AUTHENTICATED", "SUCCESS",
       "43 (EAP-FAST)"},
      {"real-wired-status-held-wrong-password", "ASSOCIATED", "HELD", "FAILURE", "25 (EAP-PEAP)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string reply = Corpus(c.file);
    // Catches a missing corpus file, which Corpus returns as an empty string.
    ASSERT_FALSE(reply.empty());
    auto status = ParseStatus(reply);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->wpaState, c.wpaState);
    EXPECT_EQ(status->supplicantPaeState, c.pae);
    EXPECT_EQ(status->eapState, c.eap);
    EXPECT_EQ(status->selectedMethod, c.method);
  }
  auto fast = ParseStatus(Corpus("real-wired-status-fast-authenticated"));
  EXPECT_EQ(fast->bssid, Mac(0x01, 0x80, 0xc2, 0, 0, 3));  // the PAE group address on a wire
  EXPECT_EQ(fast->keyMgmt, "IEEE 802.1X (no WPA)");
  EXPECT_EQ(fast->networkId, 0);
  // The own address is only checked for presence here.
  EXPECT_TRUE(fast->address);
}

TEST(WpaReply, StatusOfARadio) {
  auto status = ParseStatus(Corpus("hand-nl80211-status-completed"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->ssid, "Office");
  EXPECT_EQ(status->frequencyMhz, 5180u);
  EXPECT_EQ(status->pairwiseCipher, "CCMP");
  EXPECT_EQ(status->keyMgmt, "WPA2-PSK");
  EXPECT_EQ(status->ipAddress, "192.0.2.20");
  EXPECT_EQ(status->address, Mac(0x00, 0x17, 0x23, 0x0a, 0x0b, 0x0c));
  // Empty text, plain OK and FAIL replies and a signal-poll reply all lack the status fields and
  // must be rejected.
  for (const char* foreign : {"", "FAIL\n", "OK\n", "RSSI=-50\nFREQUENCY=2412\n"})
    EXPECT_FALSE(ParseStatus(foreign)) << foreign;
}

TEST(WpaReply, SignalPoll) {
  auto poll = ParseSignalPoll(Corpus("hand-nl80211-signal-poll"));
  ASSERT_TRUE(poll);
  EXPECT_EQ(poll->rssiDbm, -58);
  EXPECT_EQ(poll->linkSpeedMbps, 130);
  EXPECT_FALSE(poll->noiseDbm);  // 9999: unknown
  EXPECT_EQ(poll->frequencyMhz, 5180u);
  EXPECT_EQ(poll->averageRssiDbm, -60);
  EXPECT_EQ(poll->averageBeaconRssiDbm, -59);

  // CRLF line ends are accepted, and averages missing from the reply stay empty; the bad inputs
  // below show that RSSI must be numeric and FREQUENCY present and in range.
  auto noisy = ParseSignalPoll("RSSI=-40\r\nLINKSPEED=54\r\nNOISE=-95\r\nFREQUENCY=2412\r\n");
  ASSERT_TRUE(noisy);
  EXPECT_EQ(noisy->noiseDbm, -95);
  EXPECT_FALSE(noisy->averageRssiDbm);
  // A wired port has no signal: wpa_supplicant answers FAIL.
  for (const char* bad :
       {"FAIL\n", "RSSI=x\nFREQUENCY=2412\n", "RSSI=-40\n", "RSSI=-40\nFREQUENCY=99999999999\n"})
    EXPECT_FALSE(ParseSignalPoll(bad)) << bad;
}

TEST(WpaReply, ScanResults) {
  // The corpus file holds five entries: entry 2's SSID decodes to an embedded NUL, entry 3's is
  // empty and entry 4's has quotes and a tab, so SSIDs are unescaped and kept at full length.
  auto results = ParseScanResults(Corpus("hand-nl80211-scan-results"));
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].bssid, Mac(0, 0x11, 0x22, 0x33, 0x44, 0x55));
  EXPECT_EQ(results[0].frequencyMhz, 5180u);
  EXPECT_EQ(results[0].levelDbm, -58);
  EXPECT_EQ(results[0].flags, "[WPA2-PSK-CCMP][ESS]");
  EXPECT_EQ(results[0].ssid, "Office");
  EXPECT_EQ(results[2].ssid, std::string("Corp\0net", 8));
  EXPECT_EQ(results[3].ssid, "");
  EXPECT_EQ(results[4].ssid, "say \"hi\"\ttab");
  EXPECT_TRUE(ParseScanResults(Corpus("real-wired-scan-results-empty")).empty());

  // Malformed lines are skipped; a line cut short by the 4 KiB limit too.
  auto cut = ParseScanResults(
      "bssid / frequency / signal level / flags / ssid\n"
      "zz:11:22:33:44:55\t2412\t-50\t[ESS]\tA\n"
      "00:11:22:33:44:55\tnope\t-50\t[ESS]\tB\n"
      "00:11:22:33:44:56\t2412\t-50\t[ESS]\tC\n"
      "00:11:22:33:44:57\t24");
  // Only C survives: the first line is the header, zz is no hex byte, nope is no frequency, and
  // the last line stops inside its frequency field.
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].ssid, "C");
}

TEST(WpaReply, Bss) {
  // The ie field hex-decodes to 43 bytes, and the beacon elements are read separately and come out
  // the same size.
  auto bss = ParseBss(Corpus("hand-nl80211-bss-wpa2-psk"));
  ASSERT_TRUE(bss);
  EXPECT_EQ(bss->id, 3u);
  EXPECT_EQ(bss->bssid, Mac(0, 0x11, 0x22, 0x33, 0x44, 0x55));
  EXPECT_EQ(bss->frequencyMhz, 5180u);
  EXPECT_EQ(bss->beaconInterval, 100);
  EXPECT_EQ(bss->capabilities, 0x0411);
  EXPECT_EQ(bss->levelDbm, -58);
  EXPECT_EQ(bss->tsf, 1234567890u);
  EXPECT_EQ(bss->ssid, "Office");
  ASSERT_EQ(bss->ies.size(), 43u);
  EXPECT_EQ(bss->ies[0], 0x00);   // SSID element first
  EXPECT_EQ(bss->ies[21], 0x30);  // then RSN
  EXPECT_EQ(bss->beaconIes.size(), 43u);

  // An unknown BSS (or one too large for the reply) is an empty reply.
  EXPECT_FALSE(ParseBss(""));
  EXPECT_FALSE(ParseBss("FAIL\n"));
  // Broken elements are dropped, not half read.
  auto odd = ParseBss("bssid=00:11:22:33:44:55\nie=30140\ncapabilities=0xzz\n");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->ies.empty());
  EXPECT_EQ(odd->capabilities, 0);
}

TEST(WpaReply, EventsOfARealAuthentication) {
  struct Expected {
    EventKind kind;
    const char* param;
    const char* value;
  };
  struct Case {
    const char* file;
    std::vector<Expected> expected;  // in order, among all the file's events
  };
  const Case cases[] = {
      {"real-wired-events-peap-success",
       {{EventKind::kEapStarted, "", ""},
        {EventKind::kEapOther, "method", "25"},
        {EventKind::kEapMethod, "", ""},
        {EventKind::kEapSuccess, "", ""},
        {EventKind::kConnected, "bssid", "01:80:c2:00:00:03"}}},
      {"real-wired-events-wrongpw",
       {{EventKind::kEapStarted, "", ""}, {EventKind::kEapFailure, "", ""}}},
      {"real-wired-events-wrongca",
       {{EventKind::kEapOther, "reason", "1"}, {EventKind::kEapFailure, "", ""}}},
      {"real-wired-events-fast",
       {{EventKind::kEapMethod, "", ""},
        {EventKind::kEapSuccess, "", ""},
        {EventKind::kConnected, "id", "0"}}},
      {"hand-nl80211-events",
       {{EventKind::kScanStarted, "", ""},
        {EventKind::kScanResults, "", ""},
        {EventKind::kDisconnected, "reason", "15"},
        {EventKind::kSsidTempDisabled, "ssid", "Off ice"},
        {EventKind::kSsidReenabled, "id", "0"},
        {EventKind::kNetworkNotFound, "", ""},
        {EventKind::kConnected, "id_str", "home"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::istringstream lines(Corpus(c.file));
    std::string line;
    size_t next = 0;
    // Expected events are matched as an ordered subsequence: each line must parse as an event,
    // lines that do not match the next expectation are passed over, and reading stops once all are
    // found.
    while (std::getline(lines, line) && next < c.expected.size()) {
      auto event = ParseEvent(line);
      ASSERT_TRUE(event) << line;
      const Expected& want = c.expected[next];
      // An empty param name checks the kind alone; otherwise the named parameter must hold exactly
      // the given text.
      if (event->kind == want.kind && (*want.param == 0 || event->Param(want.param) == want.value))
        ++next;
    }
    EXPECT_EQ(next, c.expected.size());
  }
}

TEST(WpaReply, EventLines) {
  // Param returns the quoted ssid with its escapes still in place; DecodeEscapedText turns them
  // into plain quotes afterwards.
  auto disabled = ParseEvent(
      "<3>CTRL-EVENT-SSID-TEMP-DISABLED id=1 ssid=\"a \\\"b\\\" c\" auth_failures=3 "
      "duration=30 reason=WRONG_KEY");
  ASSERT_TRUE(disabled);
  EXPECT_EQ(disabled->level, 3);
  EXPECT_EQ(disabled->kind, EventKind::kSsidTempDisabled);
  EXPECT_EQ(disabled->Param("auth_failures"), "3");
  EXPECT_EQ(disabled->Param("reason"), "WRONG_KEY");
  EXPECT_EQ(DecodeEscapedText(disabled->Param("ssid")), "a \"b\" c");

  // An IFNAME= prefix before the level is split off into ifname, and a trailing newline is
  // tolerated.
  auto disconnected = ParseEvent(
      "IFNAME=wlan0 <3>CTRL-EVENT-DISCONNECTED bssid=00:11:22:33:44:55 reason=3 "
      "locally_generated=1\n");
  ASSERT_TRUE(disconnected);
  EXPECT_EQ(disconnected->ifname, "wlan0");
  EXPECT_EQ(disconnected->kind, EventKind::kDisconnected);
  EXPECT_EQ(disconnected->Param("locally_generated"), "1");
  // Asking for a parameter the line lacks gives an empty string, not a failure.
  EXPECT_EQ(disconnected->Param("missing"), "");

  // Single-quoted values may hold spaces and equals signs and come back without the quotes.
  auto certificate = ParseEvent(
      "<3>CTRL-EVENT-EAP-TLS-CERT-ERROR reason=1 depth=1 subject='/O=ZPK Test/CN=ZPK Test CA' "
      "err='self-signed certificate in certificate chain'");
  ASSERT_TRUE(certificate);
  EXPECT_EQ(certificate->Param("subject"), "/O=ZPK Test/CN=ZPK Test CA");
  EXPECT_EQ(certificate->Param("err"), "self-signed certificate in certificate chain");

  // A line with a level but no CTRL-EVENT name still parses, as kOther.
  auto other = ParseEvent("<4>EAP-MSCHAPV2: failure message: 'FAILED' (retry not allowed)");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->kind, EventKind::kOther);
  EXPECT_EQ(other->level, 4);

  // Command replies on a monitor socket are no events.
  for (const char* reply : {"OK", "FAIL", "", "<x>CTRL-EVENT-CONNECTED", "<3", "IFNAME=wlan0"})
    EXPECT_FALSE(ParseEvent(reply)) << reply;
}

TEST(WpaReply, TextDecoders) {
  // Unknown escapes, a truncated \x4 and a trailing backslash are copied unchanged; \x00 gives a
  // real NUL, so the expected strings carry explicit lengths.
  const std::pair<const char*, std::string> escapes[] = {{"plain", "plain"},
                                                         {"a\\\\b", "a\\b"},
                                                         {"\\n\\r\\t\\e", "\n\r\t\033"},
                                                         {"\\x41\\x00z", std::string("A\0z", 3)},
                                                         {"\\x4", "\\x4"},
                                                         {"end\\", "end\\"},
                                                         {"\\q", "\\q"}};
  for (const auto& [in, out] : escapes)
    EXPECT_EQ(DecodeEscapedText(in), out) << in;
  // Hex digits may be in either case; anything but six colon-separated pairs, including a trailing
  // colon, is rejected.
  EXPECT_EQ(ParseMac("AA:bb:0C:dd:ee:FF"), Mac(0xaa, 0xbb, 0x0c, 0xdd, 0xee, 0xff));
  for (const char* bad :
       {"", "aa:bb:cc:dd:ee", "aa:bb:cc:dd:ee:fg", "aa-bb-cc-dd-ee-ff", "aa:bb:cc:dd:ee:ff:"})
    EXPECT_FALSE(ParseMac(bad)) << bad;
  EXPECT_EQ(DecodeHex("00Ff"), (std::vector<uint8_t>{0x00, 0xff}));
  // Odd-length or non-hex input gives no result rather than a partial decode.
  EXPECT_FALSE(DecodeHex("abc"));
  EXPECT_FALSE(DecodeHex("zz"));
}

}  // namespace
}  // namespace zpk::mrwd
