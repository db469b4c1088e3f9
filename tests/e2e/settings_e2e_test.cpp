// End to end: a settings file exported from one store and imported into another, whose adapter
// is the simulator, with zpkctl and mrwsimd as processes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>

#include "e2e/simulator_fixture.h"

namespace zpk::e2e {
namespace {

constexpr char kConfigsKey[] =
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs";

void Replace(std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

class SettingsE2eTest : public SimulatorFixture {
 protected:
  void SetUp() override {
    ::unsetenv("ZPK_DEFAULT_ADMIN_PASSWORD");
    SimulatorFixture::SetUp();
    std::ofstream(dir_ + "/password") << "VIDOVU\n";
  }

  // zpkctl on `registry`: its exit status and what it wrote on both outputs.
  std::pair<int, std::string> Zpkctl(const std::string& registry, std::vector<std::string> args) {
    auto [status, out] = ZpkctlOn(registry, std::move(args));
    return {status, out + LastError()};
  }

  // A store whose profile 1 is "Home" (a network nobody offers) and profile 2 the demo's Office
  // profile, with Office in force.
  std::string SourceStore() {
    std::string reg = ReadFile(Source("sim/office_profile.reg"));
    Replace(reg, "\"ActiveConfig\"=dword:00000001", "\"ActiveConfig\"=dword:00000002");
    Replace(reg, "\"NumConfigs\"=dword:00000001", "\"NumConfigs\"=dword:00000002");
    Replace(reg, "Configs\\Config01]", "Configs\\Config02]");
    reg += std::string("\n[") + kConfigsKey +
           "\\Config01]\n\"ConfigName\"=\"Home\"\n\"SSID\"=\"Nowhere\"\n"
           "\"PowerSave\"=dword:00000002\n\"RadioMode\"=dword:0000000a\n";
    std::ofstream(dir_ + "/source.reg", std::ios::binary) << reg;
    std::string registry = dir_ + "/source.db";
    EXPECT_EQ(Zpkctl(registry, {"reg", "import", dir_ + "/source.reg"}).first, 0);
    return registry;
  }

  void StartSimulator(const std::string& registry) { StartSimulatorOn(registry); }
};

TEST_F(SettingsE2eTest, ReplaceActivatesTheFilesSecondProfileOnTheAdapter) {
  std::string source = SourceStore();
  std::string file = dir_ + "/PelvarSettings.mrw";
  auto [exported, exportOut] =
      Zpkctl(source, {"export", file, "--admin-password-file", dir_ + "/password"});
  ASSERT_EQ(exported, 0) << exportOut;
  EXPECT_EQ(Zpkctl(source, {"fileinfo", file}).second,
            "Global Settings: [present]\nThird Party Config: [present]\nProfiles: [2 in file]\n");

  std::string target = dir_ + "/target.db";
  ASSERT_EQ(Zpkctl(target, {"reg", "import", Source("sim/installer.reg")}).first, 0);
  StartSimulator(target);
  auto [imported, importOut] =
      Zpkctl(target, {"import", file, "--replace", "--admin-password-file", dir_ + "/password"});
  ASSERT_EQ(imported, 0) << importOut;
  // The import told the driver of Office; the simulator associates with it.
  std::string status;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    status = Zpkctl(target, {"status"}).second;
  } while (status.find("Status: Connected to Office\n") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline);
  EXPECT_NE(status.find("Status: Connected to Office\n"), std::string::npos) << status;
}

}  // namespace
}  // namespace zpk::e2e
