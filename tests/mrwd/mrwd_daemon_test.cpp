// mrwd as a process on a wired 802.1X segment of the test's own: profiles added and activated with
// zpkctl authenticate for real against hostapd's EAP server, dnsmasq leases the address, and the
// front end's status, renew and ping see the real interface.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process.h"
#include "netns_fixture.h"
#include "platform/certificate_store.h"
#include "platform/wlan_api.h"

namespace zpk::mrwd {
namespace {

using namespace std::chrono_literals;

// The longest wait for an authentication to end, whether it succeeds or fails.
constexpr auto kAuthenticationLimit = 30s;
// Operating-system versions at which the front end offers commands to the WLAN service first
// (service level 4 with the NDIS version mrwd reports), and at which it uses the driver's device
// alone.
constexpr const char* kWithWlanService = "6.1";
// Passed as ZPK_OS_VERSION to a zpkctl run so that it reads through the driver's device alone.
// That output is the reference the WLAN-service path is compared with.
constexpr const char* kDeviceOnly = "5.1";

struct CliResult {
  // Stays -1 unless a Wait result is stored.
  int status = -1;
  std::string output;
};

// Reads the whole file. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The SHA-1 thumbprint of a certificate file, as 40 hexadecimal digits.
std::string Thumbprint(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  std::optional<platform::CertificateInfo> info = platform::ParseCertificate(bytes);
  std::string hex;
  char digits[3];
  // When the certificate cannot be parsed, the loop runs over a zero-filled array, so the result
  // still has 40 digits.
  for (uint8_t byte : info ? info->thumbprint : std::array<uint8_t, 20>{}) {
    // The buffer holds two digits plus the terminating NUL.
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return hex;
}

class MrwdDaemon : public ::testing::Test {
 protected:
  // One segment is shared by every test of the suite and destroyed once after the last.
  static void SetUpTestSuite() { segment_ = std::make_unique<testing::NetnsSegment>(); }
  static void TearDownTestSuite() { segment_.reset(); }

  void SetUp() override {
    // A segment that failed to set up skips each test, with the segment's own failure text.
    if (!segment_->failure().empty())
      GTEST_SKIP() << segment_->failure();
    dir_ = segment_->scratch();
    // The administrator password file that every --admin-password-file argument points to.
    WriteFile("admin", "VIDOVU\n");
    // Each test starts from the registry imported from sim/installer.reg. Without it the later
    // zpkctl calls have no settings to act on.
    ASSERT_EQ(Zpkctl({"reg", "import", e2e::Source("sim/installer.reg")}).status, 0);
  }

  void TearDown() override {
    // mrwd_ is set only by StartMrwd. A test that never started mrwd stops nothing, and a nonzero
    // exit prints the daemon's log.
    if (mrwd_) {
      EXPECT_EQ(mrwd_->Stop(), 0) << Log();
    }
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the path is returned.
    std::ofstream(path) << text;
    return path;
  }

  // Prefix that runs a program in the station's namespace with the product's settings.
  std::vector<std::string> InStation(const std::string& program,
                                     const std::string& osVersion = kWithWlanService) const {
    // env sets the product's variables, then ip netns exec runs the program inside the station's
    // namespace. Callers append the program's own arguments after this prefix.
    return {"/usr/bin/env",
            "ZPK_REGISTRY=" + dir_ + "/registry.db",
            "ZPK_RUNTIME_DIR=" + dir_ + "/run",
            "ZPK_CERT_DIR=" + segment_->Value("CERT_DIR"),
            "ZPK_OS_VERSION=" + osVersion,
            "ip",
            "netns",
            "exec",
            segment_->Value("NS_STA"),
            program};
  }

  CliResult Zpkctl(const std::vector<std::string>& args,
                   const std::string& osVersion = kWithWlanService) {
    std::vector<std::string> command = InStation(ZPK_ZPKCTL_PATH, osVersion);
    command.insert(command.end(), args.begin(), args.end());
    // stdout goes to zpkctl.out and stderr to zpkctl.err. Both files are rewritten on each run,
    // and the result's output joins the two.
    e2e::Process process(command, dir_ + "/zpkctl.out", dir_ + "/zpkctl.err");
    CliResult result;
    result.status = process.Wait(60s);
    result.output = process.Output() + FileText(dir_ + "/zpkctl.err");
    return result;
  }

  // Adds the profile and makes it the active one, as an administrator.
  void Activate(const std::string& name, const std::vector<std::string>& fields) {
    // The profile is added first and then activated. An ASSERT failure only returns from Activate,
    // not from the test.
    std::vector<std::string> add = {"profile", "add", name};
    add.insert(add.end(), fields.begin(), fields.end());
    add.insert(add.end(), {"--admin-password-file", dir_ + "/admin"});
    ASSERT_EQ(Zpkctl(add).status, 0);
    ASSERT_EQ(
        Zpkctl({"profile", "activate", name, "--admin-password-file", dir_ + "/admin"}).status, 0);
  }

  void StartMrwd() {
    std::vector<std::string> command = InStation(ZPK_MRWD_PATH);
    command.insert(command.end(), {"--interface", segment_->Value("IF_STA")});
    mrwd_ = std::make_unique<e2e::Process>(command, dir_ + "/mrwd.out", dir_ + "/mrwd.err");
    // Waits up to 10 seconds for "serving" to appear in mrwd's stderr log before the test goes on.
    ASSERT_TRUE(e2e::Eventually([&] { return Log().find("serving") != std::string::npos; }, 10s))
        << Log();
  }

  std::string Log() const { return FileText(dir_ + "/mrwd.err"); }
  std::string Status() { return Zpkctl({"status"}).output; }

  // The CA that signed the authenticator's certificate, by its thumbprint in the Root store.
  std::string TestCa() const {
    return "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/Root/test-ca.pem");
  }

  std::vector<std::string> PeapFields(const std::string& user, const std::string& passwordFile,
                                      const std::string& ca) {
    return {"WEPType=6",       "EAPType=PEAP-MSCHAP", "--user",    user,
            "--password-file", passwordFile,          "--ca-cert", ca};
  }

  // Shared by all tests of the suite; created in SetUpTestSuite.
  static std::unique_ptr<testing::NetnsSegment> segment_;
  std::string dir_;
  std::unique_ptr<e2e::Process> mrwd_;
};

std::unique_ptr<testing::NetnsSegment> MrwdDaemon::segment_;

TEST_F(MrwdDaemon, PeapMschapv2AuthenticatesLeasesRenewsAndReachesTheGateway) {
  // Here mrwd is running before the profile is activated. The failure tests activate first and
  // then start mrwd.
  StartMrwd();
  Activate("Wired", PeapFields("alice", WriteFile("password", "s3cret\n"), TestCa()));
  // The gateway's address up to its last dot. For example, a.b.c.d gives "a.b.c", and the checks
  // then look for "a.b.c." in the status and the lease file.
  const std::string subnet =
      segment_->Value("GATEWAY").substr(0, segment_->Value("GATEWAY").rfind('.'));
  // Both conditions must hold at the same poll: authenticated, and an address in the gateway's
  // subnet.
  ASSERT_TRUE(e2e::Eventually(
      [&] {
        const std::string status = Status();
        return status.find("Status: Authenticated") != std::string::npos &&
               status.find("IP:       " + subnet + ".") != std::string::npos;
      },
      kAuthenticationLimit))
      << Status() << Log();
  EXPECT_NE(Log().find("profile \"Wired\" connected"), std::string::npos) << Log();
  // dnsmasq's lease file in the segment's scratch folder. Finding the subnet there shows the
  // address came from dnsmasq.
  const std::string leases = segment_->scratch() + "/segment/dnsmasq.leases";
  EXPECT_NE(FileText(leases).find(subnet + "."), std::string::npos);

  // A renew must report both the release call and the renew call, and still leave an address in
  // the subnet.
  const CliResult renew = Zpkctl({"renew"});
  EXPECT_EQ(renew.status, 0) << renew.output;
  EXPECT_NE(renew.output.find("Release OS call success"), std::string::npos) << renew.output;
  EXPECT_NE(renew.output.find("Renew OS call success"), std::string::npos) << renew.output;
  EXPECT_NE(Status().find("IP:       " + subnet + "."), std::string::npos);

  const CliResult ping = Zpkctl({"ping", segment_->Value("GATEWAY"), "--count", "2"});
  EXPECT_EQ(ping.status, 0) << ping.output;
  // Both of the two echo requests to the gateway must be answered.
  EXPECT_NE(ping.output.find("2 tries, 2 good"), std::string::npos) << ping.output;
}

// Each method the authenticator serves, activated in turn on one running mrwd.
TEST_F(MrwdDaemon, EachEapMethodAuthenticatesWhenItsProfileIsActivated) {
  const std::string password = WriteFile("password", "s3cret\n");
  const std::string ca = TestCa();
  const std::string userCertificate =
      "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/MY/client.pem");
  // Sets the TTLS inner method to 1, the value netns_8021x_test names kTtlsInnerMschapv2. It is
  // set globally before mrwd starts.
  ASSERT_EQ(Zpkctl({"global", "set", "TTLSInnerMethod=1", "--admin-password-file", dir_ + "/admin"})
                .status,
            0);
  struct Case {
    const char* name;
    std::vector<std::string> fields;
  };
  // The Fast case gives no --ca-cert, while the others name the test CA.
  const Case cases[] = {
      {"Gtc",
       {"WEPType=6", "EAPType=PEAP-GTC", "--user", "alice", "--password-file", password,
        "--ca-cert", ca}},
      {"Ttls",
       {"WEPType=6", "EAPType=EAP-TTLS", "--user", "alice", "--password-file", password,
        "--ca-cert", ca}},
      {"Tls",
       {"WEPType=6", "EAPType=EAP-TLS", "--user", "tls-user", "--user-cert", userCertificate,
        "--ca-cert", ca}},
      {"Fast", {"WEPType=6", "EAPType=EAP-FAST", "--user", "alice", "--password-file", password}},
  };
  // One mrwd serves every case. Each Activate replaces the active profile, and the wait is for
  // that profile's own "connected" line.
  StartMrwd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(c.name, c.fields);
    const std::string connected = "profile \"" + std::string(c.name) + "\" connected";
    EXPECT_TRUE(e2e::Eventually([&] { return Log().find(connected) != std::string::npos; },
                                kAuthenticationLimit))
        << Log();
    EXPECT_NE(Status().find("Status: Authenticated"), std::string::npos) << Status();
  }
}

struct Failure {
  const char* name;
  const char* user;
  const char* password;
  bool unrelatedCa;
  const char* reason;
};

// gtest prints a parameter with only its name.
void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.name;
}

class MrwdDaemonFailure : public MrwdDaemon, public ::testing::WithParamInterface<Failure> {};

TEST_P(MrwdDaemonFailure, EndsNotConnectedWithTheReason) {
  const Failure& failure = GetParam();
  std::string ca = TestCa();
  // The CA is named by bare file name, "other-ca.pem". It is found through certPath, which is set
  // to the segment's Other folder.
  if (failure.unrelatedCa) {
    // A CA file from the certificate folder of the global settings, one that did not sign the
    // authenticator's certificate.
    ASSERT_EQ(Zpkctl({"global", "set", "certPath=" + segment_->Value("CERT_DIR") + "/Other",
                      "--admin-password-file", dir_ + "/admin"})
                  .status,
              0);
    ca = "other-ca.pem";
  }
  // Activated before mrwd starts, so mrwd takes up the profile when it starts.
  Activate(
      failure.name,
      PeapFields(failure.user, WriteFile("password", failure.password + std::string("\n")), ca));
  StartMrwd();
  // Waits for the generic failure line first, then checks that the log also names the case's
  // reason.
  ASSERT_TRUE(e2e::Eventually([&] { return Log().find("did not connect") != std::string::npos; },
                              kAuthenticationLimit))
      << Log();
  EXPECT_NE(Log().find(failure.reason), std::string::npos) << Log();
  EXPECT_NE(Status().find("Status: Not Associated"), std::string::npos) << Status();
}

// The empty prefix and the name generator give each test its Failure's name, e.g. UnknownUser.
INSTANTIATE_TEST_SUITE_P(
    , MrwdDaemonFailure,
    ::testing::Values(Failure{"UnknownUser", "mallory", "s3cret", false, "refused the identity"},
                      Failure{"WrongPassword", "alice", "not the password", false,
                              "the server rejected the credentials"},
                      Failure{"UnrelatedCa", "alice", "s3cret", true,
                              "the server's certificate was rejected"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// A choice the interface cannot express is refused in the status and the log, never dropped.
TEST_F(MrwdDaemon, APreSharedKeyProfileIsRefusedOnAWiredPortWithItsReason) {
  // WEPType=5 with a passphrase file is the pre-shared key choice. It is activated before mrwd
  // starts.
  Activate("Home", {"WEPType=5", "--passphrase-file", WriteFile("phrase", "correct horse\n")});
  StartMrwd();
  // Checked with no wait beyond StartMrwd's wait for "serving".
  EXPECT_NE(Log().find("profile \"Home\" refused: a wired port"), std::string::npos) << Log();
  EXPECT_NE(Status().find("Status: Error"), std::string::npos) << Status();
}

// The status without its service level, which tells which path answered.
std::string WithoutServiceLevel(const std::string& status) {
  // If "Service level:" is missing, find returns npos and the whole status is kept.
  return status.substr(0, status.find("Service level:"));
}

// At a service level of 2 or more the front end offers the radio switch, the SSID, the scan and
// the BSS list to the WLAN service first: mrwd serves them there, with the device's answers.
TEST_F(MrwdDaemon, TheWlanServiceAnswersAsTheDriversDevice) {
  StartMrwd();
  // Connects to mrwd's WLAN service socket, found under the runtime directory that InStation
  // passes as ZPK_RUNTIME_DIR.
  platform::SocketWlanApi wlan(platform::WlanServiceSocketPath(dir_ + "/run"));
  uint32_t version = 0;
  platform::WlanHandle handle = 0;
  ASSERT_EQ(wlan.OpenHandle(platform::kWlanClientVersion, &version, &handle),
            platform::kWlanSuccess);
  std::vector<platform::WlanInterfaceInfo> interfaces;
  ASSERT_EQ(wlan.EnumInterfaces(handle, &interfaces), platform::kWlanSuccess);
  ASSERT_EQ(interfaces.size(), 1u);
  // The description names the segment's station port and wpa_supplicant.
  EXPECT_NE(interfaces[0].description.find("(" + segment_->Value("IF_STA") + ", wpa_supplicant)"),
            std::string::npos)
      << interfaces[0].description;
  // Service level 4 confirms the default zpkctl runs go through the WLAN service path.
  EXPECT_NE(Status().find("Service level: 4"), std::string::npos) << Status();

  // For each switch position, the WLAN-service status must come to equal the device-only status,
  // ignoring the service-level line. It is polled for up to 10 seconds.
  for (const char* radio : {"off", "on"}) {
    SCOPED_TRACE(radio);
    ASSERT_EQ(Zpkctl({"radio", radio}).status, 0);
    EXPECT_TRUE(e2e::Eventually(
        [&] {
          return WithoutServiceLevel(Status()) ==
                 WithoutServiceLevel(Zpkctl({"status"}, kDeviceOnly).output);
        },
        10s))
        << Status() << Zpkctl({"status"}, kDeviceOnly).output;
  }
  const CliResult scan = Zpkctl({"scan"});
  EXPECT_EQ(scan.status, 0) << scan.output;
  // The scan output must match the device-only run exactly, with no service-level part to strip.
  EXPECT_EQ(scan.output, Zpkctl({"scan"}, kDeviceOnly).output);
  // These log lines show that the radio switch and the scan were served through mrwd's WLAN
  // service.
  EXPECT_NE(Log().find("radio switched off"), std::string::npos) << Log();
  EXPECT_NE(Log().find("scan requested through the WLAN service"), std::string::npos) << Log();
}

}  // namespace
}  // namespace zpk::mrwd
