// End to end: the zpkctl and mrwsimd programs on a temporary registry and runtime directory.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace zpk::cli {
namespace {

// Single-quotes an argument for the shell. Each embedded quote closes the quoting, adds an escaped
// quote and reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class StoreEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* sourceDir = std::getenv("ZPK_SOURCE_DIR");
    ASSERT_TRUE(sourceDir);
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");  // the store starts with the built-in password
    // This test runs from <build>/tests/cli.
    binaryDir_ =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    // The simulator and zpkctl both get this folder and registry_, so they share one store and one
    // device socket.
    runtime_ = dir_ / "run";
    ::mkdir(runtime_.c_str(), 0700);  // owner-only, as the programs demand
    registry_ = dir_ / "registry.db";
    password_ = dir_ / "admin";
    std::ofstream(password_) << "VIDOVU\n";

    std::string sim = (binaryDir_ / "sim" / "mrwsimd").string();
    std::string env = std::string(sourceDir) + "/sim/default_environment.json";
    std::string log = (dir_ / "sim.log").string();
    simPid_ = fork();
    ASSERT_GE(simPid_, 0);
    if (simPid_ == 0) {
      // The child only redirects and runs the simulator; without its log it exits at once.
      if (freopen(log.c_str(), "w", stderr) == nullptr ||
          freopen(log.c_str(), "a", stdout) == nullptr)
        _exit(126);
      // execl returns only on failure, so exit code 127 marks a simulator that could not be
      // started.
      execl(sim.c_str(), sim.c_str(), "--registry", registry_.c_str(), "--runtime-dir",
            runtime_.c_str(), "--env", env.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The simulator is ready once its mrwIOCTL socket exists. The loop waits up to 20 seconds and
    // shows the simulator's log if the socket never appears.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(runtime_ / "device" / "mrwIOCTL") &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(std::filesystem::exists(runtime_ / "device" / "mrwIOCTL"))
        << ReadFile(dir_ / "sim.log");
  }

  // Stops and reaps the simulator so that it does not outlive the test. simPid_ stays -1 when
  // SetUp failed before forking.
  void TearDown() override {
    if (simPid_ > 0) {
      kill(simPid_, SIGTERM);
      waitpid(simPid_, nullptr, 0);
    }
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };

  // Runs zpkctl with `input` on its standard input.
  Result Zpkctl(const std::vector<std::string>& args, const std::string& input = "") {
    // The input is written to a file even when it is empty, so zpkctl reads end-of-file rather
    // than the test's own standard input.
    std::filesystem::path in = dir_ / "stdin";
    std::ofstream(in) << input;
    std::string command = Quote((binaryDir_ / "src" / "cli" / "zpkctl").string()) + " --registry " +
                          Quote(registry_.string()) + " --runtime-dir " + Quote(runtime_.string());
    for (const std::string& arg : args)
      command += " " + Quote(arg);
    command += " < " + Quote(in.string()) + " > " + Quote((dir_ / "out").string()) + " 2> " +
               Quote((dir_ / "err").string());
    // The command runs through the shell. The status is -1 when the shell did not exit normally,
    // for example when it was killed by a signal.
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir_ / "out"), ReadFile(dir_ / "err")};
  }

  // Adds the admin password file for commands that change protected settings.
  Result Change(std::vector<std::string> args, const std::string& input = "") {
    args.push_back("--admin-password-file");
    args.push_back(password_.string());
    return Zpkctl(args, input);
  }

  // Polls the status command until it shows `line` (the simulator connects asynchronously).
  bool StatusShows(const std::string& line) {
    // Up to 50 tries 100 ms apart, about five seconds plus the time each status command takes.
    for (int i = 0; i < 50; ++i) {
      if (Zpkctl({"status"}).out.find(line) != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  std::filesystem::path binaryDir_;
  zpk::testing::TempDir dir_;
  std::filesystem::path runtime_;
  std::filesystem::path registry_;
  std::filesystem::path password_;
  pid_t simPid_ = -1;
};

// "-" makes the passphrase come from standard input, which is given here.
TEST_F(StoreEndToEndTest, ProfileConnectsAndRadioSwitches) {
  Result add = Change(
      {"profile", "add", "Office", "SSID=Office", "WEPType=WPA2 PSK", "--passphrase-file", "-"},
      "correct horse battery\n");
  ASSERT_EQ(add.status, 0) << add.err;
  ASSERT_EQ(Zpkctl({"profile", "activate", "Office"}).status, 0);
  EXPECT_TRUE(StatusShows("Status: Connected to Office")) << Zpkctl({"status"}).out;

  ASSERT_EQ(Zpkctl({"radio", "off"}).status, 0);
  EXPECT_TRUE(StatusShows("Status: Radio Disabled")) << Zpkctl({"status"}).out;
  EXPECT_EQ(Zpkctl({"radio", "show"}).out, "Radio: Off\n");
  ASSERT_EQ(Zpkctl({"radio", "on"}).status, 0);
  EXPECT_TRUE(StatusShows("Status: Connected to Office")) << Zpkctl({"status"}).out;
}

// The first command's bootstrap creates "Default" and tells the driver, which read the empty
// store before; the adapter then joins the strongest open network without anyone activating a
// profile. "Default" has no SSID, so the status names the network it joined.
TEST_F(StoreEndToEndTest, FreshStoreConnectsWithoutAnActivation) {
  // No command other than status runs, so the profile comes from the bootstrap alone.
  EXPECT_TRUE(StatusShows("Status: Connected to Guest")) << Zpkctl({"status"}).out;
}

TEST_F(StoreEndToEndTest, WrongPassPhraseDoesNotAssociate) {
  // The profile is stored with a passphrase that does not match the simulated network, so adding
  // and activating succeed but association does not.
  ASSERT_EQ(Change({"profile", "add", "Office", "SSID=Office", "WEPType=WPA2 PSK",
                    "--passphrase-file", "-"},
                   "wrong horse battery\n")
                .status,
            0);
  ASSERT_EQ(Zpkctl({"profile", "activate", "Office"}).status, 0);
  EXPECT_TRUE(StatusShows("Status: Not Associated")) << Zpkctl({"status"}).out;
}

// Default holds position 1, followed by Two, Three and Four. After Two is deleted, the list
// renumbers, and the asterisk on Four shows that the active profile keeps its mark.
TEST_F(StoreEndToEndTest, DeleteRenumbersAndMovesTheAutoProfileBits) {
  for (const char* name : {"Two", "Three", "Four"})
    ASSERT_EQ(Change({"profile", "add", name}).status, 0);
  ASSERT_EQ(Zpkctl({"profile", "activate", "Four"}).status, 0);
  // Exit status 2 for a value written in binary notation, which the option does not accept.
  ASSERT_EQ(Change({"global", "set", "autoProfile=0b11101"}).status, 2);  // numbers only
  ASSERT_EQ(Change({"global", "set", "autoProfile=29"}).status, 0);
  ASSERT_EQ(Change({"profile", "delete", "Two"}).status, 0);
  EXPECT_EQ(Zpkctl({"profile", "list"}).out,
            "  1  Default  SSID=  WEPType=0 (None)\n"
            "  2  Three  SSID=  WEPType=0 (None)\n"
            "* 3  Four  SSID=  WEPType=0 (None)\n");
  // The expected numbers match dropping bit 2 of 29 (binary 11101), which is Two's former
  // position, and moving the higher bits down one place: 1101 in binary, which is 13.
  EXPECT_NE(Zpkctl({"global", "show"}).out.find("autoProfile: 13\n"), std::string::npos);
}

}  // namespace
}  // namespace zpk::cli
