// mrwsimd: the simulated MRW adapter and its software family, serving the runtime directory in
// the foreground until SIGTERM or SIGINT.
#include <CLI/CLI.hpp>
#include <memory>
#include <vector>

#include "adapterside/adapter_description.h"
#include "adapterside/daemon_options.h"
#include "adapterside/daemon_run.h"
#include "adapterside/device_service.h"
#include "adapterside/dhcp_service.h"
#include "adapterside/wlan_service.h"
#include "platform/build_version.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "platform/unix_socket.h"
#include "sim/adapter_driver.h"
#include "sim/connection_service.h"
#include "sim/driver_service.h"
#include "sim/environment.h"
#include "sim/installer_values.h"
#include "sim/logging_service.h"
#include "sim/sim_radio.h"
#include "sim/sim_wlan.h"

namespace {

using namespace zpk;

constexpr int kExitFailure = 1;
// Appended to the description read from the registry; the result is used both as the lease entry's
// description and as the WLAN interface description.
constexpr const char* kDescriptionSuffix = " Wireless LAN Adapter (simulated)";

}  // namespace

// Order matters. Options are parsed and the environment, NDIS override and fault are checked. Then
// the registry is opened and optionally seeded, and the runtime directory is prepared and checked
// for another simulator. Only after that are signals blocked and services built.
int main(int argc, char** argv) {
  CLI::App app{"mrwsimd: the simulated MRW adapter (driver device, connection service)"};
  app.set_version_flag("--version", "mrwsimd " + std::string(platform::kBuildVersionText));
  std::string envPath;
  std::string ndis;
  std::string faultName = "none";
  bool noWlanService = false;
  std::string installerFile;
  adapterside::DaemonOptions daemon;
  adapterside::AddDaemonOptions(app, &daemon);
  app.add_option("--env", envPath, "radio environment JSON file")->required();
  app.add_option("--ndis", ndis, "driver NDIS version MAJOR.MINOR (default: the environment's)");
  app.add_option("--fault", faultName, "driver fault: none, refuse, zero-bytes, silent");
  app.add_flag("--no-wlan-service", noWlanService, "do not serve the WLAN service");
  app.add_option("--installer", installerFile,
                 "registry-editor file of the adapter installer's values, imported first when "
                 "the registry has none of them yet");
  // CLI11_PARSE returns from main by itself on a parse error or when --help or --version is given.
  CLI11_PARSE(app, argc, argv);
  const std::string& runtimeDir = daemon.runtimeDir;

  std::string error;
  std::optional<sim::Environment> environment = sim::LoadEnvironment(envPath, &error);
  if (!environment) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  // The override is written into the loaded environment, which every service later reads through
  // the context. An empty --ndis keeps the environment's own version.
  if (!ndis.empty() && !sim::ParseNdisVersion(ndis, &environment->adapter.ndisMajor,
                                              &environment->adapter.ndisMinor)) {
    std::fprintf(stderr, "mrwsimd: --ndis: expected MAJOR.MINOR like 6.20, got \"%s\"\n",
                 ndis.c_str());
    return kExitFailure;
  }
  // Unknown names stop startup here, before the registry is touched.
  std::optional<sim::Fault> fault = sim::ParseFault(faultName);
  if (!fault) {
    std::fprintf(stderr, "mrwsimd: --fault: unknown fault \"%s\"\n", faultName.c_str());
    return kExitFailure;
  }
  std::unique_ptr<platform::SqliteRegistry> registry =
      platform::SqliteRegistry::Open(daemon.registryPath, &error);
  if (!registry) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  // The import runs before anything reads the registry. kImported and kAlreadyThere both let
  // startup go on; only kFailed ends it.
  if (!installerFile.empty() &&
      sim::ImportInstallerValuesWhenNew(*registry, installerFile, &error) ==
          sim::InstallerImport::kFailed) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  // Prepared before the duplicate check and before the lease publishes its entry into it.
  if (!platform::PrepareRuntimeDir(runtimeDir, &error)) {
    std::fprintf(stderr, "mrwsimd: %s\n", error.c_str());
    return kExitFailure;
  }
  // A second simulator would take over the first one's sockets: refuse instead.
  if (adapterside::DeviceAlreadyServed(runtimeDir)) {
    std::fprintf(stderr, "mrwsimd: another simulator already serves %s\n", runtimeDir.c_str());
    return kExitFailure;
  }

  // Signals are taken by sigwait; every service thread inherits the blocked mask.
  const sigset_t stopSignals = adapterside::BlockStopSignals();

  // The state, the lease and the context are locals declared before every service. The context
  // holds references to them, so they must outlive the services destroyed at the end of main.
  sim::AdapterState state;
  state.SetFault(*fault);
  sim::Lease lease(runtimeDir, adapterside::AdapterDescription(*registry, kDescriptionSuffix),
                   environment->adapter.mac);
  // Lists the adapter entry without an address before any service starts. The returned flag is not
  // checked here.
  lease.Publish();
  sim::SimContext context{*environment, *registry, state, lease, platform::SystemClock(),
                          runtimeDir};
  sim::ConnectionService connection(context);
  sim::AdapterDriver driver(context, connection);
  sim::DriverService device(context, driver);
  sim::LoggingService logging(runtimeDir, daemon.Logging());

  // Started in this order, stopped in reverse.
  sim::SimWlan wlan(context, connection,
                    adapterside::AdapterDescription(*registry, kDescriptionSuffix));
  // The WLAN service answers through SimWlan, which reads the shared state and forwards radio
  // changes to the connection service.
  adapterside::WlanService wlanService(runtimeDir, wlan);
  sim::SimRadio radio(context, connection);
  // The DHCP service answers through SimRadio, whose Release and Renew drop or retake the lease's
  // address.
  adapterside::DhcpService dhcp(runtimeDir, radio);
  // With --no-wlan-service, wlan and wlanService are still constructed but never started.
  std::vector<sim::Service*> services = {&logging, &connection, &dhcp, &device};
  if (!noWlanService)
    services.push_back(&wlanService);
  // The result of ServeUntilStopped becomes the exit status. The last argument is the startup
  // text, such as "serving DIR (NDIS 6.20)".
  return adapterside::ServeUntilStopped("mrwsimd", services, stopSignals,
                                        "serving " + runtimeDir + " (NDIS " +
                                            std::to_string(environment->adapter.ndisMajor) + "." +
                                            std::to_string(environment->adapter.ndisMinor) + ")");
}
