#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "cli/command.h"
#include "platform/sqlite_registry.h"
#include "store/registry_access.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

// zpkctl against a registry file and an empty runtime directory (no adapter).
class ConfigCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zpk_cfg_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "run");
    registry_ = (dir_ / "registry.db").string();
    password_ = File("admin", "VIDOVU\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string File(const std::string& name, const std::string& content) {
    std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry_, "--runtime-dir", (dir_ / "run").string()});
    return RunCli(args);
  }
  // A change, with the administrator password from a file.
  CliRun Change(std::vector<std::string> args) {
    args.push_back("--admin-password-file");
    args.push_back(password_);
    return Run(args);
  }

  uint32_t ConfigsDword(std::string_view name) {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(registry_, &error);
    store::RegistryAccess access(*registry);
    uint32_t value = 0xDEAD;
    access.ReadDwordValue(store::kConfigsKey, name, &value);
    return value;
  }

  std::filesystem::path dir_;
  std::string registry_;
  std::string password_;
};

TEST_F(ConfigCommandsTest, FreshStoreIsBootstrappedWithTheDefaultProfile) {
  CliRun run = Run({"profile", "list"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, "* 1  Default  SSID=  WEPType=0 (None)\n");
}

TEST_F(ConfigCommandsTest, ListSaysWhichCountedProfilesAreMissing) {
  ASSERT_EQ(Run({"profile", "list"}).status, kExitOk);
  ASSERT_EQ(Run({"reg", "add",
                 "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs",
                 "NumConfigs", "--type", "dword", "--data", "3"})
                .status,
            kExitOk);
  CliRun run = Run({"profile", "list"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out,
            "* 1  Default  SSID=  WEPType=0 (None)\n"
            "  2  (missing: no stored profile)\n"
            "  3  (missing: no stored profile)\n");
}

TEST_F(ConfigCommandsTest, AddTakesLabelsAndShowHidesSecrets) {
  std::string passphrase = File("psk", "correct horse battery\n");
  CliRun add = Change({"profile", "add", "Office", "SSID=Office", "WEPType=WPA2 PSK",
                       "RadioMode=abgn rates full", "TxPower=20mW", "BitRate=54 Mbps",
                       "--passphrase-file", passphrase});
  ASSERT_EQ(add.status, kExitOk) << add.err;
  CliRun show = Run({"profile", "show", "Office"});
  ASSERT_EQ(show.status, kExitOk);
  EXPECT_NE(show.out.find("WEPType: 5 (WPA2 PSK)\n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("RadioMode: 10 (ABGN Rates Full)\n"), std::string::npos);
  EXPECT_NE(show.out.find("TxPower: 20 (20mW)\n"), std::string::npos);
  EXPECT_NE(show.out.find("BitRate: 108 (54 Mbps)\n"), std::string::npos);
  EXPECT_NE(show.out.find("Pass phrase: ******\n"), std::string::npos);
  EXPECT_EQ(show.out.find("correct horse"), std::string::npos);
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 1u);  // adding never activates
}

TEST_F(ConfigCommandsTest, EapCredentialsGoThroughNamedOptions) {
  std::string secret = File("pw", "s3cret");
  CliRun add =
      Change({"profile", "add", "Corp", "SSID=Corp", "WEPType=6", "EAPType=PEAP-MSCHAP", "--user",
              "alice", "--password-file", secret, "--ca-cert", "HASH://MICROSOFT"});
  ASSERT_EQ(add.status, kExitOk) << add.err;
  CliRun show = Run({"--json", "profile", "show", "Corp"});
  auto profile = nlohmann::json::parse(show.out)["profile"];
  EXPECT_EQ(profile["User name"], "alice");
  EXPECT_EQ(profile["Password"], "******");
  EXPECT_EQ(profile["CA certificate"], "hash://microsoft");

  // A password method refuses a user certificate; a PSK profile refuses EAP credentials.
  CliRun wrong = Change(
      {"profile", "set", "Corp", "--user-cert", "hash://0102030405060708090a0b0c0d0e0f1011121314"});
  EXPECT_EQ(wrong.status, kExitFailed);
  EXPECT_EQ(wrong.err, "Error: Invalid EAP type.\n");
}

TEST_F(ConfigCommandsTest, WepKeysAndTransmitKey) {
  std::string key = File("k1", "0102030405\n");
  std::string empty = File("k2", "");
  ASSERT_EQ(
      Change({"profile", "add", "Lab", "WEPType=WEP", "--wep-key", "1=" + key, "--tx-key", "1"})
          .status,
      kExitOk);
  CliRun show = Run({"profile", "show", "Lab"});
  EXPECT_NE(show.out.find("WEP key 1: ******\nWEP key 2: \n"), std::string::npos) << show.out;
  EXPECT_NE(show.out.find("Transmit key: 1\n"), std::string::npos);
  CliRun noKey = Change({"profile", "set", "Lab", "--tx-key", "3"});
  EXPECT_EQ(noKey.status, kExitFailed);
  EXPECT_EQ(noKey.err, "Error: Invalid Tx KEY .\n");
}

TEST_F(ConfigCommandsTest, RefusalsPrintTheProgramsMessages) {
  ASSERT_EQ(Change({"profile", "add", "Home"}).status, kExitOk);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string tooLong(33, 'n');
  const std::vector<Case> cases = {
      {{"profile", "add", "   "}, "Error: Profile name invalid."},
      {{"profile", "add", "Home"}, "Error: Profile name invalid."},
      {{"profile", "add", "GlobalConfig"}, "Error: Profile name invalid."},
      {{"profile", "add", "ThirdPartyConfig"}, "Error: Profile configuration invalid."},
      {{"profile", "add", tooLong}, "Error: Profile configuration invalid."},
      {{"profile", "add", "X", "TxPower=3"}, "Error: Profile configuration invalid."},
      {{"profile", "add", "X", "RadioMode=13"}, "Error: Profile configuration invalid."},
      {{"profile", "add", "X", "BitRate=13"}, "Error: Profile configuration invalid."},
      {{"profile", "add", "X", "EAPType=9"}, "Error: Profile configuration invalid."},
      {{"profile", "set", "Nope", "SSID=x"}, "Error: Profile name invalid."},
      {{"profile", "set", tooLong, "SSID=x"}, "Error: Profile name invalid."},
      {{"profile", "rename", "Home", "Default"}, "Error: Profile name invalid."},
      {{"profile", "delete", "Default"}, "Error: Unable to delete profile."},
      {{"profile", "delete", "ThirdPartyConfig"}, "Error: Profile name invalid."},
  };
  for (const Case& c : cases) {
    CliRun run = Change(c.args);
    EXPECT_EQ(run.status, kExitFailed) << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.err, c.message + "\n") << ::testing::PrintToString(c.args);
  }
  CliRun json = Run({"--json", "profile", "show", "Nope"});
  EXPECT_EQ(nlohmann::json::parse(json.out)["result"], 2);
  EXPECT_EQ(Run({"profile", "activate", "Nope"}).err, "Error: Profile name invalid.\n");
}

TEST_F(ConfigCommandsTest, ChangesNeedTheAdministratorPassword) {
  std::string wrong = File("wrong", "vidovu\n");
  CliRun refused = Run({"profile", "add", "Home", "--admin-password-file", wrong});
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_EQ(refused.err, "Incorrect Password\n");
  EXPECT_EQ(Run({"profile", "show", "Home"}).status, kExitFailed);

  // Activation needs write access only; with AdminOverride no password is asked.
  EXPECT_EQ(Run({"profile", "activate", "Default"}).status, kExitOk);
  ASSERT_EQ(Change({"global", "set", "AdminOverride=1"}).status, kExitOk);
  EXPECT_EQ(Run({"profile", "add", "Home"}).status, kExitOk);
}

TEST_F(ConfigCommandsTest, NewAdministratorPasswordReplacesTheDefault) {
  std::string next = File("next", "n3w-Secret\n");
  ASSERT_EQ(Change({"global", "set", "--new-admin-password-file", next}).status, kExitOk);
  EXPECT_EQ(Change({"profile", "add", "Home"}).err, "Incorrect Password\n");
  EXPECT_EQ(Run({"profile", "add", "Home", "--admin-password-file", next}).status, kExitOk);
  EXPECT_NE(Run({"global", "show"}).out.find("adminPWD: ******\n"), std::string::npos);
}

TEST_F(ConfigCommandsTest, GlobalRangesAreReportedFieldByField) {
  CliRun run = Change({"global", "set", "Frag=100", "RTS=3000"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err,
            "Error saving global settings.\n"
            "Fragmentation Threshold must be between 256 and 2346.\n"
            "RTS Threshold must be between 0 and 2347.\n");
  EXPECT_NE(Run({"global", "show"}).out.find("Frag: 2346\n"), std::string::npos);
  ASSERT_EQ(Change({"global", "set", "CCXfeatures=Full", "certPath=/etc/certs"}).status, kExitOk);
  CliRun show = Run({"global", "show"});
  EXPECT_NE(show.out.find("CCXfeatures: 1 (Full)\n"), std::string::npos);
  EXPECT_NE(show.out.find("certPath: /etc/certs\n"), std::string::npos);
}

TEST_F(ConfigCommandsTest, ThirdPartyRecordRefusesAdHoc) {
  CliRun adHoc = Change({"thirdparty", "set", "RadioMode=Ad Hoc"});
  EXPECT_EQ(adHoc.status, kExitFailed);
  EXPECT_EQ(adHoc.err, "Error: Profile configuration invalid.\n");
  ASSERT_EQ(Change({"thirdparty", "set", "ClientName=desk-7", "PowerSave=CAM"}).status, kExitOk);
  CliRun show = Run({"thirdparty", "show"});
  EXPECT_NE(show.out.find("ClientName: desk-7\n"), std::string::npos);
  EXPECT_NE(show.out.find("PowerSave: 0 (CAM)\n"), std::string::npos);
}

TEST_F(ConfigCommandsTest, DeleteRenumbersAroundTheActiveProfile) {
  for (const char* name : {"Two", "Three", "Four"})
    ASSERT_EQ(Change({"profile", "add", name}).status, kExitOk);
  ASSERT_EQ(Run({"profile", "activate", "Four"}).status, kExitOk);
  ASSERT_EQ(Run({"reg", "add",
                 "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs\\"
                 "GlobalConfig",
                 "autoProfile", "--type", "dword", "--data", "29"})
                .status,
            kExitOk);
  ASSERT_EQ(Change({"profile", "delete", "Two"}).status, kExitOk);
  EXPECT_EQ(Run({"profile", "list"}).out,
            "  1  Default  SSID=  WEPType=0 (None)\n"
            "  2  Three  SSID=  WEPType=0 (None)\n"
            "* 3  Four  SSID=  WEPType=0 (None)\n");
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 3u);
  // Bits 3 and 4 moved down; without an adapter (service level 1) automatic selection is off.
  EXPECT_NE(Run({"global", "show"}).out.find("autoProfile: 12\n"), std::string::npos);
}

TEST_F(ConfigCommandsTest, UsageErrorsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"profile", "add", "X", "Nofield=1"},
           {"profile", "add", "X", "WEPType=WPA9"},
           {"profile", "add", "X", "Save3=abc"},
           {"profile", "set", "Default"},
           {"profile", "add", "X", "--tx-key", "5"},
           {"profile", "add", "X", "--ca-cert", "hash://12"},
           {"radio", "sideways"},
           {"global", "set", "Nofield=1"},
       }) {
    CliRun run = Change(args);
    EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args) << run.err;
  }
}

}  // namespace
}  // namespace zpk::cli
