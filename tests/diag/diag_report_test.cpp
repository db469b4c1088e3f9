/*
 * Tests the diagnostics report: the lines built from a status record, the global settings and the
 * active or third-party profile, the optional values read from a registry, and the writing of
 * those lines to a file. ProfileState fills every input with known values, and the line tests
 * compare against it or change a few fields of it. The file tests work in a temporary folder.
 */
#include "diag/diag_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/memory_registry.h"
#include "platform/version.h"
#include "store/registry_access.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zpk::diag {
namespace {

using ::testing::ElementsAre;

// Copies at most N - 1 characters, so a long text is cut and the field's last byte is never
// written.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
}

ReportInputs ProfileState() {
  ReportInputs in;
  adapter::StatusRecord& s = in.status;
  s.cardState = 4;
  Put(s.configName, "Office");
  const uint8_t clientMac[6] = {0x00, 0x17, 0x23, 0x0a, 0x0b, 0x0c};
  std::memcpy(s.clientMac, clientMac, 6);
  const uint8_t clientIp[4] = {10, 20, 0, 57};
  std::memcpy(s.clientIp, clientIp, 4);
  Put(s.clientName, "LAPTOP");
  const uint8_t apMac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  std::memcpy(s.apMac, apMac, 6);
  const uint8_t apIp[4] = {10, 20, 0, 1};
  std::memcpy(s.apIp, apIp, 4);
  Put(s.apName, "AP-3F-East");
  s.eapType = 0;
  s.channel = 36;
  s.rssi = -58;
  s.bitRate = 54;
  s.txPower = 50;
  // Packs major, minor and build into one value; it prints as "Driver v3.10.07", with the last two
  // parts as two digits.
  s.driverVersion = 3 << 16 | 10 << 8 | 7;
  in.versionText = std::string(platform::kVersionText);
  in.numConfigs = 2;
  in.activeIndex = 1;
  in.activeName = "Office";
  store::GlobalConfig& g = in.global;
  g.Frag = 2346;
  g.RTS = 2347;
  g.RxDiversity = 3;
  g.TxDiversity = 3;
  g.authTimeout = 8;
  g.RoamTrigger = 70;
  g.RoamDelta = 10;
  g.RoamPeriod = 10;
  g.RegDomain = 3;
  g.TxMax = 100;
  g.PingPayload = 32;
  g.PingTimeout = 5000;
  g.PingDelay = 1000;
  g.RadioState = 1;
  Put(g.certPath, "/opt/zpk/Certs");
  g.bLRS = 0xFFFF;
  g.avgWindow = 8;
  g.probeDelay = 10;
  // The same eight bytes go into adminPWD and Save1 so the later check can prove no report line
  // carries either field.
  std::memcpy(g.adminPWD + 4, "SECRETPW", 8);
  Put(in.profile.ClientName, "LAPTOP");
  in.profile.PowerSave = 1;
  in.profile.TxPower = 50;
  in.profile.BitRate = 0;
  in.profile.RadioMode = 10;
  Put(in.profile.SSID, "Office");
  in.profile.AuthType = 0;
  in.profile.EAPType = 0;
  in.profile.WEPType = 6;
  std::memcpy(in.profile.Save1, "SECRETPW", 8);
  in.driverFullVersion = 0x03100705;
  in.configKeysFound = 2;
  return in;
}

TEST(DiagReportTest, LinesForAProfileInForce) {
  EXPECT_THAT(
      BuildReportLines(ProfileState()),
      ElementsAre(
          "***Diagnostics***", "ZPK v48.3.2.33 Driver v3.10.07",
          "cardstate 4, eapType 0, bitRate 54, txPower 50", "channel 36, rssi -58 ",
          "Client Name:LAPTOP IP: 10.20.0.57", "Client MAC: 00.17.23.0a.0b.0c",
          " AP Name:AP-3F-East IP: 10.20.0.1", "AP MAC: 00.11.22.33.44.55", "Profile Name: Office",
          "2 configs, current 1, name Office",
          "Global Settings Dump:", " frag 2346 RTS 2347 RX div 3, TX div 3 auth 8",
          " Roam trig 70 delta 10 period 10 ", " BTcoexist 0 LEDused 0 RegDomain 3 txMax 100 ",
          " PING payload 32 timeout 5000 delay 1000", " RadioState 1 FCCtest 0 AdminOverride 0",
          " Cert path /opt/zpk/Certs", " Limited Chan Set 0xFFFF", " Roam Avg Window 8",
          " Probe Delay 10", " Polled Mode 0", "DriverFullVersion v3.16.07.05",
          "Config Dump Office", " client name LAPTOP", " PowerSave 1 TxPower 50 ",
          " bitrate 0 radioMode 10", " SSID Office", " authType 0 eapType 0 wepType 6",
          "2 Configs found", "---End Diagnostics---"));
}

TEST(DiagReportTest, ThirdPartyRecordAndOptionalLines) {
  ReportInputs in = ProfileState();
  in.activeIndex = 0;
  in.activeName = "ThirdPartyConfig";
  Put(in.thirdParty.ClientName, "OTHER");
  in.thirdParty.PowerSave = 2;
  in.thirdParty.RadioMode = 10;
  // A major part of 256 shows the top field is not limited to one byte: it prints as v256.01.02.
  in.status.driverVersion = 256u << 16 | 1 << 8 | 2;
  in.switchedIrq = 1;
  in.driverFullVersion.reset();
  in.configKeysFound = 0;
  const auto lines = BuildReportLines(in);
  // An active index of 0 selects the third-party record, whose dump has no SSID or auth line. That
  // removes two of the thirty lines of the profile report, and the IRQ line adds one, so there are
  // 29.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[1], "ZPK v48.3.2.33 Driver v256.01.02");
  EXPECT_EQ(lines[9], "2 configs, current 0, name ThirdPartyConfig");
  EXPECT_EQ(lines[21], " IRQs disabled");
  EXPECT_EQ(lines[22], " DriverFullVersion: --");
  EXPECT_EQ(lines[23], "Config Dump ThirdPartyConfig");
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 24, lines.end()),
              ElementsAre(" client name OTHER", " PowerSave 2 TxPower 0 ",
                          " bitrate 0 radioMode 10", "0 Configs found", "---End Diagnostics---"));
  in.switchedIrq = 0;  // present but zero: no line
  // An absent driver full version still takes a line, printed as "--", while a zero IRQ value
  // takes none.
  EXPECT_EQ(BuildReportLines(in).size(), 28u);
  for (const auto& line : BuildReportLines(ProfileState()))
    EXPECT_EQ(line.find("SECRETPW"), std::string::npos) << line;
}

TEST(DiagReportTest, RegistryValuesAndProfileKeys) {
  platform::MemoryRegistry registry;
  ReportInputs in;
  // An empty registry leaves both optional values unset and the key count at zero.
  ReadReportRegistryValues(registry, &in);
  EXPECT_FALSE(in.switchedIrq.has_value());
  EXPECT_FALSE(in.driverFullVersion.has_value());
  EXPECT_EQ(in.configKeysFound, 0);
  store::RegistryAccess access(registry);
  access.CreateConfigKey(std::string(kReportConfigsKey) + "\\Config01");
  access.CreateConfigKey(std::string(kReportConfigsKey) + "\\Config20");
  access.CreateConfigKey(std::string(kReportConfigsKey) + "\\Config21");
  access.WriteDwordValue(kReportParmsKey, kDriverFullVersionValue, 0x01020304);
  access.CreateConfigKey(*store::ConfigKeyPath(store::kGlobalIndex));
  access.WriteDwordValue(*store::ConfigKeyPath(store::kGlobalIndex), kSwitchedIrqValue, 7);
  ReadReportRegistryValues(registry, &in);
  // Three Config keys were created but two are counted, so the count does not simply follow every
  // key under the configs key. The IRQ value is read from the global config key.
  EXPECT_EQ(in.configKeysFound, 2);
  EXPECT_EQ(in.driverFullVersion, 0x01020304u);
  EXPECT_EQ(in.switchedIrq, 7u);
}

class ReportFileTest : public ::testing::Test {
 protected:
  zpk::testing::TempDir temp_;
  // dir_ is initialised from temp_, which works only because temp_ is declared first.
  std::filesystem::path dir_ = temp_.path();
};

TEST_F(ReportFileTest, WritesCrLfLinesCutTo159Characters) {
  const std::string path = (dir_ / "mrw_diags.txt").string();
  // Old content longer than the report must not survive, so the file is replaced rather than
  // written over in place.
  std::ofstream(path) << "old content that is longer than the new report";
  ASSERT_TRUE(WriteReport(path, {"first", std::string(200, 'x'), ""}));
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Each line, the empty one included, ends in CR LF, and the 200-character line is cut to 159.
  EXPECT_EQ(bytes.str(), "first\r\n" + std::string(159, 'x') + "\r\n\r\n");
}

TEST_F(ReportFileTest, MissingFolderOrReadOnlyFileFails) {
  EXPECT_FALSE(WriteReport((dir_ / "missing" / "r.txt").string(), {"x"}));
  EXPECT_FALSE(WriteReport(dir_.string(), {"x"}));  // a folder cannot be written as a file
  const std::string path = (dir_ / "ro.txt").string();
  std::ofstream(path) << "x";
  ::chmod(path.c_str(), 0400);
  // The write is tried without privileges, since a privileged user could write past the read-only
  // mode and the case would pass for the wrong reason.
  zpk::testing::RunUnprivileged(dir_, [&] { EXPECT_FALSE(WriteReport(path, {"x"})); });
}

}  // namespace
}  // namespace zpk::diag
