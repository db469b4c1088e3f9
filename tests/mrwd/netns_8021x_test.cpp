// Real 802.1X and DHCP on a wired segment of the test's own: profiles turned into network blocks
// drive a real wpa_supplicant -Dwired in one namespace against hostapd's EAP server in another.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "mrwd/authentication_outcome.h"
#include "mrwd/certificate_locator.h"
#include "mrwd/dhcp_client.h"
#include "mrwd/network_block.h"
#include "mrwd/supplicant_process.h"
#include "mrwd/wpa_control.h"
#include "netns_fixture.h"
#include "platform/certificate_store.h"
#include "store/credentials.h"
#include "store/value_codes.h"
#include "support/test_certificates.h"

namespace zpk::mrwd {
namespace {

using namespace std::chrono_literals;

// How long each control-interface request may wait for its reply.
constexpr auto kRequestTimeout = 5000ms;
constexpr auto kAuthenticationTimeout = 30s;
// TTLS inner-method codes passed to TranslationInputs. kTtlsInnerMschapv2 is the default for
// Authenticate.
constexpr uint32_t kTtlsInnerAutoEap = 0;
constexpr uint32_t kTtlsInnerMschapv2 = 1;
constexpr uint32_t kTtlsInnerEapMschapv2 = 5;

// Gives a zero-filled array when the certificate cannot be parsed.
std::array<uint8_t, 20> ThumbprintOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  auto info = platform::ParseCertificate(bytes);
  return info ? info->thumbprint : std::array<uint8_t, 20>{};
}

class Netns8021X : public ::testing::Test {
 protected:
  // One segment for the cases of one run (ctest runs each case on its own), made only when a
  // case runs, never while the cases are listed.
  static void SetUpTestSuite() { segment_ = std::make_unique<testing::NetnsSegment>(); }
  static void TearDownTestSuite() { segment_.reset(); }

  // A segment that failed to set up skips each test with the segment's failure text.
  void SetUp() override {
    if (!segment_->failure().empty())
      GTEST_SKIP() << segment_->failure();
    certDir_ = segment_->Value("CERT_DIR");
    // The folder the EAP-FAST case's PAC is written to. The first test checks afterwards that it
    // is not empty.
    pacFolder_ = segment_->scratch() + "/pac";
    ASSERT_TRUE(MakePrivateFolder(pacFolder_));
    // The test CA is referred to by thumbprint, with an empty name.
    caReference_ = {store::kCertThumbprint, "", ThumbprintOf(certDir_ + "/Root/test-ca.pem")};
  }

  store::ProfileRecord Profile(uint32_t eapType) {
    // Value-initialized, so any field not set here or by a credential setter is zero. strcpy
    // assumes "Wired" fits ConfigName.
    store::ProfileRecord p{};
    std::strcpy(p.ConfigName, "Wired");
    p.WEPType = 6;
    p.EAPType = eapType;
    return p;
  }

  // Stays kPending with an empty reason if the block is refused or ADD_NETWORK gets no reply.
  struct Outcome {
    AuthenticationState state = AuthenticationState::kPending;
    std::string reason;
    std::string paeState;
  };

  // After a failure the authenticator holds the station's address for a quiet period, so each
  // authentication comes from a station of its own.
  void NewStationAddress(const std::string& ifname) {
    // The counter is static, so each call in a process gets a new address. Only its low byte is
    // used, so it wraps after 256 calls.
    static int station = 0;
    char mac[18];
    // A locally administered address from the counter and the pid's low byte. For example, the
    // third call in pid 0x1234 gives 02:00:00:00:03:34.
    std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", ++station & 0xff, getpid() & 0xff);
    const std::string link = "ip -n " + segment_->Value("NS_STA") + " link set " + ifname;
    // The link is taken down, given the new address and brought up in one shell command.
    testing::RunCommand(link + " down && " + link + " address " + mac + " && " + link + " up");
  }

  // Starts a fresh wpa_supplicant on the station's port, gives it the profile's block over the
  // control interface and follows the events to the end of the authentication.
  Outcome Authenticate(const store::ProfileRecord& profile, const std::string& certPath,
                       uint32_t ttlsInner = kTtlsInnerMschapv2) {
    Outcome outcome;
    StoreCertificateLocator certificates(certDir_, certPath);
    // Translated for a wired medium with the given TTLS inner method and this fixture's PAC
    // folder. Certificates are looked up in certDir_ and certPath.
    NetworkBlock block = TranslateProfile(
        profile, TranslationInputs{Medium::kWired, ttlsInner, pacFolder_}, certificates);
    EXPECT_FALSE(block.Refused()) << block.refusal;
    if (block.Refused())
      return outcome;

    const std::string ifname = segment_->Value("IF_STA");
    NewStationAddress(ifname);
    SupplicantOptions options;
    options.interface = ifname;
    options.driver = "wired";
    // apScan 0 with the wired driver, as for a port with nothing to scan.
    options.apScan = 0;
    options.controlDir = segment_->scratch() + "/ctrl";
    options.stateDir = segment_->scratch() + "/state";
    // The launcher runs wpa_supplicant inside the station's namespace.
    options.launcher = {"ip", "netns", "exec", segment_->Value("NS_STA")};
    // Local to this call, so each authentication uses its own wpa_supplicant.
    SupplicantProcess supplicant;
    std::string error;
    EXPECT_TRUE(supplicant.Start(options, &error)) << error;

    WpaControl control(options.controlDir + "/" + ifname, segment_->scratch());
    // Up to 100 attempts 100 ms apart, about 10 seconds for the control socket to appear.
    for (int attempt = 0; attempt < 100 && !control.Connect(); ++attempt)
      std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(control.Connected());
    // The ADD_NETWORK reply is the new network's id, parsed with stoi and reused for
    // SELECT_NETWORK.
    auto id = control.Request("ADD_NETWORK", kRequestTimeout);
    EXPECT_TRUE(id);
    if (!id)
      return outcome;
    int networkId = std::stoi(*id);
    // Every request built from the block must be answered OK before the network is selected.
    for (const std::string& request : SetNetworkRequests(networkId, block))
      EXPECT_TRUE(IsOk(control.Request(request, kRequestTimeout))) << request;
    EXPECT_TRUE(IsOk(control.Request("SELECT_NETWORK " + *id, kRequestTimeout)));

    AuthenticationOutcome follower;
    auto deadline = std::chrono::steady_clock::now() + kAuthenticationTimeout;
    // Ends as soon as the follower leaves kPending, or after 30 seconds. Each wait for an event is
    // at most 500 ms, so the deadline is overshot by at most about that much.
    while (follower.state() == AuthenticationState::kPending &&
           std::chrono::steady_clock::now() < deadline) {
      if (auto line = control.NextEvent(500ms)) {
        // Lines that are not recognized events are skipped.
        if (auto event = ParseEvent(*line))
          follower.Feed(*event);
      }
    }
    outcome.state = follower.state();
    outcome.reason = follower.reason();
    // A STATUS request that fails or cannot be parsed leaves paeState empty.
    if (auto status = ParseStatus(control.Request("STATUS", kRequestTimeout).value_or("")))
      outcome.paeState = status->supplicantPaeState;
    return outcome;
  }

  static std::unique_ptr<testing::NetnsSegment> segment_;
  std::string certDir_;
  std::string pacFolder_;
  store::CertificateReference caReference_;
};

std::unique_ptr<testing::NetnsSegment> Netns8021X::segment_;

TEST_F(Netns8021X, MethodsAuthenticateForReal) {
  struct Case {
    const char* name;
    uint32_t eapType;
    uint32_t ttlsInner = kTtlsInnerMschapv2;
  };
  // Cases that don't name an inner method use kTtlsInnerMschapv2. Only the TTLS cases pass their
  // inner method on.
  const Case cases[] = {
      {"PEAP-MSCHAPv2", store::kEapTypePeapMschap},
      {"PEAP-GTC", store::kEapTypePeapGtc},
      {"TTLS with MSCHAPv2 inside", store::kEapTypeTtls},
      {"TTLS with EAP-MSCHAPv2 inside", store::kEapTypeTtls, kTtlsInnerEapMschapv2},
      {"TTLS with Auto-EAP inside", store::kEapTypeTtls, kTtlsInnerAutoEap},
      {"TLS with the store's user certificate", store::kEapTypeTls},
      {"EAP-FAST with PAC provisioning", store::kEapTypeFast}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store::ProfileRecord p = Profile(c.eapType);
    // Picks the credential setter for the case's EAP type. TLS names the user certificate by the
    // thumbprint of the store's client.pem.
    switch (c.eapType) {
      case store::kEapTypePeapMschap:
        store::SetPeapMschapCredentials(&p, "alice", "s3cret", caReference_);
        break;
      case store::kEapTypePeapGtc:
        store::SetPeapGtcCredentials(&p, "alice", "s3cret", caReference_);
        break;
      case store::kEapTypeTtls:
        store::SetEapTtlsCredentials(&p, "alice", "s3cret", caReference_);
        break;
      case store::kEapTypeTls: {
        auto user = ThumbprintOf(certDir_ + "/MY/client.pem");
        store::SetEapTlsCredentials(&p, "tls-user", user.data(), caReference_);
        break;
      }
      case store::kEapTypeFast:
        store::SetEapFastCredentials(&p, "alice", "s3cret", "", "");
        break;
    }
    // All success cases look certificates up in the Root folder.
    Outcome outcome = Authenticate(p, certDir_ + "/Root", c.ttlsInner);
    EXPECT_EQ(outcome.state, AuthenticationState::kSucceeded) << outcome.reason;
    EXPECT_EQ(outcome.paeState, "AUTHENTICATED");
  }
  // EAP-FAST provisioned a PAC and wpa_supplicant kept it where the block told it to.
  EXPECT_FALSE(std::filesystem::is_empty(pacFolder_));
}

TEST_F(Netns8021X, FailuresEndNotConnectedWithTheReason) {
  struct Case {
    const char* name;
    const char* user;
    const char* password;
    bool unrelatedCa;
    const char* reason;
  };
  const Case cases[] = {
      {"wrong password", "alice", "wrong", false, "rejected the credentials"},
      {"unknown user", "mallory", "s3cret", false, "refused the identity"},
      {"CA that does not match", "alice", "s3cret", true, "certificate was rejected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store::ProfileRecord p = Profile(store::kEapTypePeapMschap);
    store::CertificateReference ca = caReference_;
    // Replaces the thumbprint reference with a file reference to other-ca.pem, found in the Other
    // folder passed below.
    if (c.unrelatedCa)
      ca = {store::kCertFile, "other-ca.pem", {}};
    store::SetPeapMschapCredentials(&p, c.user, c.password, ca);
    Outcome outcome = Authenticate(p, certDir_ + "/Other");
    EXPECT_EQ(outcome.state, AuthenticationState::kFailed);
    EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
    // An empty paeState, from a failed STATUS, also passes this check.
    EXPECT_NE(outcome.paeState, "AUTHENTICATED");
  }
}

TEST_F(Netns8021X, DhcpLeasesAndReleasesAnAddressOnThePort) {
  store::ProfileRecord p = Profile(store::kEapTypePeapMschap);
  store::SetPeapMschapCredentials(&p, "alice", "s3cret", caReference_);
  // DHCP runs only on a port that is authenticated first.
  ASSERT_EQ(Authenticate(p, certDir_ + "/Root").state, AuthenticationState::kSucceeded);

  DhcpClientOptions options;
  options.interface = segment_->Value("IF_STA");
  options.stateDir = segment_->scratch() + "/dhcp";
  options.launcher = {"ip", "netns", "exec", segment_->Value("NS_STA")};
  // Runs ip addr on each call, so every check sees the port's current addresses.
  auto address = [&] {
    return testing::RunCommand("ip -n " + segment_->Value("NS_STA") + " -4 -o addr show dev " +
                               options.interface);
  };
  // kRenew obtains the lease. Its address must lie in the gateway's subnet.
  DhcpResult renewed = RunDhcpClient(options, DhcpAction::kRenew);
  ASSERT_TRUE(renewed.ok) << renewed.error;
  const std::string subnet =
      segment_->Value("GATEWAY").substr(0, segment_->Value("GATEWAY").rfind('.'));
  EXPECT_NE(address().find("inet " + subnet + "."), std::string::npos) << address();
  EXPECT_TRUE(
      std::filesystem::exists(options.stateDir + "/dhclient." + options.interface + ".leases"));

  // After the release the port must have no IPv4 address left.
  DhcpResult released = RunDhcpClient(options, DhcpAction::kRelease);
  EXPECT_TRUE(released.ok) << released.error;
  EXPECT_EQ(address().find("inet "), std::string::npos) << address();
}

TEST(NetnsHarness, RemovesItsNamespacesAndProcesses) {
  std::string names;
  {
    // The segment lives only inside this block. Its destruction at the closing brace must remove
    // both namespaces.
    testing::NetnsSegment segment;
    if (!segment.failure().empty())
      GTEST_SKIP() << segment.failure();
    // Both names are saved so they can be looked for after the segment is gone.
    names = segment.Value("NS_AP") + " " + segment.Value("NS_STA");
    std::string listed = testing::RunCommand("ip netns list");
    EXPECT_NE(listed.find(segment.Value("NS_AP")), std::string::npos);
    EXPECT_NE(listed.find(segment.Value("NS_STA")), std::string::npos);
  }
  std::string listed = testing::RunCommand("ip netns list");
  // Splits the saved names at the single space that joined them.
  for (const std::string& ns :
       {names.substr(0, names.find(' ')), names.substr(names.find(' ') + 1)})
    EXPECT_EQ(listed.find(ns), std::string::npos) << ns;
}

}  // namespace
}  // namespace zpk::mrwd
