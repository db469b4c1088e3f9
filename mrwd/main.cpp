// mrwd: the adapter side for a real Linux network interface, serving the runtime directory in the
// foreground until SIGTERM or SIGINT. wpa_supplicant joins the network of the configuration in
// force; the system's DHCP client leases the address.
#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "adapterside/adapter_description.h"
#include "adapterside/daemon_log.h"
#include "adapterside/daemon_options.h"
#include "adapterside/daemon_run.h"
#include "adapterside/device_service.h"
#include "adapterside/dhcp_service.h"
#include "adapterside/driver_answers.h"
#include "adapterside/logging_service.h"
#include "adapterside/settings_events.h"
#include "adapterside/wlan_service.h"
#include "mrwd/interface_dhcp.h"
#include "mrwd/interface_name.h"
#include "mrwd/interface_owner.h"
#include "mrwd/kernel_interface.h"
#include "mrwd/linux_radio.h"
#include "mrwd/linux_wlan.h"
#include "mrwd/supplicant_channel.h"
#include "mrwd/supplicant_process.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"

namespace {

using namespace zpk;

constexpr int kExitFailure = 1;
// With these two values, the start waits through up to 50 checks for the control socket before
// giving up.
constexpr auto kSupplicantStartWait = std::chrono::milliseconds(5000);
constexpr auto kSupplicantPoll = std::chrono::milliseconds(100);
// A renew waits this long for a lease before it gives up.
constexpr auto kLeaseWait = std::chrono::milliseconds(20000);

// Prints the message to standard error with the mrwd prefix and returns the failure exit code, so
// main can return its result directly.
int Fail(const std::string& message) {
  std::fprintf(stderr, "mrwd: %s\n", message.c_str());
  return kExitFailure;
}

// Starts wpa_supplicant on the interface with a control folder of mrwd's own; false when it does
// not answer in time.
bool StartSupplicant(mrwd::SupplicantProcess& process, const mrwd::KernelInterface& interface,
                     const std::string& privateDir, std::string* controlDir, std::string* error) {
  mrwd::SupplicantOptions options;
  options.interface = interface.Name();
  // An interface without a radio gets the wired driver and AP_SCAN 0, the same choice LinuxRadio
  // makes through its medium. A radio gets nl80211, with wireless extensions listed as the second
  // driver.
  const bool wired = !interface.HasRadio();
  options.driver = wired ? "wired" : "nl80211,wext";
  options.apScan = wired ? 0 : 1;
  options.controlDir = privateDir + "/supplicant";
  options.stateDir = privateDir;
  *controlDir = options.controlDir;
  if (!process.Start(options, error))
    return false;
  const std::string socket = options.controlDir + "/" + interface.Name();
  const auto deadline = std::chrono::steady_clock::now() + kSupplicantStartWait;
  // The supplicant's control socket appears at controlDir/interface once it is ready; the wait
  // ends early, with an error, if the process exits first.
  while (std::chrono::steady_clock::now() < deadline && process.Running()) {
    if (std::filesystem::exists(socket))
      return true;
    std::this_thread::sleep_for(kSupplicantPoll);
  }
  *error = "wpa_supplicant did not start on " + interface.Name();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"mrwd: the MRW adapter side for a Linux network interface (wpa_supplicant, DHCP)"};
  std::string interfaceName;
  std::string supplicantDir;
  adapterside::DaemonOptions daemon;
  app.add_option("--interface", interfaceName, "the network interface to manage")->required();
  adapterside::AddDaemonOptions(app, &daemon);
  app.add_option("--supplicant-socket", supplicantDir,
                 "control folder of a running wpa_supplicant that serves the interface "
                 "(default: start one of mrwd's own)");
  CLI11_PARSE(app, argc, argv);
  const std::string& runtimeDir = daemon.runtimeDir;
  adapterside::SetLogName("mrwd");

  // The name is validated before KernelInterface is built, since the class requires a plain
  // interface name.
  if (!mrwd::IsInterfaceName(interfaceName))
    return Fail("--interface: \"" + interfaceName + "\" is not an interface name");
  const mrwd::KernelInterface interface(interfaceName);
  if (!interface.Exists())
    return Fail("no network interface " + interfaceName);
  // An empty --supplicant-socket means mrwd starts and owns its supplicant; otherwise it connects
  // to the given folder.
  const bool ownSupplicant = supplicantDir.empty();
  std::string error;
  std::unique_ptr<platform::SqliteRegistry> registry =
      platform::SqliteRegistry::Open(daemon.registryPath, &error);
  if (!registry)
    return Fail(error);
  // The check for another daemon comes before the runtime directory is prepared, so a second
  // instance fails before creating anything there.
  if (adapterside::DeviceAlreadyServed(runtimeDir))
    return Fail("another adapter daemon already serves " + runtimeDir);
  if (!platform::EnsureRuntimeDir(runtimeDir, "mrwd"))
    return Fail("cannot create the runtime directory " + runtimeDir);
  const std::string privateDir = runtimeDir + "/mrwd";

  // A refusal from ForeignOwner ends the start before any supplicant is launched.
  if (std::optional<std::string> refusal =
          mrwd::ForeignOwner(interfaceName, ownSupplicant, privateDir))
    return Fail(*refusal);

  // Stop signals are blocked before the supplicant, channel and service threads start. New threads
  // inherit the signal mask, so the signals stay pending for ServeUntilStopped, which is given the
  // set.
  const sigset_t stopSignals = adapterside::BlockStopSignals();

  mrwd::SupplicantProcess supplicant;
  if (ownSupplicant && !StartSupplicant(supplicant, interface, privateDir, &supplicantDir, &error))
    return Fail(error);
  mrwd::DhcpClientOptions dhcpOptions;
  dhcpOptions.interface = interfaceName;
  dhcpOptions.stateDir = privateDir;
  dhcpOptions.timeout = kLeaseWait;
  mrwd::InterfaceDhcp dhcpClient(dhcpOptions);
  // The channel may deliver monitor lines before the radio exists, and those lines are dropped
  // until radioForEvents is set. The atomic makes the pointer visible to the thread that delivers
  // them.
  std::atomic<mrwd::LinuxRadio*> radioForEvents = nullptr;
  mrwd::SupplicantChannel link(supplicantDir + "/" + interfaceName, privateDir,
                               [&](std::string_view line) {
                                 if (mrwd::LinuxRadio* radio = radioForEvents.load())
                                   radio->OnEvent(line);
                               });
  // The channel must answer before the radio is built, because the radio sends all its requests
  // through it.
  if (!link.Start())
    return Fail("wpa_supplicant does not answer on " + supplicantDir + "/" + interfaceName);
  std::unique_ptr<mrwd::RadioHardware> hardware;
  // Only an interface with a radio gets hardware; the null pointer otherwise makes LinuxRadio
  // treat the port as wired.
  if (interface.HasRadio()) {
    hardware = std::make_unique<mrwd::RadioHardware>(interface);
    hardware->Open();
  }
  const std::string description =
      adapterside::AdapterDescription(*registry, " (" + interfaceName + ", wpa_supplicant)");
  mrwd::LinuxRadio radio(*registry, interface, hardware.get(), link, dhcpClient,
                         {runtimeDir, description, platform::DefaultCertDir(), privateDir});
  // From here on, monitor lines reach OnEvent.
  radioForEvents = &radio;

  adapterside::LoggingService logging(runtimeDir, daemon.Logging());
  // Each settings change event reapplies the configuration in force from the registry.
  adapterside::SettingsEvents events(runtimeDir, [&radio] { radio.ApplyFromRegistry(); });
  adapterside::DhcpService dhcp(runtimeDir, radio);
  adapterside::DriverAnswers answers(radio);
  adapterside::DeviceService device(runtimeDir, answers);
  mrwd::LinuxWlan wlan(radio, interface, description);
  adapterside::WlanService wlanService(runtimeDir, wlan);
  // The configuration in force is applied once before serving, so the interface joins its network
  // without waiting for a settings change.
  radio.ApplyFromRegistry();
  const int exitCode = adapterside::ServeUntilStopped(
      "mrwd", {&logging, &events, &dhcp, &device, &wlanService}, stopSignals,
      "serving " + runtimeDir + " for " + interfaceName +
          (radio.InterfaceMedium() == mrwd::Medium::kWired ? " (wired: 802.1X only)" : ""));
  // Shutdown stops the channel first, so no more events reach the radio, then the DHCP client,
  // then the supplicant.
  link.Stop();
  dhcpClient.StopClient();
  supplicant.Stop();
  return exitCode;
}
