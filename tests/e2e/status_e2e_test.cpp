// End to end: mrwsimd and zpkctl as processes on a temporary registry and runtime directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "e2e/simulator_fixture.h"

namespace zpk::e2e {
namespace {

class StatusE2eTest : public SimulatorFixture {
 protected:
  // Each test starts from the installer's registry values; a failed import stops it.
  void SetUp() override {
    SimulatorFixture::SetUp();
    ASSERT_EQ(Zpkctl({"reg", "import", Source("sim/installer.reg")}).first, 0);
  }
};

// With nothing serving the device, status still exits 0 and prints dashes for the address and
// signal. The driver version text is still shown.
TEST_F(StatusE2eTest, WithoutTheSimulatorTheAdapterIsDown) {
  auto [status, out] = Zpkctl({"status"});
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("Status: Down\n"), std::string::npos) << out;
  EXPECT_NE(out.find("IP:       ---.---.---.---\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Signal Strength: -- dBm\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Driver version: 3.4.17\n"), std::string::npos) << out;
}

TEST_F(StatusE2eTest, OfficeProfileConnectsAndTheWatchFollowsTheSimulator) {
  StartSimulator();
  // The first command's bootstrap creates "Default" and tells the driver; that joins the open
  // network in its own time, so what this first status shows is not fixed.
  EXPECT_EQ(Zpkctl({"status"}).first, 0);

  ASSERT_EQ(Zpkctl({"reg", "import", Source("sim/office_profile.reg")}).first, 0);
  // Profile 1 is announced the way activating it would be; the status that follows must already
  // show the connection.
  ASSERT_NE(SendSettingsChanged(1), 0u);
  auto [status, out] = Zpkctl({"status"});
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("Status: Connected to Office\n"), std::string::npos) << out;
  EXPECT_NE(out.find("IP:       127.20.0."), std::string::npos) << out;
  // A " dBm" line without "-- dBm" means a measured signal value took the place of the
  // placeholder.
  EXPECT_NE(out.find(" dBm\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("-- dBm"), std::string::npos) << out;
  EXPECT_NE(out.find("AP name: AP-3F-East\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Service level: 4\n"), std::string::npos) << out;

  auto [jsonStatus, json] = Zpkctl({"--json", "status"});
  EXPECT_EQ(jsonStatus, 0);
  EXPECT_NE(json.find("\"beaconCount\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"apMac\": \"00:11:22:33:44:55\""), std::string::npos) << json;

  // A watching zpkctl that refreshes with the argument "1". Its output file is read while it runs,
  // and its destructor kills it if the test ends early.
  Process watch(
      {kZpkctl, "--registry", registry_, "--runtime-dir", runtime_, "status", "--watch", "1"},
      dir_ + "/watch.out", dir_ + "/watch.err");
  // The last "Status: " line written so far, cut at its newline. A final line still without its
  // newline runs to the end of the text.
  auto lastStatus = [&] {
    std::string text = watch.Output();
    size_t at = text.rfind("Status: ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  };
  ASSERT_TRUE(Eventually([&] { return lastStatus() == "Status: Connected to Office"; },
                         std::chrono::seconds(10)));
  // A SIGTERM stop must end the simulator with exit status 0 while the watch keeps running.
  EXPECT_EQ(sim_->Stop(), 0);
  // One refresh period plus the time a refresh may take.
  EXPECT_TRUE(
      Eventually([&] { return lastStatus() == "Status: Down"; }, std::chrono::milliseconds(4000)))
      << watch.Output();
  // A fresh simulator on the same runtime directory; the running watch must find it again within 5
  // s.
  StartSimulator();
  EXPECT_TRUE(Eventually([&] { return lastStatus() == "Status: Connected to Office"; },
                         std::chrono::seconds(5)))
      << watch.Output();
  watch.Stop(SIGINT);
}

// An unknown field in the environment file makes the simulator exit with status 1 and name the
// field.
TEST_F(StatusE2eTest, SimulatorRefusesABadEnvironmentAndStopsCleanly) {
  std::string bad = dir_ + "/bad.json";
  std::ofstream(bad) << R"({"adapter":{"ndis":"6.20","colour":"blue"}})";
  Process refused({kMrwsimd, "--registry", registry_, "--runtime-dir", runtime_, "--env", bad},
                  dir_ + "/bad.out", dir_ + "/bad.err");
  EXPECT_EQ(refused.Wait(std::chrono::seconds(10)), 1);
  std::ifstream err(dir_ + "/bad.err");
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find("adapter: unknown field \"colour\""), std::string::npos) << message;

  // At NDIS 6.40 the reported service level is 6, where the default start earlier gave 4.
  StartSimulator({"--ndis", "6.40"});
  EXPECT_NE(Zpkctl({"status"}).second.find("Service level: 6"), std::string::npos);
  // A second simulator on the same runtime directory must give up with status 1, and the first
  // must still answer status afterwards.
  Process second({kMrwsimd, "--registry", registry_, "--runtime-dir", runtime_, "--env",
                  Source("sim/default_environment.json")},
                 dir_ + "/second.out", dir_ + "/second.err");
  EXPECT_EQ(second.Wait(std::chrono::seconds(10)), 1);  // the first one keeps its sockets
  EXPECT_NE(Zpkctl({"status"}).second.find("Service level: 6"), std::string::npos);
  // After a SIGINT stop the device socket is gone and the event folder is empty.
  EXPECT_EQ(sim_->Stop(SIGINT), 0);
  EXPECT_FALSE(std::filesystem::exists(platform::DeviceSocketPath(runtime_, adapter::kDeviceName)));
  EXPECT_TRUE(std::filesystem::is_empty(runtime_ + "/event"));
}

TEST_F(StatusE2eTest, SimulatorRefusesARuntimeFolderOthersCanReach) {
  // Opening the folder to group and others must make the simulator refuse to start, exit 1 with
  // exactly this message, and create no device socket.
  ASSERT_EQ(chmod(runtime_.c_str(), 0777), 0);  // made by zpkctl in SetUp
  Process refused({kMrwsimd, "--registry", registry_, "--runtime-dir", runtime_, "--env",
                   Source("sim/default_environment.json")},
                  dir_ + "/open.out", dir_ + "/open.err");
  EXPECT_EQ(refused.Wait(std::chrono::seconds(10)), 1);
  std::ifstream err(dir_ + "/open.err");
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_EQ(message, "mrwsimd: the runtime directory " + runtime_ +
                         " grants access to group or others (mode 0777); refusing to use it\n");
  EXPECT_FALSE(std::filesystem::exists(platform::DeviceSocketPath(runtime_, adapter::kDeviceName)));
}

}  // namespace
}  // namespace zpk::e2e
