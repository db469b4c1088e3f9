/*
 * Tests that BuildStatusLines turns an adapter StatusRecord plus StatusInputs into three display
 * texts (status, IP and signal), and that DriverVersionText formats a packed version number.
 * Record fixes the configuration name, so each table row varies only card state, RSSI, address and
 * inputs. The rows cover every card state, the dashes shown when data is absent, and the case
 * where the inputs override the state.
 */
#include "adapter/status_lines.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zpk::adapter {
namespace {

// Value-initialises the record so unset fields are zero, then always names the configuration
// "Work"; that is the name the connected and associated rows expect.
StatusRecord Record(uint32_t cardState, int32_t rssi, std::array<uint8_t, 4> ip) {
  StatusRecord record{};
  record.cardState = cardState;
  record.rssi = rssi;
  std::strcpy(record.configName, "Work");
  std::memcpy(record.clientIp, ip.data(), 4);
  return record;
}

TEST(StatusLinesTest, TextsOfEveryState) {
  struct Case {
    uint32_t cardState;
    int32_t rssi;
    std::array<uint8_t, 4> ip;
    StatusInputs inputs;
    const char* status;
    const char* ip_line;
    const char* signal;
  };
  const std::array<uint8_t, 4> address{10, 20, 0, 113};
  const std::array<uint8_t, 4> none{};
  // The same inputs serve most rows; only the Office row (first field false) and the Radio
  // Disabled row (third field false) use others.
  const StatusInputs profile{true, "Office", true};
  // The expected signal texts show the RSSI is not copied as is: -10 is shown as -20 and -96 as
  // dashes.
  const Case cases[] = {
      {0, -50, address, profile, "Status: Down", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {1, -50, address, profile, "Status: Not Associated", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {2, -58, address, profile, "Status: Connected to Work", "IP:       10.20.0.113",
       "Signal Strength: -58 dBm"},
      {2, -58, none, profile, "Status: Associated to Work", "IP:       ---.---.---.---",
       "Signal Strength: -58 dBm"},
      // Without an SSID in the active profile the adapter's SSID is the name.
      {3,
       -10,
       address,
       {false, "Office", true},
       "Status: Authenticated to Office",
       "IP:       10.20.0.113",
       "Signal Strength: -20 dBm"},
      {2, -96, address, profile, "Status: Connected to Work", "IP:       10.20.0.113",
       "Signal Strength: -- dBm"},
      {4, 0, none, profile, "Status: FCC Test Mode", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {5, 0, none, profile, "Status: Not MRW card", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {6, 0, none, profile, "Status: Externally Disabled", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {7, 0, none, profile, "Status: Error", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {99, 0, none, profile, "Status: Initializing", "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
      {2,
       -58,
       address,
       {true, "", false},
       "Status: Radio Disabled",
       "IP:       ---.---.---.---",
       "Signal Strength: -- dBm"},
  };
  // Rows repeat card state 2, so the streamed state alone may not single out a failing row.
  for (const Case& c : cases) {
    StatusLines lines = BuildStatusLines(Record(c.cardState, c.rssi, c.ip), c.inputs);
    EXPECT_EQ(lines.status, c.status) << c.cardState;
    EXPECT_EQ(lines.ip, c.ip_line) << c.cardState;
    EXPECT_EQ(lines.signal, c.signal) << c.cardState;
  }
}

TEST(StatusLinesTest, DriverVersionText) {
  // 0x00030411 splits into a 16-bit major 3 and the bytes 0x04 and 0x11, giving 3.4.17. The
  // all-ones value shows the first part takes 16 bits (65535) and the others 8 bits each.
  EXPECT_EQ(DriverVersionText(0x00030411), "3.4.17");
  EXPECT_EQ(DriverVersionText(0xFFFFFFFF), "65535.255.255");
}

}  // namespace
}  // namespace zpk::adapter
