// mrwsimd: the simulated MRW adapter and its software family, serving the runtime directory in
// the foreground until SIGTERM or SIGINT.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include "adapter/adapter_status.h"
#include "platform/build_version.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "platform/unix_socket.h"
#include "sim/adapter_driver.h"
#include "sim/connection_service.h"
#include "sim/dhcp_service.h"
#include "sim/driver_service.h"
#include "sim/environment.h"
#include "sim/installer_values.h"
#include "sim/logging_service.h"
#include "sim/sim_wlan.h"
#include "sim/wlan_service.h"
#include "store/registry_access.h"

namespace {

using namespace zpk;

constexpr int kExitFailure = 1;
constexpr const char* kDescriptionSuffix = " Wireless LAN Adapter (simulated)";

// The adapter's description begins with the driver name the supplicant serves, as the real
// adapter's does.
std::string AdapterDescription(platform::Registry& registry) {
  store::RegistryAccess access(registry);
  char prefix[store::kMaxTextValueBytes / 2] = {};
  if (access.ReadTextValue(store::kSupplicantKey, adapter::kSupplicantDriverValue, prefix,
                           sizeof(prefix)) != 0 ||
      std::strlen(prefix) < 2)
    return std::string(adapter::kDefaultAdapterPrefix) + kDescriptionSuffix;
  return prefix + std::string(kDescriptionSuffix);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"mrwsimd: the simulated MRW adapter (driver device, connection service)"};
  app.set_version_flag("--version", "mrwsimd " + std::string(platform::kBuildVersionText));
  std::string registryPath = platform::DefaultRegistryPath();
  std::string runtimeDir = platform::DefaultRuntimeDir();
  std::string envPath;
  std::string ndis;
  std::string faultName = "none";
  bool noWlanService = false;
  std::string logPath;
  bool logToStdout = false;
  std::string installerFile;
  app.add_option("--registry", registryPath, "registry store (ZPK_REGISTRY)");
  app.add_option("--runtime-dir", runtimeDir, "runtime directory (ZPK_RUNTIME_DIR)");
  app.add_option("--env", envPath, "radio environment JSON file")->required();
  app.add_option("--ndis", ndis, "driver NDIS version MAJOR.MINOR (default: the environment's)");
  app.add_option("--fault", faultName, "driver fault: none, refuse, zero-bytes, silent");
  app.add_flag("--no-wlan-service", noWlanService, "do not serve the WLAN service");
  app.add_option("--log-file", logPath,
                 "where the logging service writes the messages it receives "
                 "(default: RUNTIME_DIR/IB_Queue.log)");
  app.add_flag("--log-stdout", logToStdout,
               "the logging service also writes each message to standard output");
  app.add_option("--installer", installerFile,
                 "registry-editor file of the adapter installer's values, imported first when "
                 "the registry has none of them yet");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  std::optional<sim::Environment> environment = sim::LoadEnvironment(envPath, &error);
  if (!environment) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  if (!ndis.empty() && !sim::ParseNdisVersion(ndis, &environment->adapter.ndisMajor,
                                              &environment->adapter.ndisMinor)) {
    std::fprintf(stderr, "mrwsimd: --ndis: expected MAJOR.MINOR like 6.20, got \"%s\"\n",
                 ndis.c_str());
    return kExitFailure;
  }
  std::optional<sim::Fault> fault = sim::ParseFault(faultName);
  if (!fault) {
    std::fprintf(stderr, "mrwsimd: --fault: unknown fault \"%s\"\n", faultName.c_str());
    return kExitFailure;
  }
  std::unique_ptr<platform::SqliteRegistry> registry =
      platform::SqliteRegistry::Open(registryPath, &error);
  if (!registry) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  if (!installerFile.empty() &&
      sim::ImportInstallerValuesWhenNew(*registry, installerFile, &error) ==
          sim::InstallerImport::kFailed) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  // A second simulator would take over the first one's sockets: refuse instead.
  if (platform::ConnectStream(platform::DeviceSocketPath(runtimeDir, adapter::kDeviceName))
          .valid()) {
    std::fprintf(stderr, "mrwsimd: another simulator already serves %s\n", runtimeDir.c_str());
    return kExitFailure;
  }
  if (!platform::EnsureRuntimeDir(runtimeDir)) {
    std::fprintf(stderr, "mrwsimd: cannot create the runtime directory %s\n", runtimeDir.c_str());
    return kExitFailure;
  }

  // Signals are taken by sigwait below; every service thread inherits the blocked mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  sim::AdapterState state;
  state.SetFault(*fault);
  sim::Lease lease(runtimeDir, AdapterDescription(*registry), environment->adapter.mac);
  lease.Publish();
  sim::SimContext context{*environment, *registry, state, lease, platform::SystemClock(),
                          runtimeDir};
  sim::ConnectionService connection(context);
  sim::AdapterDriver driver(context, connection);
  sim::DriverService device(context, driver);
  sim::LoggingService logging(
      runtimeDir, {logPath.empty() ? runtimeDir + "/IB_Queue.log" : logPath, logToStdout});

  // Started in this order, stopped in reverse.
  sim::SimWlan wlan(context, connection, AdapterDescription(*registry));
  sim::WlanService wlanService(runtimeDir, wlan);
  sim::DhcpService dhcp(context);
  std::vector<sim::Service*> services = {&logging, &connection, &dhcp, &device};
  if (!noWlanService)
    services.push_back(&wlanService);
  size_t started = 0;
  for (; started < services.size(); ++started) {
    if (!services[started]->Start(&error)) {
      std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
      break;
    }
  }
  int exitCode = kExitFailure;
  if (started == services.size()) {
    sim::LogLine("serving " + runtimeDir + " (NDIS " +
                 std::to_string(environment->adapter.ndisMajor) + "." +
                 std::to_string(environment->adapter.ndisMinor) + ")");
    int signal = 0;
    sigwait(&stopSignals, &signal);
    sim::LogLine("stopping");
    exitCode = 0;
  }
  while (started > 0)
    services[--started]->Stop();
  return exitCode;
}
