/*
 * Tests how StatusViewModel turns a DiagnosticsSample into the status page's texts and bars, and
 * also covers the free functions QualityGauge and RegulatoryDomainName. A sample holds the
 * driver's status record, an optional profile, a regulatory domain and a radio flag. Each Refresh
 * takes one sample. The figures cases start from the connected sample built by Connected(), apply
 * one change and compare every figure. The other tests cover states that keep the last figures,
 * the fixed lines, the ad hoc wording and driver strings without a terminator. They also cover the
 * quality gauge, which needs two refreshes and which Activate resets.
 */
#include "pages/diagnostics/status_view_model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "english_texts.h"
#include "office_status.h"
#include "store/value_codes.h"

namespace zpk::diagnostics {
namespace {

using connection::BarColour;
using testing::EnglishTexts;

// Builds the sample of an associated card from testing::OfficeStatus, with the given rssi and
// beacon counter. The profile is engaged, so tests can edit it through sample.profile->. Domain 0
// reads as FCC.
DiagnosticsSample Connected(int32_t rssi = -58, uint32_t beaconCount = 0) {
  DiagnosticsSample sample;
  sample.record = testing::OfficeStatus();
  sample.record.rssi = rssi;
  sample.record.beaconCount = beaconCount;
  sample.profile = store::ProfileRecord{};
  sample.regulatoryDomain = 0;
  return sample;
}

// The figures that depend on the connection state. Each one is compared on its own, so a case must
// give all of them.
struct Figures {
  std::string bitRate;
  std::string channel;
  std::string clientMac;
  std::string apAddress;
  std::string strengthText;
  int strengthPosition;
  // The bar colour is compared as well as the position, so the cases also fix the colour
  // thresholds.
  BarColour strengthColour;
};

// change edits the Connected() sample before Refresh. name becomes the suffix of the generated
// test name.
struct FiguresCase {
  const char* name;
  std::function<void(DiagnosticsSample&)> change;
  Figures expected;
};

// What the unchanged Connected() sample shows. The strength bar sits at the rssi itself, -58, in
// green.
const Figures kConnected{
    "Bit Rate: 54Mbps",         "Channel: 36", "MAC:\t00.17.23.0a.0b.0c", "IP:\t127.20.0.1",
    "Signal Strength: -58 dBm", -58,           BarColour::kGreen};
// Not connected: bit rate, channel and strength turn to dashes and the bar drops to its floor of
// -95. The MAC and IP lines still show the record's addresses. The colour stays green here, unlike
// a connected reading of -96, which turns red.
const Figures kNotConnected{
    "Bit Rate: -- Mbps",       "Channel: --", "MAC:\t00.17.23.0a.0b.0c", "IP:\t127.20.0.1",
    "Signal Strength: -- dBm", -95,           BarColour::kGreen};

class StatusFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

// Each case refreshes a fresh model once, so no earlier reading can leak into the figures.
TEST_P(StatusFiguresTest, ShowsTheFiguresOfTheState) {
  StatusViewModel model(EnglishTexts());
  DiagnosticsSample sample = Connected();
  GetParam().change(sample);
  model.Refresh(sample);
  const Figures& e = GetParam().expected;
  EXPECT_EQ(model.bitRate(), e.bitRate);
  EXPECT_EQ(model.channel(), e.channel);
  EXPECT_EQ(model.clientMac(), e.clientMac);
  EXPECT_EQ(model.apAddress(), e.apAddress);
  EXPECT_EQ(model.strength().text, e.strengthText);
  EXPECT_EQ(model.strength().position, e.strengthPosition);
  EXPECT_EQ(model.strength().colour, e.strengthColour);
}

// Copies the base figures and applies edit, so a case states only what differs from kConnected or
// kNotConnected.
Figures With(Figures f, std::function<void(Figures&)> edit) {
  edit(f);
  return f;
}

// An authenticated card counts as connected. A card that is not associated, or a radio switched
// off, shows the placeholders even though the record still carries values.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusFiguresTest,
    ::testing::Values(
        FiguresCase{"Associated", [](DiagnosticsSample&) {}, kConnected},
        FiguresCase{"AuthenticatedLikeAssociated",
                    [](DiagnosticsSample& s) { s.record.cardState = adapter::kCardAuthenticated; },
                    kConnected},
        FiguresCase{"NotAssociated",
                    [](DiagnosticsSample& s) { s.record.cardState = adapter::kCardNotAssociated; },
                    kNotConnected},
        FiguresCase{"RadioOffWhileConnected", [](DiagnosticsSample& s) { s.radioEnabled = false; },
                    kNotConnected},
        FiguresCase{"StrongSignalShownAsMinus20", [](DiagnosticsSample& s) { s.record.rssi = -10; },
                    With(kConnected,
                         [](Figures& f) {
                           // An rssi above -20 is clamped: -10 shows and is positioned as -20.
                           f.strengthText = "Signal Strength: -20 dBm";
                           f.strengthPosition = -20;
                         })},
        FiguresCase{"TooWeakShowsDashesInRed", [](DiagnosticsSample& s) { s.record.rssi = -96; },
                    With(kConnected,
                         [](Figures& f) {
                           // -96 is below the -95 floor: the text shows dashes, the bar is pinned
                           // at -95 and it turns red.
                           f.strengthText = "Signal Strength: -- dBm";
                           f.strengthPosition = -95;
                           f.strengthColour = BarColour::kRed;
                         })},
        FiguresCase{"YellowBelowMinus70", [](DiagnosticsSample& s) { s.record.rssi = -71; },
                    With(kConnected,
                         [](Figures& f) {
                           // At -71 the exact value is still shown, but the bar turns yellow.
                           f.strengthText = "Signal Strength: -71 dBm";
                           f.strengthPosition = -71;
                           f.strengthColour = BarColour::kYellow;
                         })},
        FiguresCase{"BitRate5_5", [](DiagnosticsSample& s) { s.record.bitRate = 11; },
                    With(kConnected, [](Figures& f) { f.bitRate = "Bit Rate: 5.5 Mbps"; })},
        FiguresCase{"NoAddressesShowPlaceholders",
                    [](DiagnosticsSample& s) {
                      // All-zero addresses while connected become dash placeholders, and the MAC
                      // then uses colons instead of dots.
                      std::memset(s.record.clientMac, 0, 6);
                      std::memset(s.record.apIp, 0, 4);
                    },
                    With(kConnected,
                         [](Figures& f) {
                           f.clientMac = "MAC:\t--:--:--:--:--:--";
                           f.apAddress = "IP:\t---.---.---.---";
                         })},
        FiguresCase{
            "NotConnectedMacHasNoPlaceholder",
            [](DiagnosticsSample& s) {
              // A down card shows its zero MAC in plain dotted form: the placeholders apply only
              // while connected.
              s.record.cardState = adapter::kCardDown;
              std::memset(s.record.clientMac, 0, 6);
            },
            With(kNotConnected, [](Figures& f) { f.clientMac = "MAC:\t00.00.00.00.00.00"; })}),
    [](const auto& info) { return std::string(info.param.name); });

// A foreign-adapter state overwrites nothing. Channel 36 and strength -60 from the first refresh
// remain, although the new sample carries channel 1 and -80.
TEST(StatusViewModelTest, OtherStatesLeaveTheFigures) {
  StatusViewModel model(EnglishTexts());
  model.Refresh(Connected(-60));
  DiagnosticsSample foreign = Connected(-80);
  foreign.record.cardState = adapter::kCardForeignAdapter;
  foreign.record.channel = 1;
  model.Refresh(foreign);
  EXPECT_EQ(model.channel(), "Channel: 36");
  EXPECT_EQ(model.strength().position, -60);
}

// The page's client address line holds a tab, while the ping tools copy has none. The transmit
// power is padded to a fixed width.
TEST(StatusViewModelTest, StatusTextsAndTheirTabs) {
  StatusViewModel model(EnglishTexts());
  model.Refresh(Connected());
  EXPECT_EQ(model.profileLine(), "Profile: Office");
  EXPECT_EQ(model.clientAddress(), "IP:\t127.20.0.10");
  EXPECT_EQ(model.pingToolsClientAddress(), "IP:127.20.0.10");
  EXPECT_EQ(model.apName(), "AP Name: AP-3F-East");
  EXPECT_EQ(model.apMac(), "MAC:\t00.11.22.33.44.55");
  EXPECT_TRUE(model.apMacShown());
  EXPECT_EQ(model.beaconPeriod(), "Beacon Period:100");
  EXPECT_EQ(model.txPower(), "Tx Power:  50 mW");
  EXPECT_EQ(model.dtim(), "DTIM: 1");
  EXPECT_EQ(model.regulatoryDomain(), "Reg. Domain: FCC");
}

// In ad hoc mode the name line is labelled IBSS, the address line shows the AP MAC as an ID, and
// the separate MAC line is hidden. An all-zero name reads [Unknown].
TEST(StatusViewModelTest, AdHocShowsTheIbss) {
  StatusViewModel model(EnglishTexts());
  DiagnosticsSample sample = Connected();
  sample.profile->RadioMode = store::kRadioModeAdHoc;
  model.Refresh(sample);
  EXPECT_EQ(model.apName(), "IBSS Name: AP-3F-East");
  EXPECT_EQ(model.apAddress(), "ID: 00.11.22.33.44.55");
  EXPECT_FALSE(model.apMacShown());
  std::memset(sample.record.apName, 0, sizeof sample.record.apName);
  model.Refresh(sample);
  EXPECT_EQ(model.apName(), "IBSS Name: [Unknown]");
}

// The name arrays are filled with no terminator. Each text takes exactly the array's size, so
// reading stops at the field's end. In ad hoc mode the IBSS name is cut to 16 characters.
TEST(StatusViewModelTest, DriverTextsWithoutTerminatorStayInTheirFields) {
  StatusViewModel model(EnglishTexts());
  DiagnosticsSample sample = Connected();
  std::memset(sample.record.configName, 'C', sizeof sample.record.configName);
  std::memset(sample.record.apName, 'A', sizeof sample.record.apName);
  model.Refresh(sample);
  EXPECT_EQ(model.profileLine(), "Profile: " + std::string(sizeof sample.record.configName, 'C'));
  EXPECT_EQ(model.apName(), "AP Name: " + std::string(sizeof sample.record.apName, 'A'));
  sample.profile->RadioMode = store::kRadioModeAdHoc;
  model.Refresh(sample);
  EXPECT_EQ(model.apName(), "IBSS Name: " + std::string(16, 'A'));
}

// The first refresh has no earlier counter to compare with, so it shows dashes at position 0.
// Growth from 1000 to 1012 is 12 beacons of the 15 expected, which is 80. Activate drops the
// stored reading, so the next refresh shows dashes again.
TEST(StatusViewModelTest, QualityGaugeAfterTwoRefreshes) {
  StatusViewModel model(EnglishTexts());
  model.Refresh(Connected(-58, 1000));
  EXPECT_EQ(model.quality().text, "Signal Quality:  --");
  EXPECT_EQ(model.quality().position, 0);
  model.Refresh(Connected(-58, 1012));
  EXPECT_EQ(model.quality().text, "Signal Quality:  80 %");
  EXPECT_EQ(model.quality().position, 80);
  EXPECT_EQ(model.quality().colour, BarColour::kGreen);
  model.Activate();
  model.Refresh(Connected(-58, 1024));
  EXPECT_EQ(model.quality().text, "Signal Quality:  --");
}

// A refresh without a profile keeps the power-save setting from the last profile read. With
// PowerSave 2 and DTIM 3, only every third beacon is expected, so 4 beacons against 5 expected is
// 80. Had the setting been lost, 4 of 15 would give 26.
TEST(StatusViewModelTest, ThirdPartyKeepsTheProfileLastRead) {
  StatusViewModel model(EnglishTexts());
  DiagnosticsSample sample = Connected();
  sample.profile->PowerSave = 2;
  sample.record.dtimPeriod = 3;
  sample.record.beaconCount = 0;
  model.Refresh(sample);
  sample.profile.reset();  // ThirdPartyConfig in force: nothing read
  sample.record.beaconCount = 4;
  model.Refresh(sample);
  EXPECT_EQ(model.quality().position, 80);  // 4 of 5 DTIM beacons
}

// One gauge expectation: the quality passed in and the colour, position and text expected back.
struct GaugeCase {
  int quality;
  BarColour colour;
  int position;
  std::string text;
};

// -1 and 0 show dashes at position 0. 1 to 32 is red, 33 to 65 yellow and 66 to 100 green. 101 is
// out of range and shows dashes at position 0, but in green.
TEST(QualityGaugeTest, ColourAndText) {
  const GaugeCase cases[] = {
      {-1, BarColour::kRed, 0, "Signal Quality:  --"},
      {0, BarColour::kRed, 0, "Signal Quality:  --"},
      {1, BarColour::kRed, 1, "Signal Quality:  1 %"},
      {32, BarColour::kRed, 32, "Signal Quality:  32 %"},
      {33, BarColour::kYellow, 33, "Signal Quality:  33 %"},
      {65, BarColour::kYellow, 65, "Signal Quality:  65 %"},
      {66, BarColour::kGreen, 66, "Signal Quality:  66 %"},
      {100, BarColour::kGreen, 100, "Signal Quality:  100 %"},
      {101, BarColour::kGreen, 0, "Signal Quality:  --"},
  };
  for (const GaugeCase& c : cases) {
    const connection::SignalBar gauge = QualityGauge(c.quality, EnglishTexts());
    EXPECT_EQ(gauge.colour, c.colour) << c.quality;
    EXPECT_EQ(gauge.position, c.position) << c.quality;
    EXPECT_EQ(gauge.text, c.text) << c.quality;
  }
}

// Domains 0 to 10 have names. 11, 64 and -1 show dashes. A value whose low two bytes are letters
// shows as WW with that country: 'D' | 'E' << 8 is 0x4544, which reads "WW (DE)".
TEST(RegulatoryDomainTest, Names) {
  const std::pair<int32_t, std::string> cases[] = {
      {0, "FCC"},
      {1, "ETSI"},
      {2, "TELEC"},
      {3, "WW"},
      {4, "KCC"},
      {5, "CA"},
      {6, "FR"},
      {7, "GB"},
      {8, "AU"},
      {9, "NZ"},
      {10, "CN"},
      {11, "---"},
      {64, "---"},
      {-1, "---"},
      {'D' | ('E' << 8), "WW (DE)"},
      {'U' | ('S' << 8), "WW (US)"},
  };
  for (const auto& [domain, name] : cases)
    EXPECT_EQ(RegulatoryDomainName(domain), name) << domain;
}

}  // namespace
}  // namespace zpk::diagnostics
