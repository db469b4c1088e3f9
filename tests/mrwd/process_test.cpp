/*
 * Tests the helpers around the external supplicant and DHCP client. These cover the interface-name
 * check, private control folders, the supplicant configuration text and argument list, and DHCP
 * argument lists with refusals for bad names, missing programs and timeouts. They also cover
 * AuthenticationOutcome, which reads parsed supplicant event lines into a state and a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "mrwd/authentication_outcome.h"
#include "mrwd/dhcp_client.h"
#include "mrwd/interface_name.h"
#include "mrwd/supplicant_process.h"
#include "support/temp_dir.h"

namespace zpk::mrwd {
namespace {

TEST(InterfaceName, PlainNamesOnly) {
  // The longest accepted name is 15 characters, and the 16-character one is rejected.
  for (const char* good : {"wlan0", "wlp2s0", "eth0.100", "a", "abcdefghijklmno"})
    EXPECT_TRUE(IsInterfaceName(good)) << good;
  // Empty and dot-only names, a leading dash, a slash, a space, a colon and a newline are each
  // refused.
  for (const char* bad : {"", ".", "..", "-x", "a/b", "a b", "wl:0", "abcdefghijklmnop", "a\nb"})
    EXPECT_FALSE(IsInterfaceName(bad)) << bad;
}

TEST(SupplicantProcess, PrivateFoldersAndCommandLine) {
  testing::TempDir dir;
  const std::string folder = dir.path() + "/ctrl";
  ASSERT_TRUE(MakePrivateFolder(folder));
  chmod(folder.c_str(), 0755);
  // An existing folder's mode is set back to 0700, as the stat check below confirms.
  ASSERT_TRUE(MakePrivateFolder(folder));  // an existing folder is narrowed again
  struct stat info {};
  stat(folder.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::filesystem::create_directory_symlink(folder, dir.path() + "/link");
  // A symlink to a folder is refused even when its target is private.
  EXPECT_FALSE(MakePrivateFolder(dir.path() + "/link"));

  SupplicantOptions options;
  options.interface = "eth1";
  options.driver = "wired";
  options.controlDir = folder;
  options.apScan = 0;
  options.launcher = {"ip", "netns", "exec", "ns1"};
  EXPECT_EQ(SupplicantConfigText(options), "ctrl_interface=" + folder + "\nap_scan=0\n");
  // The launcher words come first, followed by the supplicant with interface, driver and
  // configuration path.
  EXPECT_EQ(SupplicantArguments(options, "/s/w.conf"),
            (std::vector<std::string>{"ip", "netns", "exec", "ns1", "wpa_supplicant", "-i", "eth1",
                                      "-D", "wired", "-c", "/s/w.conf"}));

  // A name that would leave the state folder, or read as an option, starts nothing.
  options.stateDir = dir.path() + "/state";
  options.interface = "../x";
  SupplicantProcess process;
  std::string error;
  // Start refuses before launching anything, and explains why in error.
  EXPECT_FALSE(process.Start(options, &error));
  EXPECT_NE(error.find("not an interface name"), std::string::npos);
  EXPECT_FALSE(process.Running());
}

TEST(DhcpClient, CommandLinesAndRefusals) {
  testing::TempDir dir;
  DhcpClientOptions options;
  options.interface = "sta0";
  options.stateDir = dir.path() + "/dhcp";
  // The pid and lease files sit in stateDir and are named with the interface, so each interface
  // keeps its own.
  EXPECT_EQ(DhcpArguments(options, DhcpAction::kRenew),
            (std::vector<std::string>{"dhclient", "-4", "-1", "-pf",
                                      options.stateDir + "/dhclient.sta0.pid", "-lf",
                                      options.stateDir + "/dhclient.sta0.leases", "sta0"}));
  // Release puts "-r" at position 2, where renew has "-1".
  EXPECT_EQ(DhcpArguments(options, DhcpAction::kRelease)[2], "-r");

  options.interface = "-x";
  DhcpResult refused = RunDhcpClient(options, DhcpAction::kRenew);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.error.find("not an interface name"), std::string::npos);

  options.interface = "sta0";
  options.program = dir.path() + "/no-such-client";
  DhcpResult missing = RunDhcpClient(options, DhcpAction::kRenew);
  EXPECT_FALSE(missing.ok);
  // A program that cannot be run is reported as exit status 127.
  EXPECT_NE(missing.error.find("status 127"), std::string::npos) << missing.error;

  // A client that never finishes is stopped at the timeout.
  options.timeout = std::chrono::milliseconds(100);
  // With sh -c, the word after the script becomes the shell's $0 and the client's arguments become
  // unused parameters, so only the sleep runs.
  options.launcher = {"sh", "-c", "sleep 30", "--"};  // runs in place of the client
  DhcpResult stuck = RunDhcpClient(options, DhcpAction::kRenew);
  EXPECT_FALSE(stuck.ok);
  EXPECT_NE(stuck.error.find("did not finish"), std::string::npos) << stuck.error;
}

TEST(AuthenticationOutcome, FollowsTheEventsToAnEndAndAReason) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    AuthenticationState state;
    const char* reason;
  };
  // In the success case the EAP-FAILURE after CONNECTED does not overturn the result. A failure
  // right after start with no method selected reads as a refused identity. A WRONG_KEY temporary
  // disable fails a radio profile. A start with no end stays pending with no reason.
  const Case cases[] = {
      {"success",
       {"<3>CTRL-EVENT-EAP-STARTED EAP authentication started",
        "<3>CTRL-EVENT-EAP-METHOD EAP vendor 0 method 25 (PEAP) selected",
        "<3>CTRL-EVENT-EAP-SUCCESS EAP authentication completed successfully",
        "<3>CTRL-EVENT-CONNECTED - Connection to 01:80:c2:00:00:03 completed [id=0 id_str=]",
        "<3>CTRL-EVENT-EAP-FAILURE EAP authentication failed"},
       AuthenticationState::kSucceeded,
       ""},
      {"wrong password",
       {"<3>CTRL-EVENT-EAP-METHOD EAP vendor 0 method 25 (PEAP) selected",
        "<4>EAP-MSCHAPV2: failure message: 'FAILED' (retry not allowed, error 691)",
        "<3>CTRL-EVENT-EAP-FAILURE EAP authentication failed"},
       AuthenticationState::kFailed,
       "the server rejected the credentials: EAP-MSCHAPV2: failure message: 'FAILED' (retry not "
       "allowed, error 691)"},
      {"wrong CA",
       {"<3>CTRL-EVENT-EAP-METHOD EAP vendor 0 method 25 (PEAP) selected",
        "<3>CTRL-EVENT-EAP-TLS-CERT-ERROR reason=1 depth=1 subject='/CN=CA' err='self-signed "
        "certificate in certificate chain'",
        "<3>CTRL-EVENT-EAP-FAILURE EAP authentication failed"},
       AuthenticationState::kFailed,
       "the server's certificate was rejected: self-signed certificate in certificate chain"},
      {"identity refused",
       {"<3>CTRL-EVENT-EAP-STARTED EAP authentication started",
        "<3>CTRL-EVENT-EAP-FAILURE EAP authentication failed"},
       AuthenticationState::kFailed,
       "refused the identity"},
      {"wrong key on a radio",
       {"<3>CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Office\" auth_failures=1 duration=10 "
        "reason=WRONG_KEY"},
       AuthenticationState::kFailed,
       "WRONG_KEY"},
      {"still running",
       {"<3>CTRL-EVENT-EAP-STARTED EAP authentication started"},
       AuthenticationState::kPending,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AuthenticationOutcome outcome;
    for (const char* line : c.lines)
      outcome.Feed(*ParseEvent(line));
    EXPECT_EQ(outcome.state(), c.state);
    // An empty expected reason requires an empty reason. Any other expected reason need only
    // appear somewhere in the actual one.
    if (*c.reason == 0)
      EXPECT_TRUE(outcome.reason().empty()) << outcome.reason();
    else
      EXPECT_NE(outcome.reason().find(c.reason), std::string::npos) << outcome.reason();
  }
}

}  // namespace
}  // namespace zpk::mrwd
