/*
 * Test support that runs the simulator's connection service, adapter driver and driver service in
 * one process. It uses the default environment file, an in-memory registry, shared adapter state
 * and a fake clock, so tests control time. Start builds the pieces in dependency order over one
 * SimContext, and Stop tears them down in reverse. Tests reach into the public fields to edit the
 * environment, registry and clock directly. OfficeProfile supplies the profile that joins the
 * default environment's office network.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/memory_registry.h"
#include "sim/adapter_driver.h"
#include "sim/connection_service.h"
#include "sim/driver_service.h"
#include "sim/environment.h"
#include "store/record_io.h"
#include "support/temp_dir.h"

namespace zpk::sim::testing {

using TempDir = zpk::testing::TempDir;

// The simulator's driver and connection service in this process, on the default environment,
// an in-memory registry and a fake clock.
class InProcessSim {
 public:
  // The environment is loaded from the source tree, so ZPK_SOURCE_DIR must be set. A load failure
  // is reported through EXPECT along with the loader's error text.
  explicit InProcessSim(const std::string& runtimeDir) : runtimeDir_(runtimeDir) {
    std::string error;
    auto loaded = LoadEnvironment(
        std::string(std::getenv("ZPK_SOURCE_DIR")) + "/sim/default_environment.json", &error);
    EXPECT_TRUE(loaded) << error;
    environment_ = *loaded;
  }
  ~InProcessSim() { Stop(); }

  bool Start() {
    // Each Start publishes a new lease and builds a new context. Start can follow Stop on the same
    // object, which the fault test relies on.
    lease_ = std::make_unique<Lease>(runtimeDir_, "Pelvar Wireless", environment_.adapter.mac);
    lease_->Publish();
    context_ = std::make_unique<SimContext>(
        SimContext{environment_, registry_, state_, *lease_, clock_, runtimeDir_});
    // Construction order follows dependency: the driver needs the connection service and the
    // driver service needs the driver. Both services must start for Start to succeed.
    connection_ = std::make_unique<ConnectionService>(*context_);
    driver_ = std::make_unique<AdapterDriver>(*context_, *connection_);
    device_ = std::make_unique<DriverService>(*context_, *driver_);
    std::string error;
    return connection_->Start(&error) && device_->Start(&error);
  }
  void Stop() {
    // The device service is stopped before the connection service it drives. The objects are then
    // released in reverse order of creation.
    if (device_)
      device_->Stop();
    if (connection_)
      connection_->Stop();
    device_.reset();
    driver_.reset();
    connection_.reset();
  }

  // Writes profile `index` and makes it the active configuration.
  void StoreActiveProfile(store::ConfigIndex index, const store::ProfileRecord& record) {
    store::RegistryAccess access(registry_);
    // The configs key is created first so that both the profile values and the active index have
    // somewhere to go.
    ASSERT_EQ(access.CreateConfigKey(store::kConfigsKey), 0);
    ASSERT_EQ(store::WriteProfileValues(access, index, record), 0);
    ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue,
                                     static_cast<uint32_t>(index)),
              0);
  }

  // These members are public so tests can change the environment, read the registry and state, and
  // advance the clock between calls.
  Environment environment_;
  platform::MemoryRegistry registry_;
  AdapterState state_;
  platform::FakeClock clock_;
  std::string runtimeDir_;
  std::unique_ptr<Lease> lease_;
  std::unique_ptr<SimContext> context_;
  std::unique_ptr<ConnectionService> connection_;
  std::unique_ptr<AdapterDriver> driver_;
  std::unique_ptr<DriverService> device_;
};

// The office network's profile of the default environment.
inline store::ProfileRecord OfficeProfile(const char* name = "Work") {
  store::ProfileRecord record{};
  std::strcpy(record.ConfigName, name);
  std::strcpy(record.SSID, "Office");
  record.WEPType = 5;
  record.PowerSave = 0;
  record.RadioMode = kRadioModeAllBands;
  // The passphrase text starts at offset 4 of Save3.
  std::strcpy(reinterpret_cast<char*>(record.Save3 + 4), "correct horse battery");
  return record;
}

}  // namespace zpk::sim::testing
