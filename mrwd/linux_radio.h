#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "adapterside/radio.h"
#include "mrwd/authentication_outcome.h"
#include "mrwd/kernel_interface.h"
#include "mrwd/network_block.h"
#include "mrwd/radio_hardware.h"
#include "mrwd/wpa_reply.h"
#include "platform/registry.h"

// The radio of a real Linux interface: wpa_supplicant (through its control interface) joins the
// network of the configuration in force, the kernel gives the addresses and the driver, and the
// system's DHCP client releases and renews. On a wired port it runs 802.1X alone (AP_SCAN 0):
// no scans, and the SSID plays no part.

namespace zpk::mrwd {

// One request on wpa_supplicant's control interface; the reply, or nullopt when none came.
class SupplicantControl {
 public:
  virtual ~SupplicantControl() = default;
  virtual std::optional<std::string> Request(const std::string& command) = 0;
};

// The DHCP client of the interface; results are the IP helper's codes.
class DhcpControl {
 public:
  virtual ~DhcpControl() = default;
  // Starts leasing in the background unless a client already runs; returns at once.
  virtual void LeaseInBackground() = 0;
  virtual uint32_t Release() = 0;
  virtual uint32_t Renew() = 0;
};

struct LinuxRadioSettings {
  std::string runtimeDir;
  std::string adapterDescription;  // begins with the supplicant's adapter prefix
  std::string certDir;             // the user's certificate stores (ZPK_CERT_DIR)
  std::string pacFolder;           // where wpa_supplicant keeps EAP-FAST PAC files
};

class LinuxRadio : public adapterside::Radio {
 public:
  // `hardware` is the interface's radio, nullptr for a wired port.
  LinuxRadio(platform::Registry& registry, const KernelInterface& interface,
             RadioHardware* hardware, SupplicantControl& control, DhcpControl& dhcp,
             LinuxRadioSettings settings);

  Medium InterfaceMedium() const { return medium_; }
  // The supplicant's status while the radio is associated and every key is in place; nullopt
  // otherwise, on a wired port, and when the supplicant does not answer.
  std::optional<SupplicantStatus> CompletedAssociation();

  adapterside::NdisVersion DriverNdisVersion() override;
  uint16_t RegulatoryDomain() override;
  adapter::StatusRecord Status() override;
  std::string CurrentSsid() override;
  bool RadioOn() override;
  void SetRadio(bool on) override;
  void StartScan() override;
  std::vector<platform::WlanBssEntry> ScanResults() override;
  void ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) override;
  void ApplyGlobal(const store::GlobalConfig& global) override;
  void ApplyFromRegistry() override;
  uint32_t Release(std::string_view name) override;
  uint32_t Renew(std::string_view name) override;

  // An unsolicited line of the supplicant's monitor socket: authentication outcomes and the
  // reasons of failures go to the log.
  void OnEvent(std::string_view line);

 private:
  // Replaces the supplicant's networks with `block`'s; false (logged) when it refuses a request.
  bool Configure(const NetworkBlock& block);
  void Unconfigure();
  std::optional<SupplicantStatus> QueryStatus();
  // Keeps the interface's entry in the runtime directory's adapter list up to date.
  void PublishAdapterEntry(const std::optional<std::array<uint8_t, 4>>& address);

  platform::Registry& registry_;
  const KernelInterface& interface_;
  RadioHardware* hardware_;
  SupplicantControl& control_;
  DhcpControl& dhcp_;
  LinuxRadioSettings settings_;
  Medium medium_;
  std::recursive_mutex applying_;  // one configuration change at a time, from any thread
  std::mutex stateMutex_;          // the fields below
  bool radioOn_ = true;
  std::string configName_;
  std::string clientName_;
  uint32_t eapType_ = 0;
  AuthenticationOutcome outcome_;                // of the network configured last
  std::optional<std::string> publishedAddress_;  // the address the adapter entry shows
  std::string refusal_;  // why the configuration in force could not be set up; empty when it was
};

// The status record's card state for the supplicant's state: authenticated once 802.1X has
// succeeded, associated while the link is up without it, not associated otherwise.
uint32_t CardStateOf(const SupplicantStatus& status);

}  // namespace zpk::mrwd
