/*
 * Runs zpkctl's log-level command in process against a registry file and runtime directory in a
 * fresh temporary directory for each test. Levels can be set by a name whose case does not matter
 * or by number, and each set and show prints the number with its label. Values that are unknown,
 * out of range, empty or negative are usage errors and leave the stored level unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "cli/command.h"
#include "support/temp_dir.h"

namespace zpk::cli {
namespace {

using testing::CliRun;
using testing::RunCli;

class DiagCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    registry_ = (dir_ / "registry.db").string();
  }

  // Puts the registry and runtime-directory options in front, so every run uses this test's own
  // files.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry_, "--runtime-dir", (dir_ / "run").string()});
    return RunCli(args);
  }

  zpk::testing::TempDir temp_;
  std::filesystem::path dir_;
  std::string registry_;
};

TEST_F(DiagCommandsTest, LogLevelByNameOrNumber) {
  EXPECT_EQ(Run({"log-level", "show"}).out, "0 Disabled\n");
  EXPECT_EQ(Run({"log-level", "set", "serial(medium)"}).out, "5 Serial(Medium)\n");
  EXPECT_EQ(Run({"log-level", "show"}).out, "5 Serial(Medium)\n");
  EXPECT_EQ(Run({"log-level", "set", "2"}).out, "2 Text(Medium)\n");
  // After a set, the Logger key's Global value exists in the registry.
  EXPECT_EQ(Run({"reg", "query", "HKLM\\Software\\Kestu\\IB\\Logger", "Global"}).status, kExitOk);
  // Each bad value must exit kExitUsage with "unknown level" on stderr. The show afterwards
  // confirms level 2 survived every refused set.
  for (const char* bad : {"7", "loud", "", "-1"}) {
    const CliRun run = Run({"log-level", "set", bad});
    EXPECT_EQ(run.status, kExitUsage) << bad;
    EXPECT_NE(run.err.find("unknown level"), std::string::npos) << bad;
  }
  EXPECT_EQ(Run({"log-level", "show"}).out, "2 Text(Medium)\n");
}

}  // namespace
}  // namespace zpk::cli
