// End to end: zpkctl scan against mrwsimd through the driver's device (NDIS 5.1) and through the
// WLAN service (NDIS 6.20), on a temporary registry and runtime directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "e2e/simulator_fixture.h"

namespace zpk::e2e {
namespace {

// What the scan dialog would show of a network, and what classifies it.
struct Row {
  std::string ssid, bssid, security;
  uint32_t channel, securityType, eapRequired;
  // The defaulted comparison lets EXPECT_EQ compare whole row vectors field by field.
  bool operator==(const Row&) const = default;
};

// Lets gtest print each differing row when the vector comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.ssid << " " << row.bssid << " ch" << row.channel << " " << row.security << " ("
             << row.securityType << ") eap " << row.eapRequired;
}

// The default environment as the scan classifies it.
const std::vector<Row> kDefaultNetworks = {
    {"Office", "00:11:22:33:44:55", "WPA2 PSK", 36, 5, 0},
    {"Guest", "00:11:22:33:44:66", "None", 6, 0, 0},
    {"Corp", "00:11:22:33:44:77", "WPA2 AES", 11, 6, 1},
    {"", "00:11:22:33:44:88", "WPA2 PSK", 149, 5, 0},
    {"Cafe-Weak", "00:11:22:33:44:99", "WPA2 PSK", 1, 5, 0},
};

class ScanE2eTest : public SimulatorFixture {
 protected:
  void SetUp() override {
    SimulatorFixture::SetUp();
    // Every test starts from the installer's registry values; a failed import stops the test
    // before any scan.
    ASSERT_EQ(Zpkctl({"reg", "import", Source("sim/installer.reg")}).first, 0);
  }

  // Runs the scan in JSON mode and keeps only the fields a Row holds. json::parse throws on output
  // that is not JSON, which fails the test.
  std::vector<Row> ScanRows() {
    auto [status, out] = Zpkctl({"--json", "scan"});
    EXPECT_EQ(status, 0) << out;
    std::vector<Row> rows;
    const nlohmann::json document = nlohmann::json::parse(out);
    for (const auto& n : document["networks"]) {
      // The BSSID is read from the "bssidText" key. Each JSON value converts implicitly to the
      // field's type, and a value of the wrong type throws.
      rows.push_back({n["ssid"], n["bssidText"], n["security"], n["channel"], n["securityType"],
                      n["eapRequired"]});
    }
    return rows;
  }
};

TEST_F(ScanE2eTest, DevicePathAtNdis51) {
  StartSimulator({"--ndis", "5.1"});
  EXPECT_EQ(ScanRows(), kDefaultNetworks);
  // The phrase missing from the simulator's error log shows the scan was served through the
  // device, not the WLAN service.
  EXPECT_EQ(SimulatorLog().find("through the WLAN service"), std::string::npos);
}

TEST_F(ScanE2eTest, WlanServiceAtNdis620) {
  StartSimulator({"--ndis", "6.20"});
  EXPECT_EQ(ScanRows(), kDefaultNetworks);
  EXPECT_NE(SimulatorLog().find("scan requested through the WLAN service"), std::string::npos);
}

// At 6.20 with the WLAN service switched off, the same networks must still come back, and none
// through that service.
TEST_F(ScanE2eTest, WithoutTheWlanServiceTheDeviceServes) {
  StartSimulator({"--ndis", "6.20", "--no-wlan-service"});
  EXPECT_EQ(ScanRows(), kDefaultNetworks);
  EXPECT_EQ(SimulatorLog().find("through the WLAN service"), std::string::npos);
}

// Text mode prints one header line plus one line per network: 1 + 5 = 6.
TEST_F(ScanE2eTest, TextListsOneRowPerNetwork) {
  StartSimulator({});
  auto [status, out] = Zpkctl({"scan"});
  EXPECT_EQ(status, 0);
  std::vector<std::string> lines;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);)
    lines.push_back(line);
  ASSERT_EQ(lines.size(), 6u) << out;
  EXPECT_EQ(lines[0].substr(0, 4), "SSID");
  EXPECT_EQ(lines[1].substr(0, 6), "Office");
  EXPECT_NE(lines[1].find("00:11:22:33:44:55"), std::string::npos);
  // The spaces keep 36 from matching inside another number, such as part of a BSSID.
  EXPECT_NE(lines[1].find(" 36 "), std::string::npos);
  EXPECT_NE(lines[1].find("WPA2 PSK"), std::string::npos);
  EXPECT_NE(lines[2].find("None"), std::string::npos);
  // The Corp line ends in "Yes" because its eapRequired is 1.
  EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "Yes");
  // The fifth network has an empty SSID and is shown as "(hidden)".
  EXPECT_EQ(lines[4].substr(0, 8), "(hidden)");
}

// No simulator is started here, so no device answers. The exit status and the JSON "result" are
// both 1, and the reason goes to the error output.
TEST_F(ScanE2eTest, WithoutTheAdapterNoScanIsPossible) {
  auto [status, out] = Zpkctl({"--json", "scan"});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(nlohmann::json::parse(out)["result"], 1) << out;
  EXPECT_NE(ReadFile(dir_ + "/zpkctl.err").find("Error: No scan was possible"), std::string::npos);
}

}  // namespace
}  // namespace zpk::e2e
