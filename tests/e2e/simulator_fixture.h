#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adapter/driver_channel.h"
#include "e2e/process.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "platform/unix_socket.h"
#include "store/record_io.h"
#include "support/temp_dir.h"

namespace zpk::e2e {

inline const std::string kMrwsimd = ZPK_MRWSIMD_PATH;
inline const std::string kZpkctl = ZPK_ZPKCTL_PATH;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A temporary folder with a registry and a runtime directory, zpkctl run on them as a process,
// and mrwsimd serving them; the simulator is stopped and the folder removed after each test.
class SimulatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    registry_ = dir_ + "/registry.db";
    runtime_ = dir_ + "/run";
  }
  void TearDown() override {
    if (sim_)
      sim_->Stop();
    sim_.reset();
  }

  // Runs zpkctl on `registry` to completion; its exit status and standard output (the error
  // output is in LastError()).
  std::pair<int, std::string> ZpkctlOn(const std::string& registry, std::vector<std::string> args) {
    std::vector<std::string> argv = {kZpkctl, "--registry", registry, "--runtime-dir", runtime_};
    argv.insert(argv.end(), args.begin(), args.end());
    Process zpkctl(argv, dir_ + "/zpkctl.out", dir_ + "/zpkctl.err");
    int status = zpkctl.Wait(std::chrono::seconds(60));
    return {status, zpkctl.Output()};
  }
  std::pair<int, std::string> Zpkctl(std::vector<std::string> args) {
    return ZpkctlOn(registry_, std::move(args));
  }
  std::string LastError() { return ReadFile(dir_ + "/zpkctl.err"); }

  // Starts mrwsimd on `registry` with the default environment and `extra` arguments, and waits
  // until its device answers.
  void StartSimulatorOn(const std::string& registry, std::vector<std::string> extra = {}) {
    std::vector<std::string> argv = {kMrwsimd,
                                     "--registry",
                                     registry,
                                     "--runtime-dir",
                                     runtime_,
                                     "--env",
                                     Source("sim/default_environment.json")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    sim_ = std::make_unique<Process>(argv, dir_ + "/sim.out", dir_ + "/sim.err");
    std::string device = platform::DeviceSocketPath(runtime_, adapter::kDeviceName);
    ASSERT_TRUE(Eventually([&] { return platform::ConnectStream(device).valid(); },
                           std::chrono::seconds(20)));
  }
  void StartSimulator(std::vector<std::string> extra = {}) {
    StartSimulatorOn(registry_, std::move(extra));
  }
  std::string SimulatorLog() { return ReadFile(dir_ + "/sim.err"); }

  // Sends SettingsChanged for profile `index` as stored, the way activating it does; non-zero
  // when the driver took it.
  uint32_t SendSettingsChanged(store::ConfigIndex index) {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(registry_, &error);
    store::RegistryAccess access(*registry);
    store::ProfileRecord record{};
    EXPECT_EQ(store::ReadProfileValues(access, index, &record), 0);
    platform::SocketDeviceIo devices(runtime_);
    platform::SocketNamedEvents events(runtime_);
    adapter::DecliningBridge bridge;
    adapter::DriverChannel channel(devices, events, bridge);
    return store::AnnounceRecord(channel, index, record) ? 1 : 0;
  }

  zpk::testing::TempDir temp_;
  std::string dir_, registry_, runtime_;
  std::unique_ptr<Process> sim_;
};

}  // namespace zpk::e2e
