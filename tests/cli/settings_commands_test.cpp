/*
 * Tests the settings-file commands export, fileinfo and import through RunCli, each against its
 * own registry file in a temporary folder made for each test. OfficeStore fills a store by
 * importing sim/office_profile.reg from the source tree named by ZPK_SOURCE_DIR. ConfigName
 * returns the raw JSON from querying a profile's ConfigName value, so tests look for a quoted name
 * inside it. SetUp clears ZPK_DEFAULT_ADMIN_PASSWORD and writes one password file that the stores
 * accept and one they reject, passed with --admin-password-file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "cli/command.h"
#include "support/temp_dir.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

std::string Source(const std::string& path) {
  return std::string(std::getenv("ZPK_SOURCE_DIR")) + "/" + path;
}

class SettingsCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");
    dir_ = temp_.path();
    password_ = Write("password", "VIDOVU\n");
    wrongPassword_ = Write("wrong", "nope\n");
  }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Registry(const std::string& name) { return (dir_ / (name + ".db")).string(); }
  // A store holding the demo's Office profile.
  std::string OfficeStore(const std::string& name) {
    std::string registry = Registry(name);
    // EXPECT rather than ASSERT, so a failed import is reported but the path is still returned and
    // the test goes on.
    EXPECT_EQ(Run(registry, {"reg", "import", Source("sim/office_profile.reg")}).status, kExitOk);
    return registry;
  }
  CliRun Run(const std::string& registry, std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry, "--runtime-dir", (dir_ / "run").string()});
    return RunCli(args);
  }
  // %02d pads the number, so index 1 queries ...\\Configs\\Config01. The output is returned
  // unparsed, and it holds no quoted name when the key is missing.
  std::string ConfigName(const std::string& registry, int index) {
    char key[128];
    std::snprintf(key, sizeof key,
                  "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs\\"
                  "Config%02d",
                  index);
    CliRun run = Run(registry, {"--json", "reg", "query", key, "ConfigName"});
    return run.out;
  }

  zpk::testing::TempDir temp_;
  std::filesystem::path dir_;
  std::string password_;
  std::string wrongPassword_;
};

// Adding the file's Office profile to a store that already has Office keeps the original in
// Config01. The copy is stored as Office_1 in Config02, and the output reports the rename.
TEST_F(SettingsCommandsTest, ExportThenAddGivesUniqueNames) {
  std::string source = OfficeStore("source");
  std::string file = (dir_ / "PelvarSettings.mrw").string();
  CliRun exported = Run(source, {"export", file, "--admin-password-file", password_});
  ASSERT_EQ(exported.status, kExitOk) << exported.err;

  CliRun info = Run(source, {"fileinfo", file});
  EXPECT_EQ(info.status, kExitOk);
  // An export without section options holds the global settings, the third-party config and every
  // profile, here the single Office profile.
  EXPECT_EQ(info.out,
            "Global Settings: [present]\nThird Party Config: [present]\nProfiles: [1 in file]\n");

  std::string target = OfficeStore("target");
  CliRun added =
      Run(target, {"import", file, "--profiles", "--add", "--admin-password-file", password_});
  ASSERT_EQ(added.status, kExitOk) << added.err;
  EXPECT_EQ(added.out, "profile \"Office\" added as \"Office_1\"\n1 profile added\n");
  EXPECT_NE(ConfigName(target, 1).find("\"Office\""), std::string::npos);
  EXPECT_NE(ConfigName(target, 2).find("\"Office_1\""), std::string::npos) << ConfigName(target, 2);
}

// ActiveConfig is set to 0 in the source before exporting with --profiles. fileinfo then reports
// no global section, and importing into an empty store without --add or --replace carries over the
// file's ActiveConfig of 0.
TEST_F(SettingsCommandsTest, ReplaceTakesTheFilesActiveConfig) {
  std::string source = OfficeStore("source");
  ASSERT_EQ(
      Run(source, {"reg", "add",
                   "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs",
                   "ActiveConfig", "--type", "dword", "--data", "0"})
          .status,
      kExitOk);
  std::string file = (dir_ / "third.mrw").string();
  ASSERT_EQ(Run(source, {"export", file, "--profiles", "--admin-password-file", password_}).status,
            kExitOk);
  CliRun info = Run(source, {"--json", "fileinfo", file});
  nlohmann::json json = nlohmann::json::parse(info.out);
  EXPECT_EQ(json["global"], false);
  EXPECT_EQ(json["profiles"], 1);

  std::string target = Registry("empty");
  CliRun replaced = Run(target, {"import", file, "--admin-password-file", password_});
  ASSERT_EQ(replaced.status, kExitOk) << replaced.err;
  CliRun active = Run(target, {"--json", "reg", "query",
                               "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\"
                               "Configs",
                               "ActiveConfig"});
  EXPECT_EQ(nlohmann::json::parse(active.out)["values"][0]["data"], 0) << active.out;
  EXPECT_NE(ConfigName(target, 1).find("\"Office\""), std::string::npos);
}

// Each case checks the exact standard error. Password failures have no "Error: " prefix, and cases
// with an empty err check only the status.
TEST_F(SettingsCommandsTest, RefusalsAndMessages) {
  std::string registry = OfficeStore("store");
  std::string file = (dir_ / "x.mrw").string();
  std::string notSettings = Write("plain.mrw", "<PelvarSettings/>");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"export", file, "--admin-password-file", wrongPassword_},
            kExitFailed,
            "Incorrect Password\n"},
           {{"import", file, "--admin-password-file", wrongPassword_},
            kExitFailed,
            "Incorrect Password\n"},
           {{"fileinfo", notSettings}, kExitFailed, "Error: Invalid config file\n"},
           {{"import", notSettings, "--admin-password-file", password_},
            kExitFailed,
            "Error: Invalid config file\n"},
           {{"export", (dir_ / "no" / "dir.mrw").string(), "--admin-password-file", password_},
            kExitFailed,
            "Error: Error in exporting file\n"},
           {{"import", file, "--add", "--replace"}, kExitUsage, ""},
           {{"fileinfo"}, kExitUsage, ""},
       }) {
    CliRun run = Run(registry, c.args);
    EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.args);
    }
  }
  // Neither the wrong-password export nor the export into a missing folder left x.mrw behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zpk::cli
