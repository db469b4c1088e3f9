/*
 * Checks the status line, signal icon and ping-line flag that SummaryPageModel derives from a
 * StatusSnapshot. Each test builds its snapshot with OfficeSnapshot, changes one field and calls
 * Refresh, then reads line(), icon() or pingShown(). The table tests build a fresh model for each
 * row, or refresh it from a fixed starting snapshot, so no row inherits another's state.
 */
#include "pages/connection/summary_page_model.h"

#include <gtest/gtest.h>

#include "pages/connection/connection_texts.h"
#include "pages/connection/snapshot_builder.h"

namespace zpk::connection {
namespace {

// An all-zero access point address. The last row of the EAP table shows it turns the line into
// "Associated" even when the EAP method would otherwise be named.
constexpr std::array<uint8_t, 4> kNoIp = {0, 0, 0, 0};

class SummaryPageModelTest : public ::testing::Test {
 protected:
  app::OwnTexts texts_{{ConnectionTexts()}};
};

// The method name replaces the "Status:" text only when namesEapMethod is set and eapType is 1
// through 7. Types 0 and 8 fall back to the plain connected line. Named lines begin with a space
// and have no "Status:" prefix.
TEST_F(SummaryPageModelTest, ConnectedLinePerGinaValAndEapType) {
  struct Case {
    bool namesMethod;
    uint32_t eapType;
    std::array<uint8_t, 4> ip;
    const char* line;
  } cases[] = {
      {false, 5, {127, 20, 0, 100}, "Status:  Connected to Office"},
      {true, 0, {127, 20, 0, 100}, "Status:  Connected to Office"},
      {true, 1, {127, 20, 0, 100}, " LEAP Authenticated to Office"},
      {true, 2, {127, 20, 0, 100}, " EAP-FAST Authenticated to Office"},
      {true, 3, {127, 20, 0, 100}, " MS-PEAP Authenticated to Office"},
      {true, 4, {127, 20, 0, 100}, " PEAP-GTC Authenticated to Office"},
      {true, 5, {127, 20, 0, 100}, " EAP-TLS Authenticated to Office"},
      {true, 6, {127, 20, 0, 100}, " EAP-TTLS Authenticated to Office"},
      {true, 7, {127, 20, 0, 100}, " PEAP-TLS Authenticated to Office"},
      {true, 8, {127, 20, 0, 100}, "Status:  Connected to Office"},
      {true, 5, kNoIp, "Status:  Associated to Office"},
  };
  for (const Case& c : cases) {
    // Card state 2 is the state that the LinesAndIconsPerState table shows as "Connected to".
    StatusSnapshot snapshot = OfficeSnapshot(2, -58, c.ip);
    snapshot.namesEapMethod = c.namesMethod;
    snapshot.record.eapType = c.eapType;
    SummaryPageModel model(texts_);
    model.Refresh(snapshot, false);
    // Streaming eapType names the failing row, because several rows expect the same text.
    EXPECT_EQ(model.line(), c.line) << c.eapType;
  }
}

// When the profile has no SSID of its own, the snapshot's current SSID fills the name slot of the
// connected line.
TEST_F(SummaryPageModelTest, TheSsidStandsInForTheNameWithoutMangling) {
  // A short name that also occurs in the fixed text ("t" in "Status", "Connected to").
  StatusSnapshot snapshot = OfficeSnapshot(2);
  std::strcpy(snapshot.record.configName, "t");
  snapshot.profileHasSsid = false;
  // The colon is kept as written, so the SSID is inserted as plain text.
  snapshot.currentSsid = "Lab:2";
  SummaryPageModel model(texts_);
  model.Refresh(snapshot, false);
  EXPECT_EQ(model.line(), "Status:  Connected to Lab:2");
  snapshot.currentSsid.clear();  // an empty SSID ends too
  model.Refresh(snapshot, false);
  // The fixed text before the empty name, including its trailing space, is kept unchanged.
  EXPECT_EQ(model.line(), "Status:  Connected to ");
}

// The icon follows the signal strength only in the associated states 2 and 3. At -58 and -70 it is
// good, at -75 and -90 medium, and at -91 weak. States 0, 1, 7 and 9 show no icon.
TEST_F(SummaryPageModelTest, LinesAndIconsPerState) {
  struct Case {
    uint32_t cardState;
    int32_t rssi;
    const char* line;
    SignalIcon icon;
  } cases[] = {
      {0, -58, "Status:  Down", SignalIcon::kNone},
      {1, -58, "Status:  Not Associated", SignalIcon::kNone},
      {2, -58, "Status:  Connected to Office", SignalIcon::kGood},
      {2, -70, "Status:  Connected to Office", SignalIcon::kGood},
      {2, -75, "Status:  Connected to Office", SignalIcon::kMedium},
      {3, -90, "Status:  Authenticated to Office", SignalIcon::kMedium},
      {3, -91, "Status:  Authenticated to Office", SignalIcon::kWeak},
      {7, -58, "Status:  Error", SignalIcon::kNone},
      {9, -58, "Status:  Initializing", SignalIcon::kNone},
  };
  for (const Case& c : cases) {
    SummaryPageModel model(texts_);
    // A first refresh at -80 leaves a medium icon. Rows that expect kNone therefore prove the icon
    // is cleared, not just left unset.
    model.Refresh(OfficeSnapshot(2, -80), false);
    model.Refresh(OfficeSnapshot(c.cardState, c.rssi), false);
    EXPECT_EQ(model.line(), c.line) << c.cardState;
    EXPECT_EQ(model.icon(), c.icon) << c.cardState;
  }
}

// In states 4 to 6 the icon set by the earlier -80 refresh stays medium, even though -40 would
// count as good.
TEST_F(SummaryPageModelTest, StatesFourToSixKeepTheIcon) {
  struct Case {
    uint32_t cardState;
    const char* line;
  } cases[] = {{4, "Status:  FCC Test Mode"},
               {5, "Status:  Not MRW card"},
               {6, "Status:  Externally Disabled"}};
  for (const Case& c : cases) {
    SummaryPageModel model(texts_);
    model.Refresh(OfficeSnapshot(2, -80), false);
    model.Refresh(OfficeSnapshot(c.cardState, -40), false);
    EXPECT_EQ(model.line(), c.line);
    EXPECT_EQ(model.icon(), SignalIcon::kMedium);
  }
}

TEST_F(SummaryPageModelTest, RadioOffAndPingLine) {
  SummaryPageModel model(texts_);
  // Before any Refresh the main line reads Down. The bluetooth line has a single space after the
  // colon, unlike the main line's two.
  EXPECT_EQ(model.line(), "Status:  Down");
  EXPECT_EQ(model.bluetoothLine(), "Status: Down");
  StatusSnapshot off = OfficeSnapshot(2);
  off.radioEnabled = false;
  // A disabled radio overrides card state 2. The second argument to Refresh alone decides
  // pingShown, as the next refresh with false shows.
  model.Refresh(off, true);
  EXPECT_EQ(model.line(), "Status:  Radio Disabled");
  EXPECT_EQ(model.icon(), SignalIcon::kNone);
  EXPECT_TRUE(model.pingShown());
  model.Refresh(off, false);
  EXPECT_FALSE(model.pingShown());
}

}  // namespace
}  // namespace zpk::connection
