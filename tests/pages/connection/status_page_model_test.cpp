/*
 * Tests StatusPageModel, which turns a StatusSnapshot into a status line, an IP line and a signal
 * bar. Each card state maps to a status text, and only the associated and authenticated states
 * show the address and signal. States 4, 5 and 7 keep the IP and signal of the previous refresh,
 * while a disabled radio overrides every state. StatusLine takes a predicate saying whether a text
 * fits and drops the "Status: " prefix when the full line does not fit.
 */
#include "pages/connection/status_page_model.h"

#include <gtest/gtest.h>

#include "pages/connection/connection_texts.h"
#include "pages/connection/snapshot_builder.h"

namespace zpk::connection {
namespace {

constexpr std::array<uint8_t, 4> kNoIp = {0, 0, 0, 0};
const std::string kNoIpLine = "IP:       ---.---.---.---";

class StatusPageModelTest : public ::testing::Test {
 protected:
  // The predicate accepts any text, so the full line with its prefix is returned.
  std::string Line(const StatusPageModel& model) const {
    return model.StatusLine([](std::string_view) { return true; });
  }
  app::OwnTexts texts_{{ConnectionTexts()}};
};

TEST_F(StatusPageModelTest, LinesPerCardState) {
  // State 2 reads "Connected" with an address and "Associated" without one. State 3 shows its
  // address. State 6 hides the address it has. State 8 and any unlisted code up to 0xFFFFFFFF read
  // "Initializing".
  struct Case {
    uint32_t cardState;
    std::array<uint8_t, 4> ip;
    const char* status;
    const char* ipLine;
    const char* bar;
  } cases[] = {
      {0, kNoIp, "Status: Down", "IP:       ---.---.---.---", "Signal Strength: -- dBm"},
      {1, kNoIp, "Status: Not Associated", "IP:       ---.---.---.---", "Signal Strength: -- dBm"},
      {2,
       {127, 20, 0, 100},
       "Status: Connected to Office",
       "IP:       127.20.0.100",
       "Signal Strength: -58 dBm"},
      {2, kNoIp, "Status: Associated to Office", "IP:       ---.---.---.---",
       "Signal Strength: -58 dBm"},
      {3,
       {10, 0, 0, 5},
       "Status: Authenticated to Office",
       "IP:       10.0.0.5",
       "Signal Strength: -58 dBm"},
      {6,
       {10, 0, 0, 5},
       "Status: Externally Disabled",
       "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {8, kNoIp, "Status: Initializing", "IP:       ---.---.---.---", "Signal Strength: -- dBm"},
      {0xFFFFFFFF, kNoIp, "Status: Initializing", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
  };
  for (const Case& c : cases) {
    StatusPageModel model(texts_);
    model.Refresh(OfficeSnapshot(c.cardState, -58, c.ip));
    EXPECT_EQ(Line(model), c.status) << c.cardState;
    EXPECT_EQ(model.ipLine(), c.ipLine) << c.cardState;
    EXPECT_EQ(model.bar().text, c.bar) << c.cardState;
  }
}

TEST_F(StatusPageModelTest, TestModeForeignCardAndErrorKeepTheSignalOfTheLastRefresh) {
  // The second refresh's -80 and zero address are ignored for these states, which keep the first
  // refresh's address and -61.
  for (uint32_t state : {4u, 5u, 7u}) {
    StatusPageModel model(texts_);
    model.Refresh(OfficeSnapshot(2, -61));
    model.Refresh(OfficeSnapshot(state, -80, kNoIp));
    EXPECT_EQ(model.ipLine(), "IP:       127.20.0.100") << state;
    EXPECT_EQ(model.bar().text, "Signal Strength: -61 dBm") << state;
    EXPECT_EQ(model.bar().position, -61) << state;
  }
  StatusPageModel model(texts_);
  model.Refresh(OfficeSnapshot(7));
  EXPECT_EQ(Line(model), "Status: Error");
}

TEST_F(StatusPageModelTest, RadioOffWinsOverTheDriversState) {
  // Whatever the driver reports, a disabled radio shows dashes and puts the bar at kBarLow.
  for (uint32_t state : {2u, 3u, 4u, 7u}) {
    StatusPageModel model(texts_);
    model.Refresh(OfficeSnapshot(2));
    StatusSnapshot off = OfficeSnapshot(state);
    off.radioEnabled = false;
    model.Refresh(off);
    EXPECT_EQ(Line(model), "Status: Radio Disabled") << state;
    EXPECT_EQ(model.ipLine(), kNoIpLine) << state;
    EXPECT_EQ(model.bar().text, "Signal Strength: -- dBm") << state;
    EXPECT_EQ(model.bar().position, kBarLow) << state;
  }
}

TEST_F(StatusPageModelTest, BarColourAndPositionPerSignal) {
  struct Case {
    int32_t rssi;
    int position;
    BarColour colour;
    const char* text;
  } cases[] = {
      {-10, -20, BarColour::kGreen, "Signal Strength: -20 dBm"},  // clamped while associated
      {-20, -20, BarColour::kGreen, "Signal Strength: -20 dBm"},
      {-70, -70, BarColour::kGreen, "Signal Strength: -70 dBm"},
      {-71, -71, BarColour::kYellow, "Signal Strength: -71 dBm"},
      {-90, -90, BarColour::kYellow, "Signal Strength: -90 dBm"},
      {-91, -91, BarColour::kRed, "Signal Strength: -91 dBm"},
      {-95, -95, BarColour::kRed, "Signal Strength: -95 dBm"},
      {-96, -95, BarColour::kRed, "Signal Strength: -- dBm"},
      {-2147483647 - 1, -95, BarColour::kRed, "Signal Strength: -- dBm"},
  };
  for (const Case& c : cases) {
    StatusPageModel model(texts_);
    model.Refresh(OfficeSnapshot(2, c.rssi));
    EXPECT_EQ(model.bar().position, c.position) << c.rssi;
    EXPECT_EQ(model.bar().colour, c.colour) << c.rssi;
    EXPECT_EQ(model.bar().text, c.text) << c.rssi;
  }
}

TEST_F(StatusPageModelTest, ALineThatDoesNotFitDropsTheStatusPrefix) {
  StatusPageModel model(texts_);
  model.Refresh(OfficeSnapshot(2, -58, kNoIp));
  // "Status: Associated to Office" has 28 characters and fails the 20-character limit. Without the
  // prefix it has exactly 20, which fits.
  auto narrow = [](std::string_view text) { return text.size() <= 20; };
  EXPECT_EQ(model.StatusLine(narrow), "Associated to Office");
  model.Refresh(OfficeSnapshot(0));
  EXPECT_EQ(model.StatusLine(narrow), "Status: Down");  // no shorter form
}

// When the profile has no SSID, the adapter's current SSID is shown, with its 8-bit byte
// re-encoded as UTF-8.
TEST_F(StatusPageModelTest, WithoutAProfileSsidTheAdaptersSsidIsShown) {
  StatusSnapshot snapshot = OfficeSnapshot(2);
  snapshot.profileHasSsid = false;
  snapshot.currentSsid = "Caf\xe9";  // 8-bit text from the adapter
  StatusPageModel model(texts_);
  model.Refresh(snapshot);
  EXPECT_EQ(Line(model), "Status: Connected to Caf\u00e9");
}

TEST_F(StatusPageModelTest, LongLinesAreCutToTwoHundredCharacters) {
  EXPECT_EQ(CutToCharacters("ab\u00e9d", 3), "ab\u00e9");
  EXPECT_EQ(CutToCharacters(std::string(300, 'x'), 200).size(), 200u);
  EXPECT_EQ(CutToCharacters("abc", 200), "abc");
}

}  // namespace
}  // namespace zpk::connection
