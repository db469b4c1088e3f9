// End to end: the diagnostics commands of zpkctl against mrwsimd, on a temporary registry and
// runtime directory. Echo requests go to loopback only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "e2e/simulator_fixture.h"
#include "platform/icmp_echo.h"

namespace zpk::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Only text followed by a separator becomes a line; for example "a\nb\n" gives {"a", "b"} and a
// trailing "c" would be dropped.
std::vector<std::string> Lines(const std::string& text, const char* separator = "\n") {
  std::vector<std::string> lines;
  size_t at = 0;
  const size_t step = std::strlen(separator);
  // at moves past the separator each round, so text between two adjacent separators becomes an
  // empty line.
  for (size_t end; (end = text.find(separator, at)) != std::string::npos; at = end + step)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

class DiagE2eTest : public SimulatorFixture {
 protected:
  // Each test starts from the installer and office profile imports, with the Text(High) debug
  // entry selected.
  void SetUp() override {
    SimulatorFixture::SetUp();
    logFile_ = dir_ + "/ib_queue.log";
    ASSERT_EQ(Zpkctl({"reg", "import", Source("sim/installer.reg")}).first, 0);
    ASSERT_EQ(Zpkctl({"reg", "import", Source("sim/office_profile.reg")}).first, 0);
    ASSERT_EQ(Zpkctl({"log-level", "set", "Text(High)"}).first, 0);
  }

  // The simulator writes its log queue to logFile_, which the ping test reads.
  void StartSimulator() { SimulatorFixture::StartSimulator({"--log-file", logFile_}); }

  // Connects with the Office profile, as activating it does.
  void Connect() {
    // A zero return fails the test; the status poll then waits up to ten seconds for the
    // connection.
    ASSERT_NE(SendSettingsChanged(1), 0u);
    ASSERT_TRUE(Eventually(
        [&] { return Zpkctl({"status"}).second.find("Connected to Office") != std::string::npos; },
        std::chrono::seconds(10)));
  }

  std::string logFile_;
};

TEST_F(DiagE2eTest, PingLoopbackThreeTimesAndTheServiceLogsStartAndStop) {
  // Ping tests need a working ICMP echo on this host and skip otherwise.
  if (!platform::OpenIcmpEcho()->IsValid())
    GTEST_SKIP() << "neither an ICMP datagram socket nor a raw socket is allowed here";
  StartSimulator();
  Connect();
  // Three echoes with a 10 ms delay yield seven lines: the heading, one line per try, two summary
  // lines and the end line.
  auto [status, out] = Zpkctl({"ping", "127.0.0.1", "--count", "3", "--delay", "10"});
  EXPECT_EQ(status, 0) << LastError();
  const auto lines = Lines(out);
  ASSERT_EQ(lines.size(), 7u) << out;
  EXPECT_EQ(lines[0], "----Start Ping----");
  for (int i = 1; i <= 3; ++i)
    EXPECT_THAT(lines[i], ::testing::MatchesRegex("\\(" + std::to_string(i) +
                                                  "\\) 127\\.0\\.0\\.1 success [0-9]+ ms"));
  EXPECT_EQ(lines[4], "3 tries, 3 good 100% success");
  EXPECT_THAT(lines[5], ::testing::MatchesRegex("Avg\\. Successful Ping time [0-9]+ ms"));
  EXPECT_EQ(lines[6], "----End Ping----");
  // The changed delay was saved as the page saves it.
  EXPECT_THAT(Zpkctl({"report", dir_ + "/r.txt"}).second, ::testing::IsEmpty());
  // The report shows the saved ping values: the delay of 10 replaced the default, while payload
  // and timeout kept theirs.
  EXPECT_THAT(ReadFile(dir_ + "/r.txt"), HasSubstr(" PING payload 32 timeout 5000 delay 10\r\n"));
  // The log file fills asynchronously, so it is polled for up to five seconds for the component
  // tag and both markers.
  ASSERT_TRUE(Eventually(
      [&] {
        const std::string log = ReadFile(logFile_);
        return log.find(" ZPK [") != std::string::npos &&
               log.find("PING_START") != std::string::npos &&
               log.find("PING_STOP") != std::string::npos;
      },
      std::chrono::seconds(5)))
      << ReadFile(logFile_);
}

TEST_F(DiagE2eTest, PingRefusesBadInputBeforeSendingOrSaving) {
  StartSimulator();
  Connect();
  // Refused addresses: a zero first octet, an octet above 255, and too few or too many octets.
  for (const char* bad : {"0.1.2.3", "256.1.1.1", "1.2.3", "1.2.3.4.5"}) {
    EXPECT_EQ(Zpkctl({"ping", bad, "--count", "1"}).first, 1) << bad;
    EXPECT_THAT(LastError(), HasSubstr("Invalid Destination IP Address.")) << bad;
  }
  // A trailing blank in the delay is refused as in the page rules. A 40000 ms timeout passes the
  // text check but is refused with a modification error.
  EXPECT_EQ(Zpkctl({"ping", "127.0.0.1", "--count", "1", "--delay", "5 "}).first, 1);
  EXPECT_THAT(LastError(), HasSubstr("Invalid Ping Delay"));
  EXPECT_EQ(Zpkctl({"ping", "127.0.0.1", "--count", "1", "--timeout", "40000"}).first, 1);
  EXPECT_THAT(LastError(), HasSubstr("MODIFICATION ERROR"));
  // A payload of 100 ends with status 2, unlike the other refusals.
  EXPECT_EQ(Zpkctl({"ping", "127.0.0.1", "--payload", "100"}).first, 2);
  // Nothing of the refused values was saved.
  ASSERT_EQ(Zpkctl({"report", dir_ + "/r.txt"}).first, 0) << LastError();
  // The refused timeout must not reach the saved config.
  EXPECT_THAT(ReadFile(dir_ + "/r.txt"), Not(HasSubstr("timeout 40000")));
}

TEST_F(DiagE2eTest, PingWithoutDestinationAnswersFromTheAccessPointOnLoopback) {
  if (!platform::OpenIcmpEcho()->IsValid())
    GTEST_SKIP() << "neither an ICMP datagram socket nor a raw socket is allowed here";
  StartSimulator();
  Connect();
  // Without a destination the ping goes to the access point, which the simulator places at
  // 127.20.0.1.
  auto [status, out] = Zpkctl({"ping", "--count", "1"});
  EXPECT_EQ(status, 0) << LastError();
  EXPECT_THAT(out, ::testing::ContainsRegex("\\(1\\) 127\\.20\\.0\\.1 success [0-9]+ ms")) << out;
}

TEST_F(DiagE2eTest, PingWithNoReplyIsAFailureInJsonToo) {
  // unshare --net needs root, so other users skip this test.
  if (geteuid() != 0)
    GTEST_SKIP() << "a network namespace of its own needs root";
  StartSimulator();
  Connect();
  // In a network namespace of its own, whose loopback is down, no echo can come back and
  // nothing leaves the machine.
  Process zpkctl({"/usr/bin/unshare", "--net", kZpkctl, "--registry", registry_, "--runtime-dir",
                  runtime_, "--json", "ping", "127.0.0.1", "--count", "2", "--delay", "10"},
                 dir_ + "/zpkctl.out", dir_ + "/zpkctl.err");
  EXPECT_EQ(zpkctl.Wait(std::chrono::seconds(60)), 1) << LastError();
  const std::string out = zpkctl.Output();
  // With --json the result field is 1, and the second try is reported as failed.
  EXPECT_THAT(out, ::testing::ContainsRegex("\"result\": *1\\b")) << out;
  EXPECT_THAT(out, HasSubstr("(2) 127.0.0.1 fail")) << out;
}

// The simulator is not started here, so no adapter has an address.
TEST_F(DiagE2eTest, PingWithoutAnAddressIsRefused) {
  // No adapter answers, so there is no own address to ping from.
  EXPECT_EQ(Zpkctl({"ping", "127.0.0.1", "--count", "1"}).first, 1);
  EXPECT_THAT(LastError(), HasSubstr("Invalid Device IP Address."));
}

TEST_F(DiagE2eTest, RenewReleasesAndRenewsTheSimulatedLease) {
  StartSimulator();
  Connect();
  // Lines end with a line feed only. The simulator log must show a release and a renew of a
  // 127.20.0.x lease, and status must still show an address in that range.
  auto [status, out] = Zpkctl({"renew"});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out,
            "***Release/Renew***\nRelease OS call success\nRenew OS call success\n"
            "---End Release/Renew---\n");
  const std::string simLog = ReadFile(dir_ + "/sim.err");
  EXPECT_THAT(simLog, HasSubstr("dhcp: released 127.20.0."));
  EXPECT_THAT(simLog, HasSubstr("dhcp: renewed 127.20.0."));
  EXPECT_THAT(Zpkctl({"status"}).second, HasSubstr("IP:       127.20.0."));
}

// After the radio goes off and on, the connection must come back within ten seconds.
TEST_F(DiagE2eTest, ReconnectSwitchesTheRadioAndTheAdapterComesBack) {
  StartSimulator();
  Connect();
  auto [status, out] = Zpkctl({"reconnect"});
  EXPECT_EQ(status, 0) << LastError();
  EXPECT_EQ(out, "---Reconnect---\ndisabling radio\nenabling radio\n---End Reconnect---\n");
  const std::string simLog = ReadFile(dir_ + "/sim.err");
  EXPECT_THAT(simLog, HasSubstr("radio switched off"));
  EXPECT_THAT(simLog, HasSubstr("radio switched on"));
  EXPECT_TRUE(Eventually(
      [&] { return Zpkctl({"status"}).second.find("Connected to Office") != std::string::npos; },
      std::chrono::seconds(10)));
}

TEST_F(DiagE2eTest, ReportMatchesTheCurrentState) {
  StartSimulator();
  Connect();
  const std::string path = dir_ + "/mrw_diags.txt";
  ASSERT_EQ(Zpkctl({"report", path}).first, 0) << LastError();
  const std::string text = ReadFile(path);
  // The report uses CRLF line ends and must end with the closing marker.
  ASSERT_TRUE(text.ends_with("---End Diagnostics---\r\n")) << text;
  const auto lines = Lines(text, "\r\n");
  ASSERT_GE(lines.size(), 30u) << text;
  EXPECT_EQ(lines[0], "***Diagnostics***");
  EXPECT_EQ(lines[1], "ZPK v48.3.2.33 Driver v3.04.17");
  EXPECT_THAT(lines[4], ::testing::StartsWith("Client Name:"));
  EXPECT_THAT(lines[6], ::testing::StartsWith(" AP Name:AP-3F-East IP: 127.20.0.1"));
  EXPECT_EQ(lines[8], "Profile Name: Office");
  EXPECT_EQ(lines[9], "1 configs, current 1, name Office");
  EXPECT_THAT(text, HasSubstr("\r\nConfig Dump Office\r\n client name zpk-demo\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\n SSID Office\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\n0 Configs found\r\n"));  // nothing under Comm\ZODUZ10A1
  // No empty lines may appear anywhere in the report.
  EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);

  // A path inside a directory that does not exist makes the report fail with status 1.
  EXPECT_EQ(Zpkctl({"report", dir_ + "/missing/r.txt"}).first, 1);
  EXPECT_THAT(LastError(), HasSubstr("could not be written"));
}

}  // namespace
}  // namespace zpk::e2e
