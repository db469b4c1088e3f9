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

namespace zpk::mrwd {
namespace {

using namespace std::chrono_literals;

constexpr auto kAuthenticationLimit = 30s;

struct CliResult {
  int status = -1;
  std::string output;
};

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
  for (uint8_t byte : info ? info->thumbprint : std::array<uint8_t, 20>{}) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return hex;
}

class MrwdDaemon : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { segment_ = std::make_unique<testing::NetnsSegment>(); }
  static void TearDownTestSuite() { segment_.reset(); }

  void SetUp() override {
    if (!segment_->failure().empty())
      GTEST_SKIP() << segment_->failure();
    dir_ = segment_->scratch();
    WriteFile("admin", "VIDOVU\n");
    ASSERT_EQ(Zpkctl({"reg", "import", e2e::Source("sim/installer.reg")}).status, 0);
  }

  void TearDown() override {
    if (mrwd_) {
      EXPECT_EQ(mrwd_->Stop(), 0) << Log();
    }
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  // Prefix that runs a program in the station's namespace with the product's settings.
  std::vector<std::string> InStation(const std::string& program) const {
    return {"/usr/bin/env",
            "ZPK_REGISTRY=" + dir_ + "/registry.db",
            "ZPK_RUNTIME_DIR=" + dir_ + "/run",
            "ZPK_CERT_DIR=" + segment_->Value("CERT_DIR"),
            "ip",
            "netns",
            "exec",
            segment_->Value("NS_STA"),
            program};
  }

  CliResult Zpkctl(const std::vector<std::string>& args) {
    std::vector<std::string> command = InStation(ZPK_ZPKCTL_PATH);
    command.insert(command.end(), args.begin(), args.end());
    e2e::Process process(command, dir_ + "/zpkctl.out", dir_ + "/zpkctl.err");
    CliResult result;
    result.status = process.Wait(60s);
    result.output = process.Output() + FileText(dir_ + "/zpkctl.err");
    return result;
  }

  // Adds the profile and makes it the active one, as an administrator.
  void Activate(const std::string& name, const std::vector<std::string>& fields) {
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
    ASSERT_TRUE(e2e::Eventually([&] { return Log().find("serving") != std::string::npos; }, 10s))
        << Log();
  }

  std::string Log() const { return FileText(dir_ + "/mrwd.err"); }
  std::string Status() { return Zpkctl({"status"}).output; }

  std::vector<std::string> PeapFields(const std::string& passwordFile) {
    return {"WEPType=6",
            "EAPType=PEAP-MSCHAP",
            "--user",
            "alice",
            "--password-file",
            passwordFile,
            "--ca-cert",
            "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/Root/test-ca.pem")};
  }

  static std::unique_ptr<testing::NetnsSegment> segment_;
  std::string dir_;
  std::unique_ptr<e2e::Process> mrwd_;
};

std::unique_ptr<testing::NetnsSegment> MrwdDaemon::segment_;

TEST_F(MrwdDaemon, PeapMschapv2AuthenticatesLeasesRenewsAndReachesTheGateway) {
  StartMrwd();
  Activate("Wired", PeapFields(WriteFile("password", "s3cret\n")));
  const std::string subnet =
      segment_->Value("GATEWAY").substr(0, segment_->Value("GATEWAY").rfind('.'));
  ASSERT_TRUE(e2e::Eventually(
      [&] {
        const std::string status = Status();
        return status.find("Status: Authenticated") != std::string::npos &&
               status.find("IP:       " + subnet + ".") != std::string::npos;
      },
      kAuthenticationLimit))
      << Status() << Log();
  EXPECT_NE(Log().find("profile \"Wired\" connected"), std::string::npos) << Log();
  const std::string leases = segment_->scratch() + "/segment/dnsmasq.leases";
  EXPECT_NE(FileText(leases).find(subnet + "."), std::string::npos);

  const CliResult renew = Zpkctl({"renew"});
  EXPECT_EQ(renew.status, 0) << renew.output;
  EXPECT_NE(renew.output.find("Release OS call success"), std::string::npos) << renew.output;
  EXPECT_NE(renew.output.find("Renew OS call success"), std::string::npos) << renew.output;
  EXPECT_NE(Status().find("IP:       " + subnet + "."), std::string::npos);

  const CliResult ping = Zpkctl({"ping", segment_->Value("GATEWAY"), "--count", "2"});
  EXPECT_EQ(ping.status, 0) << ping.output;
  EXPECT_NE(ping.output.find("2 tries, 2 good"), std::string::npos) << ping.output;
}

// Each method the authenticator serves, activated in turn on one running mrwd.
TEST_F(MrwdDaemon, EachEapMethodAuthenticatesWhenItsProfileIsActivated) {
  const std::string password = WriteFile("password", "s3cret\n");
  const std::string ca = "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/Root/test-ca.pem");
  const std::string userCertificate =
      "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/MY/client.pem");
  ASSERT_EQ(Zpkctl({"global", "set", "TTLSInnerMethod=1", "--admin-password-file", dir_ + "/admin"})
                .status,
            0);
  struct Case {
    const char* name;
    std::vector<std::string> fields;
  };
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

TEST_F(MrwdDaemon, AnUnknownUserEndsNotConnectedWithTheReason) {
  const std::string ca = "hash://" + Thumbprint(segment_->Value("CERT_DIR") + "/Root/test-ca.pem");
  Activate("Mallory", {"WEPType=6", "EAPType=PEAP-MSCHAP", "--user", "mallory", "--password-file",
                       WriteFile("password", "s3cret\n"), "--ca-cert", ca});
  StartMrwd();
  ASSERT_TRUE(e2e::Eventually([&] { return Log().find("did not connect") != std::string::npos; },
                              kAuthenticationLimit))
      << Log();
  EXPECT_NE(Log().find("refused the identity"), std::string::npos) << Log();
  EXPECT_NE(Status().find("Status: Not Associated"), std::string::npos) << Status();
}

TEST_F(MrwdDaemon, AWrongPasswordEndsNotConnectedWithTheServersReason) {
  Activate("Wired", PeapFields(WriteFile("password", "not the password\n")));
  StartMrwd();
  ASSERT_TRUE(e2e::Eventually([&] { return Log().find("did not connect") != std::string::npos; },
                              kAuthenticationLimit))
      << Log();
  EXPECT_NE(Log().find("the server rejected the credentials"), std::string::npos) << Log();
  EXPECT_NE(Status().find("Status: Not Associated"), std::string::npos) << Status();
}

// A choice the interface cannot express is refused in the status and the log, never dropped.
TEST_F(MrwdDaemon, APreSharedKeyProfileIsRefusedOnAWiredPortWithItsReason) {
  Activate("Home", {"WEPType=5", "--passphrase-file", WriteFile("phrase", "correct horse\n")});
  StartMrwd();
  EXPECT_NE(Log().find("profile \"Home\" refused: a wired port"), std::string::npos) << Log();
  EXPECT_NE(Status().find("Status: Error"), std::string::npos) << Status();
}

}  // namespace
}  // namespace zpk::mrwd
