#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "cli/command.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

class RegCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zpk_reg_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    registry_ = (dir_ / "registry.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry_});
    return RunCli(args);
  }

  std::filesystem::path dir_;
  std::string registry_;
};

TEST_F(RegCommandsTest, HelpNeedsNoStore) {
  CliRun run = RunCli({"--registry", "/nonexistent/dir/x.db", "reg", "query", "--help"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_NE(run.out.find("KEY"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/dir/x.db"));
}

TEST_F(RegCommandsTest, UsageErrorsExitTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"reg"},
           {"reg", "query"},
           {"reg", "frobnicate"},
           {"reg", "query", "HKCU\\Software"},
           {"reg", "query", "HKLM"},
           {"reg", "add", "HKLM\\A", "v", "--type", "qword", "--data", "1"},
           {"reg", "add", "HKLM\\A", "v", "--type", "dword", "--data", "4294967296"},
           {"reg", "add", "HKLM\\A", "v", "--type", "binary", "--data", "0g"},
           {"reg", "add", "HKLM\\A", "v", "--type", "binary", "--data", "012"},
       }) {
    CliRun run = Run(args);
    EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args);
    EXPECT_FALSE(run.err.empty());
  }
}

TEST_F(RegCommandsTest, AddQueryDelete) {
  EXPECT_EQ(
      Run({"reg", "add", "HKLM\\SYSTEM\\Test\\Sub", "Count", "--type", "dword", "--data", "0x1F"})
          .status,
      kExitOk);
  EXPECT_EQ(Run({"reg", "add", "HKEY_LOCAL_MACHINE\\system\\test", "Name", "--data", "caf\xc3\xa9"})
                .status,
            kExitOk);
  EXPECT_EQ(
      Run({"reg", "add", "HKLM\\SYSTEM\\Test", "Blob", "--type", "binary", "--data", "00,7f,FF"})
          .status,
      kExitOk);

  CliRun query = Run({"reg", "query", "HKLM\\SYSTEM\\Test"});
  EXPECT_EQ(query.status, kExitOk);
  EXPECT_EQ(query.out,
            "HKEY_LOCAL_MACHINE\\SYSTEM\\Test\n"
            "    Blob    REG_BINARY    007FFF\n"
            "    Name    REG_SZ    caf\xc3\xa9\n"
            "\n"
            "HKEY_LOCAL_MACHINE\\SYSTEM\\Test\\Sub\n");

  CliRun one = Run({"--json", "reg", "query", "HKLM\\SYSTEM\\Test\\Sub", "count"});
  ASSERT_EQ(one.status, kExitOk);
  auto document = nlohmann::json::parse(one.out);
  EXPECT_EQ(document["values"][0]["data"], 31);
  EXPECT_EQ(document["values"][0]["name"], "Count");

  EXPECT_EQ(Run({"reg", "delete", "HKLM\\SYSTEM\\Test", "name"}).status, kExitOk);
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM\\Test", "Name"}).status, kExitFailed);
  EXPECT_EQ(Run({"reg", "delete", "HKLM\\SYSTEM\\Test"}).status, kExitOk);
  CliRun gone = Run({"reg", "query", "HKLM\\SYSTEM\\Test\\Sub", "--json"});
  EXPECT_EQ(gone.status, kExitFailed);
  EXPECT_EQ(nlohmann::json::parse(gone.out)["result"], 1);
  EXPECT_EQ(Run({"reg", "query", "HKLM\\SYSTEM"}).status, kExitOk);
}

TEST_F(RegCommandsTest, StoreThatIsNotADatabaseIsRefused) {
  std::filesystem::create_directories(dir_);
  FILE* file = std::fopen(registry_.c_str(), "w");
  std::fputs("this is not a database, just some text that is long enough to matter\n", file);
  std::fclose(file);
  CliRun run = Run({"reg", "query", "HKLM\\SYSTEM"});
  EXPECT_EQ(run.status, kExitFailed);
  EXPECT_NE(run.err.find("Error: "), std::string::npos);
}

}  // namespace
}  // namespace zpk::cli
