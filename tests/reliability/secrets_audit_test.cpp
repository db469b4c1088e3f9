// Secrets audit: profiles with known secrets of every kind (pass phrase, WEP keys, EAP and PAC
// passwords, administrator password) are stored through zpkctl, and none of the secrets may then
// appear in any output: every verb's text and --json, the report, the settings and registry
// files, the logging service's file, the simulator's log and the messages after bad input. A
// secret counts as shown in clear, in hex, or in the hex lists of registry files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "e2e/simulator_fixture.h"
#include "reliability/zpkctl_runner.h"
#include "store/format_constants.h"
#include "store/global_settings.h"

namespace zpk::reliability {
namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const std::string kParmsKey = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms";

struct Secret {
  const char* kind;
  std::string text;
};

const std::vector<Secret>& Secrets() {
  static const std::vector<Secret> secrets = {
      {"pass phrase", "Audit-Passphrase-7Q2"},
      {"WEP key (characters)", "AuditWepKey13"},
      {"WEP key (hex)", "a0d17e5ec7e7a0d17e5ec7e7a0"},
      {"EAP password", "Audit-Eap-Password-4K8"},
      {"PAC password", "Audit-Pac-Password-9M1"},
      {"administrator password", "Audit-Admin-Password-3X6"},
      {"mistyped administrator password", "Audit-Wrong-Guess-5T0"},
      {"refused pass phrase", "Audit-Refused-Passphrase-1Z9-much-too-long-for-any-wpa-pass-phrase"},
      {"refused WEP key", "Audit-Bad-WepKey"},
  };
  return secrets;
}

std::string Hex(const std::string& text, const char* separator) {
  std::string hex;
  char digits[3];
  for (unsigned char c : text) {
    if (!hex.empty())
      hex += separator;
    std::snprintf(digits, sizeof digits, "%02x", c);
    hex += digits;
  }
  return hex;
}

// A registry file's text as 8-bit characters with its hex lists joined: the file is UTF-16LE and
// wraps long lists ("\" at the end of a line), which would hide a secret's hex from the search.
std::string RegistryFileText(const std::string& utf16) {
  std::string text;
  for (size_t i = 0; i + 1 < utf16.size(); i += 2)
    text += utf16[i];
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t next = text.find_first_not_of("\r\n ", i + 1);
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n'))
      i = (next == std::string::npos ? text.size() : next) - 1;
    else
      joined += text[i];
  }
  return joined;
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class SecretsAuditTest : public e2e::SimulatorFixture {
 protected:
  void SetUp() override {
    SimulatorFixture::SetUp();
    ::mkdir(runtime_.c_str(), 0700);  // owner-only, as the programs demand
    for (const Secret& secret : Secrets())
      files_[secret.text] =
          WriteSecretFile(Path("secret" + std::to_string(files_.size())), secret.text);
    zpkctl_ = std::make_unique<ZpkctlRunner>(e2e::kZpkctl, registry_, runtime_, dir_, "audit");
    zpkctl_->set_admin_password_files(
        {WriteSecretFile(Path("default"), store::DefaultAdminPassword()),
         File("Audit-Admin-Password-3X6")});
    ASSERT_EQ(Run({"reg", "import", e2e::Source("sim/installer.reg")}).status, 0);
    // The demo's Office profile (profile 1) connects, so that ping and renew do their work.
    ASSERT_EQ(Run({"reg", "import", e2e::Source("sim/office_profile.reg")}).status, 0);
    ASSERT_EQ(Run({"log-level", "set", "Text(High)"}).status, 0);
    StartSimulator({"--log-file", Path("ib_queue.log")});
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  const std::string& File(const std::string& secret) { return files_.at(secret); }

  // Runs zpkctl, audits what it printed and expects `status` (a refusal's output counts only
  // when it was a refusal, a listing's only when it listed).
  ZpkctlResult Run(const std::vector<std::string>& args, int status = kOk) {
    ZpkctlResult result = zpkctl_->Run(args);
    Audit(::testing::PrintToString(args), result, status);
    return result;
  }
  ZpkctlResult RunAsAdmin(const std::vector<std::string>& args, int status = kOk) {
    ZpkctlResult result = zpkctl_->RunAsAdmin(args);
    Audit(::testing::PrintToString(args), result, status);
    return result;
  }
  // The command's text and its --json document.
  void RunBoth(std::vector<std::string> args) {
    Run(args);
    args.insert(args.begin(), "--json");
    Run(args);
  }

  // The file the product wrote, which must hold `known` (so that an empty or missing file
  // cannot pass the audit).
  std::string Written(const std::string& name, const std::string& known) {
    const std::string text = e2e::ReadFile(Path(name));
    EXPECT_NE(text.find(known), std::string::npos) << name << " lacks " << known << ":\n" << text;
    return text;
  }

  void Audit(const std::string& where, const ZpkctlResult& result, int status) {
    EXPECT_EQ(result.status, status) << where << ": " << result.err;
    ExpectNoSecret(where + " (output)", result.out);
    ExpectNoSecret(where + " (errors)", result.err);
  }

  void ExpectNoSecret(const std::string& where, const std::string& text) {
    const std::string lower = Lower(text);
    for (const Secret& secret : Secrets()) {
      for (const std::string& form : {Lower(secret.text), Hex(secret.text, ""),
                                      Hex(secret.text, ","), Hex(secret.text, " ")}) {
        EXPECT_EQ(lower.find(form), std::string::npos)
            << "the " << secret.kind << " shows in " << where;
      }
    }
  }

  std::map<std::string, std::string> files_;
  std::unique_ptr<ZpkctlRunner> zpkctl_;
};

TEST_F(SecretsAuditTest, NoSecretLeavesTheStoreInAnyOutput) {
  // Profiles with every kind of secret, then the administrator password.
  ASSERT_EQ(RunAsAdmin({"profile", "add", "Psk", "SSID=Office", "WEPType=WPA2 PSK",
                        "--passphrase-file", File("Audit-Passphrase-7Q2")})
                .status,
            0);
  ASSERT_EQ(RunAsAdmin({"profile", "add", "Wep", "SSID=Lab", "WEPType=WEP", "--wep-key",
                        "1=" + File("AuditWepKey13"), "--wep-key",
                        "2=" + File("a0d17e5ec7e7a0d17e5ec7e7a0"), "--tx-key", "1"})
                .status,
            0);
  ASSERT_EQ(RunAsAdmin({"profile", "add", "Peap", "SSID=Corp", "WEPType=6", "EAPType=PEAP-MSCHAP",
                        "--user", "alice", "--password-file", File("Audit-Eap-Password-4K8"),
                        "--ca-cert", "HASH://MICROSOFT"})
                .status,
            0);
  ASSERT_EQ(
      RunAsAdmin({"profile", "add", "Fast", "SSID=Corp", "WEPType=6", "EAPType=EAP-FAST", "--user",
                  "bob", "--password-file", File("Audit-Eap-Password-4K8"), "--pac-file", "bob.pac",
                  "--pac-password-file", File("Audit-Pac-Password-9M1")})
          .status,
      0);
  ASSERT_EQ(
      RunAsAdmin({"global", "set", "--new-admin-password-file", File("Audit-Admin-Password-3X6")})
          .status,
      0);

  // The simulator reads every profile as the configuration in force.
  for (const char* profile : {"Psk", "Wep", "Peap", "Fast"})
    EXPECT_EQ(Run({"profile", "activate", profile}).status, 0) << profile;

  // The report dumps the profile in force, the last one activated.
  Run({"report", Path("report.txt")});

  // Back on the network the simulator serves: ping and renew run to their end.
  EXPECT_EQ(Run({"profile", "activate", "Office"}).status, 0);
  ASSERT_TRUE(e2e::Eventually(
      [&] { return zpkctl_->Run({"status"}).out.find("Connected to Office") != std::string::npos; },
      std::chrono::seconds(20)));

  // Every verb, as text and as JSON.
  for (const char* profile : {"Psk", "Wep", "Peap", "Fast"})
    RunBoth({"profile", "show", profile});
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"status"},
           {"scan"},
           {"profile", "list"},
           {"global", "show"},
           {"thirdparty", "show"},
           {"radio", "show"},
           {"log-level", "show"},
           {"reg", "query", kParmsKey + "\\Configs\\Config02"},
           {"reg", "query", kParmsKey + "\\Configs\\Config03"},
           {"reg", "query", kParmsKey + "\\Configs\\Config04"},
           {"reg", "query", kParmsKey + "\\Configs\\Config05"},
           {"reg", "query", kParmsKey + "\\Configs\\GlobalConfig"},
           {"ping", "127.0.0.1", "--count", "1", "--delay", "0"},
           {"renew"},
       })
    RunBoth(args);
  RunAsAdmin({"export", Path("settings.zpk")});
  RunBoth({"fileinfo", Path("settings.zpk")});
  Run({"reg", "export", "HKLM\\SYSTEM", Path("tree.reg")});

  // Refusals after bad input name the problem, never the secret typed.
  RunAsAdmin({"profile", "add", "Long", "WEPType=WPA2 PSK", "--passphrase-file",
              File("Audit-Refused-Passphrase-1Z9-much-too-long-for-any-wpa-pass-phrase")},
             kFailed);
  RunAsAdmin({"profile", "set", "Wep", "--wep-key", "3=" + File("Audit-Bad-WepKey")}, kUsage);
  RunAsAdmin({"--json", "profile", "set", "Wep", "--wep-key", "3=" + File("Audit-Bad-WepKey")},
             kUsage);
  Run({"profile", "add", "Guess", "--admin-password-file", File("Audit-Wrong-Guess-5T0")}, kFailed);
  Run({"--json", "global", "set", "RoamTrigger=60", "--admin-password-file",
       File("Audit-Wrong-Guess-5T0")},
      kFailed);

  // Files the product wrote. The settings file is also read with its byte scrambling undone.
  std::string settings = e2e::ReadFile(Path("settings.zpk"));
  ExpectNoSecret("the settings file", settings);
  for (char& c : settings)
    c = static_cast<char>(c ^ store::kFileScrambleByte);
  EXPECT_THAT(settings, ::testing::HasSubstr("<ConfigName>Fast</ConfigName>"));
  ExpectNoSecret("the settings file's text", settings);
  const std::string tree = RegistryFileText(e2e::ReadFile(Path("tree.reg")));
  EXPECT_THAT(tree, ::testing::HasSubstr("\"Save1\"=hex:"));
  ExpectNoSecret("the registry file", tree);
  ExpectNoSecret("the report", Written("report.txt", "Config Dump Fast"));
  sim_->Stop();
  ExpectNoSecret("the logging service's file", Written("ib_queue.log", "PING_START"));
  ExpectNoSecret("the simulator's log",
                 Written("sim.err", "dhcp: renewed") + e2e::ReadFile(Path("sim.out")));
}

}  // namespace
}  // namespace zpk::reliability
