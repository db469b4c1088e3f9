#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "cli/command.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

class DiagCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zpk_diag_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    registry_ = (dir_ / "registry.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry_, "--runtime-dir", (dir_ / "run").string()});
    return RunCli(args);
  }

  std::filesystem::path dir_;
  std::string registry_;
};

TEST_F(DiagCommandsTest, LogLevelByNameOrNumber) {
  EXPECT_EQ(Run({"log-level", "show"}).out, "0 Disabled\n");
  EXPECT_EQ(Run({"log-level", "set", "serial(medium)"}).out, "5 Serial(Medium)\n");
  EXPECT_EQ(Run({"log-level", "show"}).out, "5 Serial(Medium)\n");
  EXPECT_EQ(Run({"log-level", "set", "2"}).out, "2 Text(Medium)\n");
  EXPECT_EQ(Run({"reg", "query", "HKLM\\Software\\Kestu\\IB\\Logger", "Global"}).status, kExitOk);
  for (const char* bad : {"7", "loud", "", "-1"}) {
    const CliRun run = Run({"log-level", "set", bad});
    EXPECT_EQ(run.status, kExitUsage) << bad;
    EXPECT_NE(run.err.find("unknown level"), std::string::npos) << bad;
  }
  EXPECT_EQ(Run({"log-level", "show"}).out, "2 Text(Medium)\n");
}

}  // namespace
}  // namespace zpk::cli
