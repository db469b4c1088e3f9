// One driver command through the driver channel (a connection per command to the simulated
// device) and a whole status snapshot with its registry reads, beside a bare request and reply
// over a connected Unix socket pair and over a connection made for it. Run from a release build.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "adapter/adapter_status.h"
#include "adapter/driver_channel.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/sqlite_registry.h"
#include "sim/adapter_driver.h"
#include "sim/connection_service.h"
#include "sim/driver_service.h"
#include "store/global_settings.h"
#include "store/record_io.h"
#include "support/temp_dir.h"

namespace zpk {
namespace {

// The simulator's driver in this process on a registry file with an active profile, and the
// program's side of the channel.
struct Fixture {
  Fixture() {
    std::string error;
    registry = platform::SqliteRegistry::Open(dir + "/registry.db", &error);
    auto loaded =
        sim::LoadEnvironment(std::string(ZPK_SOURCE_DIR) + "/sim/default_environment.json", &error);
    if (!registry || !loaded) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    environment = *loaded;
    access = std::make_unique<store::RegistryAccess>(*registry);
    access->CreateConfigKey(store::kConfigsKey);
    access->CreateConfigKey(store::kParmsKey);
    store::ProfileRecord record{};
    std::strcpy(record.ConfigName, "Work");
    std::strcpy(record.SSID, "Office");
    record.WEPType = 5;
    std::strcpy(reinterpret_cast<char*>(record.Save3 + 4), "correct horse battery");
    store::WriteProfileValues(*access, 1, record);
    access->WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 1);

    lease = std::make_unique<sim::Lease>(dir, "Pelvar MRW", environment.adapter.mac);
    context = std::make_unique<sim::SimContext>(
        sim::SimContext{environment, *registry, state, *lease, platform::SystemClock(), dir});
    connection = std::make_unique<sim::ConnectionService>(*context);
    driver = std::make_unique<sim::AdapterDriver>(*context, *connection);
    device = std::make_unique<sim::DriverService>(*context, *driver);
    if (!connection->Start(&error) || !device->Start(&error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    devices = std::make_unique<platform::SocketDeviceIo>(dir);
    events = std::make_unique<platform::SocketNamedEvents>(dir);
    channel = std::make_unique<adapter::DriverChannel>(*devices, *events, bridge);
    adapters = std::make_unique<platform::SystemNetworkAdapters>(dir);
    status = std::make_unique<adapter::AdapterStatus>(*channel, *access, *adapters);
  }
  ~Fixture() {
    device->Stop();
    connection->Stop();
  }

  testing::TempDir temp;
  const std::string& dir = temp.path();
  std::unique_ptr<platform::SqliteRegistry> registry;
  std::unique_ptr<store::RegistryAccess> access;
  sim::Environment environment;
  sim::AdapterState state;
  std::unique_ptr<sim::Lease> lease;
  std::unique_ptr<sim::SimContext> context;
  std::unique_ptr<sim::ConnectionService> connection;
  std::unique_ptr<sim::AdapterDriver> driver;
  std::unique_ptr<sim::DriverService> device;
  std::unique_ptr<platform::SocketDeviceIo> devices;
  std::unique_ptr<platform::SocketNamedEvents> events;
  adapter::DecliningBridge bridge;
  std::unique_ptr<adapter::DriverChannel> channel;
  std::unique_ptr<platform::SystemNetworkAdapters> adapters;
  std::unique_ptr<adapter::AdapterStatus> status;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// The floor: a 20-byte request and a 20-byte reply over an already connected socket pair.
void BM_BareSocketPairRoundTrip(benchmark::State& state) {
  int fds[2];
  socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
  std::thread echo([fd = fds[1]] {
    std::array<uint8_t, 20> message;
    while (recv(fd, message.data(), message.size(), MSG_WAITALL) == 20)
      send(fd, message.data(), message.size(), 0);
  });
  std::array<uint8_t, 20> message{};
  for (auto _ : state) {
    send(fds[0], message.data(), message.size(), 0);
    recv(fds[0], message.data(), message.size(), MSG_WAITALL);
    benchmark::DoNotOptimize(message);
  }
  shutdown(fds[0], SHUT_RDWR);
  echo.join();
  close(fds[0]);
  close(fds[1]);
}
BENCHMARK(BM_BareSocketPairRoundTrip);

// The floor of a connection per command: connect, a 20-byte request, a 20-byte reply, close,
// against a server thread that accepts, answers and closes each connection.
void BM_BareConnectRoundTrip(benchmark::State& state) {
  testing::TempDir dir;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = dir.path() + "/bare.sock";
  std::memcpy(address.sun_path, path.c_str(), path.size());
  auto* addr = reinterpret_cast<sockaddr*>(&address);
  int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (bind(listener, addr, sizeof address) != 0 || listen(listener, 16) != 0) {
    state.SkipWithError("cannot listen");
    return;
  }
  std::thread server([listener] {
    std::array<uint8_t, 20> message;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      if (recv(connection, message.data(), message.size(), MSG_WAITALL) == 20)
        send(connection, message.data(), message.size(), MSG_NOSIGNAL);
      close(connection);
    }
  });
  std::array<uint8_t, 20> message{};
  for (auto _ : state) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    connect(fd, addr, sizeof address);
    send(fd, message.data(), message.size(), MSG_NOSIGNAL);
    recv(fd, message.data(), message.size(), MSG_WAITALL);
    close(fd);
    benchmark::DoNotOptimize(message);
  }
  shutdown(listener, SHUT_RDWR);
  server.join();
  close(listener);
}
BENCHMARK(BM_BareConnectRoundTrip);

// One RadioControl query: connect, request, reply, close.
void BM_SendCommand(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::array<uint8_t, adapter::kRadioControlSize> buffer{};
  for (auto _ : state) {
    uint32_t result =
        f.channel->QueryCommand(adapter::kCmdRadioControl, buffer.data(), buffer.size());
    if (result == 0)
      state.SkipWithError("the simulated device did not answer");
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_SendCommand);

// A status snapshot: the AdapterStatus command, the adapter list lookup and the registry reads
// of the host fields.
void BM_GetAdapterStatus(benchmark::State& state) {
  Fixture& f = TheFixture();
  adapter::StatusRecord record;
  for (auto _ : state) {
    f.status->GetAdapterStatus(&record);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_GetAdapterStatus);

// What one refresh of the status display costs while nothing changes: the snapshot, the SSID
// and the live global settings (with the radio state query).
void BM_StatusRefresh(benchmark::State& state) {
  Fixture& f = TheFixture();
  store::GlobalSettings globals(*f.access, *f.channel, *f.status);
  adapter::StatusRecord record;
  uint8_t ssid[adapter::kCurrentSsidSize];
  store::GlobalConfig global;
  for (auto _ : state) {
    f.status->GetAdapterStatus(&record);
    f.status->GetCurrentSsid(ssid);
    globals.ReadGlobalConfigLive(&global);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_StatusRefresh);

}  // namespace
}  // namespace zpk

BENCHMARK_MAIN();
