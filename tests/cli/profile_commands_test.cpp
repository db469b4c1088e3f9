/*
 * Runs zpkctl in process against a SQLite registry file in a temporary directory, covering
 * profiles, global and third-party records, the administrator password, secret files, help, JSON
 * output and exit codes. SetUp makes an owner-only runtime directory and writes the administrator
 * password file. Run puts the registry and runtime-directory options in front of each command, and
 * Change adds the password file for commands that modify the store. ConfigsDword opens the same
 * registry file directly to check what a command stored. The first command against the fresh file
 * creates the store with a Default profile.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "cli/command.h"
#include "platform/sqlite_registry.h"
#include "store/registry_access.h"
#include "support/temp_dir.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

// zpkctl against a registry file and an empty runtime directory (no adapter).
class ConfigCommandsTest : public ::testing::Test {
 protected:
  // Cleared before any run so the fresh store gets the password that the file written at the end
  // of SetUp must match.
  void SetUp() override {
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");  // the store starts with the built-in password
    dir_ = temp_.path();
    ::mkdir((dir_ / "run").c_str(), 0700);  // owner-only, as the programs demand
    registry_ = (dir_ / "registry.db").string();
    // The password is written with a final line end, which the tests show is dropped when the file
    // is read.
    password_ = File("admin", "VIDOVU\n");
  }

  // Binary mode keeps the content's line ends and control characters exactly as given. Returns the
  // full path for use as an option value.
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
    // The option goes after the command's own arguments.
    // EveryCommandTakesTheAdministratorPasswordFile shows it is also accepted before the command
    // word.
    args.push_back("--admin-password-file");
    args.push_back(password_);
    return Run(args);
  }

  // Reads a DWORD from the Configs key straight from the registry file, bypassing zpkctl.
  uint32_t ConfigsDword(std::string_view name) {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(registry_, &error);
    store::RegistryAccess access(*registry);
    // Left as 0xDEAD when the value cannot be read, so a missing value is not mistaken for zero.
    uint32_t value = 0xDEAD;
    access.ReadDwordValue(store::kConfigsKey, name, &value);
    return value;
  }

  zpk::testing::TempDir temp_;
  std::filesystem::path dir_;
  std::string registry_;
  std::string password_;
};

// A fresh store lists only profile 1, Default, starred as active, with an empty SSID and WEPType 0
// shown with its label.
TEST_F(ConfigCommandsTest, FreshStoreIsBootstrappedWithTheDefaultProfile) {
  CliRun run = Run({"profile", "list"});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.out, "* 1  Default  SSID=  WEPType=0 (None)\n");
}

// The first list creates the store, so the raw write below has a key to go into.
TEST_F(ConfigCommandsTest, ListSaysWhichCountedProfilesAreMissing) {
  ASSERT_EQ(Run({"profile", "list"}).status, kExitOk);
  // Raises NumConfigs to 3 with no profiles behind numbers 2 and 3. List then reports those two as
  // missing instead of failing.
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

// Labels such as "WPA2 PSK", "20mW" or "54 Mbps" are stored as numbers, and show prints each
// number with its label. The passphrase comes from a file and is shown only as asterisks, never as
// its text.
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

// EAP user name, password and CA certificate are given as options. JSON show masks the password
// and returns the CA certificate in lower case.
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
  // A user certificate on this password method is refused with the program's EAP-type message and
  // kExitFailed.
  EXPECT_EQ(wrong.status, kExitFailed);
  EXPECT_EQ(wrong.err, "Error: Invalid EAP type.\n");
}

// Key 1 is set from a file and chosen to transmit, while key 2 stays empty. Show therefore masks
// key 1, prints key 2 blank and names key 1 as the transmit key.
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
  // Key 3 holds nothing, so choosing it to transmit is refused.
  CliRun noKey = Change({"profile", "set", "Lab", "--tx-key", "3"});
  EXPECT_EQ(noKey.status, kExitFailed);
  EXPECT_EQ(noKey.err, "Error: Invalid Tx KEY .\n");

  // Clearing the key that transmits would leave none; clearing another one is fine.
  CliRun clearTx = Change({"profile", "set", "Lab", "--wep-key", "1=" + empty});
  // The refused clear leaves the profile as it was, which the show below confirms by key 1 still
  // transmitting.
  EXPECT_EQ(clearTx.status, kExitFailed);
  EXPECT_EQ(clearTx.err, "Error: Invalid Tx KEY .\n");
  EXPECT_NE(Run({"profile", "show", "Lab"}).out.find("Transmit key: 1\n"), std::string::npos);
  // Clearing key 2, which was already empty and does not transmit, is accepted.
  EXPECT_EQ(Change({"profile", "set", "Lab", "--wep-key", "2=" + empty}).status, kExitOk);
}

// What the record cannot hold is refused, never cut or stored as typed: credentials longer than
// their fields, control characters in a secret, the name as a field.
TEST_F(ConfigCommandsTest, CredentialsThatTheRecordCannotHoldAreRefused) {
  // Corp uses EAP (WEPType 6) and Home a WPA2 pre-shared key, so each case below reaches a
  // credential of the matching kind.
  ASSERT_EQ(
      Change({"profile", "add", "Corp", "SSID=Corp", "WEPType=6", "EAPType=PEAP-MSCHAP"}).status,
      kExitOk);
  ASSERT_EQ(Change({"profile", "add", "Home", "SSID=Home", "WEPType=WPA2 PSK"}).status, kExitOk);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  // Sixty-five characters is one over the 64 allowed. Only one final line end is dropped from a
  // file, so a second line end or a tab counts as a control character. A control character in a
  // profile name is a usage error, and so is ConfigName, which points to profile rename.
  const std::vector<Case> cases = {
      {{"profile", "set", "Corp", "--user", std::string(65, 'u')},
       kExitFailed,
       "Error: User name must be at most 64 characters long.\n"},
      {{"profile", "set", "Corp", "--password-file", File("long", std::string(65, 'p') + "\n")},
       kExitFailed,
       "Error: Password must be at most 64 characters long.\n"},
      {{"profile", "set", "Home", "--passphrase-file", File("twice", "correct horse\n\n")},
       kExitFailed,
       "holds a control character"},
      {{"profile", "set", "Home", "--passphrase-file", File("tab", "correct\thorse\n")},
       kExitFailed,
       "holds a control character"},
      {{"profile", "add", "Tab\tName"}, kExitUsage, "holds a control character"},
      {{"profile", "add", "Two\nLines"}, kExitUsage, "holds a control character"},
      {{"profile", "add", "X1", "ConfigName=Other"}, kExitUsage, "\"profile rename\""},
      {{"profile", "set", "Home", "ConfigName=Other"}, kExitUsage, "\"profile rename\""},
  };
  for (const Case& c : cases) {
    CliRun run = Change(c.args);
    EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Neither the refused add of X1 nor the refused ConfigName change left a profile under the new
  // name.
  EXPECT_EQ(Run({"profile", "show", "Other"}).status, kExitFailed);
  EXPECT_EQ(Run({"profile", "show", "X1"}).status, kExitFailed);
  // Exactly 64 characters and one final line end are fine.
  EXPECT_EQ(Change({"profile", "set", "Corp", "--user", std::string(64, 'u'), "--password-file",
                    File("fits", std::string(64, 'p') + "\r\n")})
                .status,
            kExitOk);
}

// Each refusal must exit kExitFailed and print exactly the program's message on stderr. The cases
// cover blank, duplicate, reserved and 33-character names, field numbers outside their choices, an
// unknown profile, and deleting the active profile.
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
      {{"profile", "set", "Nope", "SSID=x"}, "Error: Profile not found."},
      {{"profile", "set", tooLong, "SSID=x"}, "Error: Profile name invalid."},
      {{"profile", "rename", "Home", "Default"}, "Error: Profile name invalid."},
      {{"profile", "delete", "Default"},
       "Error: Unable to delete profile.\nIt is the active profile; activate another one first."},
      {{"profile", "delete", "ThirdPartyConfig"}, "Error: Profile name invalid."},
  };
  for (const Case& c : cases) {
    CliRun run = Change(c.args);
    EXPECT_EQ(run.status, kExitFailed) << ::testing::PrintToString(c.args);
    EXPECT_EQ(run.err, c.message + "\n") << ::testing::PrintToString(c.args);
  }
  // In JSON mode the unknown profile gives result 2 in the document.
  CliRun json = Run({"--json", "profile", "show", "Nope"});
  EXPECT_EQ(nlohmann::json::parse(json.out)["result"], 2);
  // Activating an unknown name reports an invalid name rather than a missing profile, and it needs
  // no password file.
  EXPECT_EQ(Run({"profile", "activate", "Nope"}).err, "Error: Profile name invalid.\n");
}

// A password file whose text differs from the store's password is refused with exactly "Incorrect
// Password", and Home is not added.
TEST_F(ConfigCommandsTest, ChangesNeedTheAdministratorPassword) {
  std::string wrong = File("wrong", "vidovu\n");
  CliRun refused = Run({"profile", "add", "Home", "--admin-password-file", wrong});
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_EQ(refused.err, "Incorrect Password\n");
  EXPECT_EQ(Run({"profile", "show", "Home"}).status, kExitFailed);

  // Activation needs write access only; with AdminOverride no password is asked.
  EXPECT_EQ(Run({"profile", "activate", "Default"}).status, kExitOk);
  // Once AdminOverride is stored, add succeeds without any password file.
  ASSERT_EQ(Change({"global", "set", "AdminOverride=1"}).status, kExitOk);
  EXPECT_EQ(Run({"profile", "add", "Home"}).status, kExitOk);
}

// A script may pass the password file to every command, before or after the command word.
TEST_F(ConfigCommandsTest, EveryCommandTakesTheAdministratorPasswordFile) {
  // The password file placed before the command word is accepted here.
  EXPECT_EQ(Run({"--admin-password-file", password_, "profile", "add", "Home"}).status, kExitOk);
  // These commands change nothing or only activate. None may reject the trailing password file as
  // a usage error.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"profile", "activate", "Home"},
           {"profile", "list"},
           {"status"},
           {"reg", "query", "HKLM\\SYSTEM"},
       }) {
    CliRun run = Change(args);
    EXPECT_NE(run.status, kExitUsage) << ::testing::PrintToString(args) << run.err;
  }
}

// Setting a new password from a file makes the old file fail and the new one work. Global show
// masks adminPWD.
TEST_F(ConfigCommandsTest, NewAdministratorPasswordReplacesTheDefault) {
  std::string next = File("next", "n3w-Secret\n");
  ASSERT_EQ(Change({"global", "set", "--new-admin-password-file", next}).status, kExitOk);
  EXPECT_EQ(Change({"profile", "add", "Home"}).err, "Incorrect Password\n");
  EXPECT_EQ(Run({"profile", "add", "Home", "--admin-password-file", next}).status, kExitOk);
  EXPECT_NE(Run({"global", "show"}).out.find("adminPWD: ******\n"), std::string::npos);
}

// Both fields out of range are reported, one line each under a common heading, and the refused set
// leaves Frag at 2346.
TEST_F(ConfigCommandsTest, GlobalRangesAreReportedFieldByField) {
  CliRun run = Change({"global", "set", "Frag=100", "RTS=3000"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(run.err,
            "Error saving global settings.\n"
            "Fragmentation Threshold must be between 256 and 2346.\n"
            "RTS Threshold must be between 0 and 2347.\n");
  EXPECT_NE(Run({"global", "show"}).out.find("Frag: 2346\n"), std::string::npos);
  // Labels are accepted for numeric global fields, and text fields such as certPath are stored as
  // typed.
  ASSERT_EQ(Change({"global", "set", "CCXfeatures=Full", "certPath=/etc/certs"}).status, kExitOk);
  CliRun show = Run({"global", "show"});
  EXPECT_NE(show.out.find("CCXfeatures: 1 (Full)\n"), std::string::npos);
  EXPECT_NE(show.out.find("certPath: /etc/certs\n"), std::string::npos);
}

// Two writers setting different fields at once: neither may undo the other's write, as a writer
// that stores a whole record read before the other's commit would.
TEST_F(ConfigCommandsTest, ConcurrentGlobalSetsKeepEachOthersFields) {
  // Creates the store before the two children start, so they do not both try to create it.
  ASSERT_EQ(Change({"global", "set", "RoamTrigger=70"}).status, kExitOk);  // the store exists
  // Sets field to 40 successive values, reading global show after each one. Returns 2 if a set
  // fails and 1 if the field's latest value is not shown, which is what a lost write looks like.
  auto writer = [this](const std::string& field, uint32_t first) {
    for (uint32_t value = first; value < first + 40; ++value) {
      if (Change({"global", "set", field + "=" + std::to_string(value)}).status != kExitOk)
        return 2;
      std::string shown = Run({"global", "show"}).out;
      // The line end on both sides matches the whole line, so a value of 10 cannot match inside a
      // line showing 100.
      if (shown.find("\n" + field + ": " + std::to_string(value) + "\n") == std::string::npos)
        return 1;  // a lost write
    }
    return 0;
  };
  pid_t children[2];
  const std::pair<const char*, uint32_t> writers[] = {{"PingDelay", 1000}, {"RoamPeriod", 10}};
  for (int i = 0; i < 2; ++i) {
    // Two processes write different fields of the same registry file at the same time.
    children[i] = ::fork();
    ASSERT_GE(children[i], 0);
    // The child ends with _exit and the writer's result as its status, skipping exit handlers so
    // only the parent reports test results.
    if (children[i] == 0)
      ::_exit(writer(writers[i].first, writers[i].second));
  }
  // The parent waits for both children and requires each to exit normally with status 0.
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write was lost; 2: a write failed";
  }
}

// The third-party record refuses the Ad Hoc radio mode. A client name and a power-save label are
// then saved and shown.
TEST_F(ConfigCommandsTest, ThirdPartyRecordRefusesAdHoc) {
  CliRun adHoc = Change({"thirdparty", "set", "RadioMode=Ad Hoc"});
  EXPECT_EQ(adHoc.status, kExitFailed);
  EXPECT_EQ(adHoc.err, "Error: Profile configuration invalid.\n");
  ASSERT_EQ(Change({"thirdparty", "set", "ClientName=desk-7", "PowerSave=CAM"}).status, kExitOk);
  CliRun show = Run({"thirdparty", "show"});
  EXPECT_NE(show.out.find("ClientName: desk-7\n"), std::string::npos);
  EXPECT_NE(show.out.find("PowerSave: 0 (CAM)\n"), std::string::npos);
}

// Four is active and autoProfile is set to 29 by a raw write before Two is deleted.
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
  // Deleting Two moves Three and Four down one number each, and the active mark follows Four to
  // number 3.
  ASSERT_EQ(Change({"profile", "delete", "Two"}).status, kExitOk);
  EXPECT_EQ(Run({"profile", "list"}).out,
            "  1  Default  SSID=  WEPType=0 (None)\n"
            "  2  Three  SSID=  WEPType=0 (None)\n"
            "* 3  Four  SSID=  WEPType=0 (None)\n");
  // ActiveConfig in the registry holds the new number as well.
  EXPECT_EQ(ConfigsDword(store::kActiveConfigValue), 3u);
  // Bits 3 and 4 moved down; without an adapter (service level 1) automatic selection is off.
  EXPECT_NE(Run({"global", "show"}).out.find("autoProfile: 12\n"), std::string::npos);
}

// Secret files are capped at 4 KiB. /dev/zero, which never ends, and a 5000-byte file are refused
// as too large, and a directory is refused as one.
TEST_F(ConfigCommandsTest, SecretFilesAreReadWithACeiling) {
  std::filesystem::create_directories(dir_ / "folder");
  std::string longFile = File("long", std::string(5000, 'x'));
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string folder = (dir_ / "folder").string();
  for (const Case& c : std::vector<Case>{
           {{"profile", "add", "X", "WEPType=WPA2 PSK", "--passphrase-file", "/dev/zero"},
            "/dev/zero is larger than 4 KiB"},
           {{"profile", "add", "X", "WEPType=WPA2 PSK", "--passphrase-file", longFile},
            "is larger than 4 KiB"},
           {{"profile", "add", "X", "WEPType=WPA2 PSK", "--passphrase-file", folder},
            "is a directory"},
       }) {
    CliRun run = Change(c.args);
    EXPECT_EQ(run.status, kExitFailed) << ::testing::PrintToString(c.args);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The same cap holds for the administrator password file. The refused add creates no profile X,
  // as the show below confirms.
  CliRun admin = Run({"profile", "add", "X", "--admin-password-file", "/dev/zero"});
  EXPECT_EQ(admin.status, kExitFailed);
  EXPECT_NE(admin.err.find("/dev/zero is larger than 4 KiB"), std::string::npos) << admin.err;
  EXPECT_EQ(Run({"profile", "show", "X"}).status, kExitFailed);
}

// Each help page must exit kExitOk and list the fields' ranges, numbered choices with labels, text
// limits, or a group's verbs.
TEST_F(ConfigCommandsTest, HelpListsVerbsFieldsAndRanges) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> shown;
  };
  for (const Case& c : std::vector<Case>{
           {{"global", "set", "--help"},
            {"Frag: 256..2346\n", "PingPayload: 32, 64, 128, 256, 512, 1024\n",
             "AdminOverride: any number\n", "certPath: text, at most"}},
           {{"thirdparty", "set", "--help"},
            {"PowerSave: 0 (CAM), 1 (Maximum), 2 (Fast)\n", "ClientName: text, at most 16 bytes",
             "TxPower: 0 (Maximum), 1 (1mW)"}},
           {{"ping", "--help"}, {"0..30000", "0..7200000", "32, 64, 128, 256, 512, 1024"}},
           {{"profile", "--help"}, {"list", "show", "add", "set", "rename", "delete", "activate"}},
       }) {
    CliRun run = Run(c.args);
    EXPECT_EQ(run.status, kExitOk) << ::testing::PrintToString(c.args);
    for (const std::string& text : c.shown)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << " in\n" << run.out;
  }
}

// Without an adapter the status is "Down"; the JSON fields carry values, not the lines' labels.
TEST_F(ConfigCommandsTest, StatusWithoutAnAdapterIsDown) {
  // Status output begins with "Status: Down".
  CliRun text = Run({"status"});
  EXPECT_EQ(text.status, kExitOk);
  EXPECT_EQ(text.out.find("Status: Down\n"), 0u) << text.out;
  // With --json, ip and signal are null rather than labelled text.
  nlohmann::json json = nlohmann::json::parse(Run({"--json", "status"}).out);
  EXPECT_EQ(json["status"], "Down");
  EXPECT_TRUE(json["ip"].is_null());
  EXPECT_TRUE(json["signal"].is_null());

  // Where it looked, and that a change did not reach the adapter.
  const std::string looked =
      "Note: no adapter answered at " + (dir_ / "run/device/mrwIOCTL").string();
  // Status notes on stderr the device path it tried under the runtime directory. Commands that
  // changed the store add that the adapter did not get the change.
  EXPECT_EQ(text.err, looked + "\n");
  EXPECT_EQ(Run({"profile", "activate", "Default"}).err,
            looked + "; the adapter did not get the change\n");
  EXPECT_EQ(Run({"log-level", "set", "0"}).err, looked + "; the adapter did not get the change\n");
  EXPECT_NE(Run({"radio", "show"}).err.find(looked), std::string::npos);
}

// A refusal's JSON document carries the message without the "Error: " label.
TEST_F(ConfigCommandsTest, JsonErrorsCarryTheMessageOnce) {
  // Stdout holds the JSON document with the bare message, and stderr holds the labelled line.
  CliRun run = Run({"--json", "profile", "show", "Nope"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_EQ(nlohmann::json::parse(run.out)["error"], "Profile not found.");
  EXPECT_EQ(run.err, "Error: Profile not found.\n");
}

// With --json every failure prints exactly one document, ending with a line end, that says it
// failed and why.
TEST_F(ConfigCommandsTest, EveryFailurePrintsOneJsonDocument) {
  // Office exists so the first two cases get as far as field checking.
  ASSERT_EQ(Change({"profile", "add", "Office"}).status, kExitOk);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;  // how the document's error begins
  };
  // Cases cover usage errors, a missing or endless password file whose message is not checked
  // (empty prefix), a profile that does not exist, a renew with no adapter, and a command word
  // with a byte that is not valid UTF-8.
  const std::vector<Case> cases = {
      {{"profile", "set", "Office", "Bogus=1", "--admin-password-file", password_},
       kExitUsage,
       "unknown profile field: Bogus"},
      {{"profile", "set", "Office"}, kExitUsage, "nothing to change"},
      {{"profile", "add", "X", "--admin-password-file", "/nonexistent"}, kExitFailed, ""},
      {{"profile", "add", "X", "--admin-password-file", "/dev/zero"}, kExitFailed, ""},
      {{"profile", "show", "2"}, kExitFailed, "Profile not found."},
      {{"renew"}, kExitFailed, "the adapter's own address was not renewed"},
      {{"bogus\xff"}, kExitUsage, "unknown command: bogus"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // --json goes first among the command's words; Run then puts the registry options in front of
    // it.
    args.insert(args.begin(), "--json");
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // The whole of stdout must parse as one JSON document before its fields are read.
    ASSERT_TRUE(nlohmann::json::accept(run.out)) << run.out;
    EXPECT_EQ(run.out.back(), '\n');
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_NE(document["result"], 0);
    ASSERT_TRUE(document["error"].is_string());
    const std::string error = document["error"];
    EXPECT_FALSE(error.empty());
    // rfind at position 0 checks that the error begins with the expected text. An empty prefix
    // always matches.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  // A registry path inside a directory that does not exist fails to open the store, and the
  // document reports result 1.
  const CliRun noStore = RunCli({"--json", "--registry", (dir_ / "no" / "registry.db").string(),
                                 "--runtime-dir", (dir_ / "run").string(), "status"});
  EXPECT_EQ(noStore.status, kExitFailed);
  EXPECT_EQ(nlohmann::json::parse(noStore.out)["result"], 1);
}

// Refusals say why: the profile limit, a radio that is off, a file without the part asked for.
TEST_F(ConfigCommandsTest, RefusalsSayWhy) {
  // P2 to P20 plus Default make 20 profiles, so P21 is refused with a message naming the limit.
  for (int i = 2; i <= 20; ++i)
    ASSERT_EQ(Change({"profile", "add", "P" + std::to_string(i)}).status, kExitOk) << i;
  CliRun full = Change({"profile", "add", "P21"});
  EXPECT_EQ(full.status, kExitFailed);
  EXPECT_NE(full.err.find("There are 20 profiles"), std::string::npos) << full.err;

  // A file exported with profiles only, then imported with global settings only, leaves nothing to
  // import and is refused.
  std::string file = (dir_ / "profiles.mrw").string();
  ASSERT_EQ(Change({"export", file, "--profiles"}).status, kExitOk);
  CliRun nothing = Change({"import", file, "--global"});
  EXPECT_EQ(nothing.status, kExitFailed);
  EXPECT_NE(nothing.err.find("nothing was imported"), std::string::npos) << nothing.err;

  // Storing RadioState 0 through a raw write makes scan refuse because the radio is off.
  ASSERT_EQ(Run({"reg", "add",
                 "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs\\"
                 "GlobalConfig",
                 "RadioState", "--type", "dword", "--data", "0"})
                .status,
            kExitOk);
  CliRun scan = Run({"scan"});
  EXPECT_EQ(scan.status, kExitFailed);
  EXPECT_NE(scan.err.find("the radio is off"), std::string::npos) << scan.err;
}

// Unknown fields, unknown labels, non-numeric values, a set with nothing to change, a transmit key
// out of range, a short certificate hash and an unknown radio choice must all exit kExitUsage.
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
