/*
 * Drives wpa_supplicant through SupplicantControl to carry out the adapter side's radio operations
 * for one kernel interface, and builds the status record from the kernel, the supplicant and, on a
 * radio, the hardware. Configuration changes go ApplyFromRegistry → ApplyProfile →
 * TranslateProfile → Configure, all under the recursive applying_ lock. Meanwhile stateMutex_
 * guards the names, the radio flag, the refusal and the authentication outcome that Status and
 * OnEvent read from other threads. A refusal recorded by ApplyProfile makes Status report an error
 * card state until another profile is applied. Monitor events feed the AuthenticationOutcome, and
 * its success starts a DHCP lease.
 */
#include "mrwd/linux_radio.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "adapter/channel_table.h"
#include "adapterside/configuration_in_force.h"
#include "adapterside/daemon_log.h"
#include "mrwd/bss_translation.h"
#include "mrwd/certificate_locator.h"
#include "mrwd/wpa_control.h"
#include "platform/ip_interfaces.h"
#include "platform/network_adapters.h"
#include "store/record_io.h"
#include "store/registry_access.h"

namespace zpk::mrwd {

namespace {

using adapterside::LogLine;

// The NDIS version mrwd reports: that of the driver generation the front ends know best, whose
// commands the WLAN service bridge sees first.
constexpr adapterside::NdisVersion kReportedNdis{6, 20};
// No regulatory domain could be read.
constexpr uint16_t kNoRegulatoryDomain = 64;
// Rates in the status record are in 500 kbit/s units.
constexpr uint32_t kRateUnitsPerMbps = 2;
// Enough for any real neighbourhood; a guard against a supplicant that never ends the list.
constexpr size_t kMaxBssEntries = 512;
// The configuration name reported while the third-party configuration is in force, in place of a
// profile's stored name.
constexpr const char* kThirdPartyName = "ThirdPartyConfig";

// Reads a fixed-width text field that may fill its whole width with no terminating NUL: it stops
// at the first NUL or after `width` bytes.
std::string FieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

// Clears the field and copies at most width - 1 bytes, so the result always ends in NUL; longer
// text is cut short, e.g. 40 characters in a 33-byte field keep 32.
void PutText(char* field, size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// Strips trailing newlines, carriage returns and spaces from a control reply, e.g. "3\n" becomes
// "3", so replies compare and parse as bare text.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

}  // namespace

// The checks run in order of precedence: a disabled interface wins, then a held PAE or a failed
// EAP counts as not associated even with the link up. Example: "COMPLETED" with PAE
// "AUTHENTICATED" gives authenticated; "COMPLETED" with PAE "CONNECTING" gives associated;
// "SCANNING" gives not associated.
uint32_t CardStateOf(const SupplicantStatus& status) {
  const std::string& state = status.wpaState;
  if (state == "INTERFACE_DISABLED")
    return adapter::kCardRadioDisabled;
  if (status.supplicantPaeState == "HELD" || status.eapState == "FAILURE")
    return adapter::kCardNotAssociated;
  const bool linkUp = state == "COMPLETED" || state == "ASSOCIATED" || state == "4WAY_HANDSHAKE" ||
                      state == "GROUP_HANDSHAKE";
  if (!linkUp)
    return adapter::kCardNotAssociated;
  if (status.supplicantPaeState == "AUTHENTICATED")
    return adapter::kCardAuthenticated;
  return adapter::kCardAssociated;
}

// The medium follows whether a hardware radio was passed, nullptr meaning a wired port; the radio
// flag starts from the radio state stored in the registry.
LinuxRadio::LinuxRadio(platform::Registry& registry, const KernelInterface& interface,
                       RadioHardware* hardware, SupplicantControl& control, DhcpControl& dhcp,
                       LinuxRadioSettings settings)
    : registry_(registry),
      interface_(interface),
      hardware_(hardware),
      control_(control),
      dhcp_(dhcp),
      settings_(std::move(settings)),
      medium_(hardware != nullptr ? Medium::kRadio : Medium::kWired),
      radioOn_(adapterside::StoredRadioState(registry)) {}

adapterside::NdisVersion LinuxRadio::DriverNdisVersion() {
  return kReportedNdis;
}

uint16_t LinuxRadio::RegulatoryDomain() {
  return hardware_ != nullptr ? hardware_->RegulatoryDomain() : kNoRegulatoryDomain;
}

std::optional<SupplicantStatus> LinuxRadio::QueryStatus() {
  std::optional<std::string> reply = control_.Request("STATUS");
  return reply ? ParseStatus(*reply) : std::nullopt;
}

// Fills the MAC, driver version and IPv4 address and republishes the adapter entry before any
// early return, so every card state carries them. A recorded refusal reports kCardError and a
// radio switched off reports not associated, both without asking the supplicant. No reply to
// STATUS means kCardDown. Access point, channel, signal and rate are filled only while associated
// or authenticated.
adapter::StatusRecord LinuxRadio::Status() {
  adapter::StatusRecord status{};
  const std::array<uint8_t, 6> mac = interface_.HardwareAddress();
  std::memcpy(status.clientMac, mac.data(), mac.size());
  if (std::optional<DriverInfo> driver = interface_.Driver())
    status.driverVersion = DriverVersionCode(driver->version);
  const std::optional<std::array<uint8_t, 4>> address = interface_.Ipv4Address();
  if (address)
    std::memcpy(status.clientIp, address->data(), address->size());
  PublishAdapterEntry(address);
  {
    std::lock_guard lock(stateMutex_);
    PutText(status.configName, sizeof(status.configName), configName_);
    PutText(status.clientName, sizeof(status.clientName), clientName_);
    status.eapType = eapType_;
    if (!refusal_.empty()) {
      status.cardState = adapter::kCardError;
      return status;
    }
    if (!radioOn_) {
      status.cardState = adapter::kCardNotAssociated;
      return status;
    }
  }
  std::optional<SupplicantStatus> supplicant = QueryStatus();
  if (!supplicant) {
    status.cardState = adapter::kCardDown;
    return status;
  }
  status.cardState = CardStateOf(*supplicant);
  if (status.cardState != adapter::kCardAssociated &&
      status.cardState != adapter::kCardAuthenticated)
    return status;
  if (supplicant->bssid)
    std::memcpy(status.apMac, supplicant->bssid->data(), sizeof(status.apMac));
  status.channel = adapter::ChannelFromFrequency(supplicant->frequencyMhz);
  // medium_ is kRadio only when hardware_ was non-null at construction, so hardware_ may be
  // dereferenced inside this branch.
  if (medium_ == Medium::kRadio) {
    std::optional<std::string> reply = control_.Request("SIGNAL_POLL");
    // Link speed in Mbit/s becomes 500 kbit/s units, with negative values clamped to zero: 54
    // Mbit/s gives 108, -1 gives 0.
    if (std::optional<SignalPoll> signal = reply ? ParseSignalPoll(*reply) : std::nullopt) {
      status.rssi = signal->rssiDbm;
      status.bitRate =
          static_cast<uint32_t>(std::max(signal->linkSpeedMbps, 0)) * kRateUnitsPerMbps;
    }
    // nl80211 knows more than the signal poll: beacon counts and the transmit power.
    hardware_->FillStatus(&status);
  }
  return status;
}

// Only COMPLETED counts, so an association still in a handshake returns nullopt; a wired port
// never reports one, which leaves CurrentSsid empty there.
std::optional<SupplicantStatus> LinuxRadio::CompletedAssociation() {
  if (medium_ == Medium::kWired)
    return std::nullopt;
  std::optional<SupplicantStatus> supplicant = QueryStatus();
  if (!supplicant || supplicant->wpaState != "COMPLETED")
    return std::nullopt;
  return supplicant;
}

std::string LinuxRadio::CurrentSsid() {
  std::optional<SupplicantStatus> association = CompletedAssociation();
  return association ? association->ssid : std::string();
}

// The hardware is asked before the state lock is taken, so stateMutex_ is never held across the
// rfkill query, and an unreadable block state counts as not blocked. The radio is on only when
// both the stored flag and the hardware agree.
bool LinuxRadio::RadioOn() {
  const bool blocked = hardware_ != nullptr && hardware_->Blocked().value_or(false);
  std::lock_guard lock(stateMutex_);
  return radioOn_ && !blocked;
}

// radioOn_ is set first because ApplyFromRegistry ends in ApplyProfile, which does nothing while
// RadioOn() is false. Switching on reapplies the configuration in force. Switching off relies on
// the hardware block when there is hardware and SetBlocked succeeds.
void LinuxRadio::SetRadio(bool on) {
  std::lock_guard applying(applying_);
  {
    std::lock_guard lock(stateMutex_);
    radioOn_ = on;
  }
  LogLine(std::string("radio switched ") + (on ? "on" : "off"));
  const bool switched = hardware_ != nullptr && hardware_->SetBlocked(!on);
  if (on) {
    ApplyFromRegistry();
    return;
  }
  // Without a radio switch, the link is dropped and kept down instead.
  if (!switched && !IsOk(control_.Request("DISCONNECT")))
    LogLine("wpa_supplicant did not disconnect");
}

void LinuxRadio::StartScan() {
  if (medium_ == Medium::kWired)
    return;  // a wired port has nothing to scan
  std::optional<std::string> reply = control_.Request("SCAN");
  // A FAIL-BUSY reply is not logged; any other reply that is not OK, or no reply at all, is.
  if (!IsOk(reply) && Trimmed(reply.value_or("")) != "FAIL-BUSY")
    LogLine("wpa_supplicant refused to scan");
}

std::vector<platform::WlanBssEntry> LinuxRadio::ScanResults() {
  std::vector<platform::WlanBssEntry> list;
  if (medium_ == Medium::kWired)
    return list;
  // Adapts the control interface to the request callback that CollectBssList uses to page through
  // the supplicant's BSS entries; kMaxBssEntries bounds the list.
  const BssRequest request = [this](std::string_view command) {
    return control_.Request(std::string(command));
  };
  for (const BssInfo& bss : CollectBssList(request, kMaxBssEntries))
    list.push_back(EntryFromBss(bss));
  return list;
}

// applying_ is recursive because ApplyProfile locks it again on the same thread, and SetRadio and
// ApplyGlobal call in here while already holding it.
void LinuxRadio::ApplyFromRegistry() {
  std::lock_guard lock(applying_);
  adapterside::ApplyConfigurationInForce(
      registry_,
      [this](store::ConfigIndex index, const store::ProfileRecord& record) {
        ApplyProfile(index, record);
      },
      [this] { Unconfigure(); });
}

void LinuxRadio::ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) {
  std::lock_guard applying(applying_);
  // For the third-party configuration the record's names and EAP type are not used: the name is
  // fixed, and the client name and EAP type are left empty.
  const bool thirdParty = index == store::kThirdPartyIndex;
  const std::string name =
      thirdParty ? kThirdPartyName : FieldText(record.ConfigName, sizeof(record.ConfigName));
  {
    std::lock_guard lock(stateMutex_);
    configName_ = name;
    clientName_ =
        thirdParty ? std::string() : FieldText(record.ClientName, sizeof(record.ClientName));
    eapType_ = thirdParty ? 0 : uint32_t{record.EAPType};
    // The previous profile's refusal is cleared before this one is tried, so Status stops
    // reporting an error unless this profile fails too.
    refusal_.clear();
  }
  if (thirdParty) {
    LogLine("ThirdPartyConfig in force; the interface is left to another supplicant");
    Unconfigure();
    return;
  }
  // With the radio off only the names are recorded, for Status; nothing is sent to the supplicant.
  if (!RadioOn()) {
    LogLine("configuration " + std::to_string(index) + " noted; the radio is off");
    return;
  }
  // The TTLS inner method and the certificate path come from the global values, not the profile,
  // so they are read again on every application.
  store::GlobalConfig global{};
  store::RegistryAccess access(registry_);
  store::ReadGlobalValues(access, &global);
  const TranslationInputs inputs{medium_, global.TTLSInnerMethod, settings_.pacFolder};
  const StoreCertificateLocator certificates(settings_.certDir,
                                             FieldText(global.certPath, sizeof(global.certPath)));
  const NetworkBlock block = TranslateProfile(record, inputs, certificates);
  for (const std::string& note : block.notes)
    LogLine("profile \"" + name + "\": " + note);
  // A refused profile removes the supplicant's networks, so the interface does not stay on the
  // previous profile's network.
  if (block.Refused()) {
    LogLine("profile \"" + name + "\" refused: " + block.refusal);
    {
      std::lock_guard lock(stateMutex_);
      refusal_ = block.refusal;
    }
    Unconfigure();
    return;
  }
  // RedactedText masks the secret fields, so pass phrases and keys stay out of the log.
  LogLine("profile \"" + name + "\": " + RedactedText(block));
  // A failed Configure leaves a refusal that Status reports as kCardError.
  if (!Configure(block)) {
    std::lock_guard lock(stateMutex_);
    refusal_ = "wpa_supplicant refused the network";
  }
}

// Removes every network first and resets the authentication outcome, so events about the earlier
// network cannot mark this one succeeded. AP_SCAN 0 on a wired port keeps the supplicant from
// scanning.
bool LinuxRadio::Configure(const NetworkBlock& block) {
  Unconfigure();
  {
    std::lock_guard lock(stateMutex_);
    outcome_ = AuthenticationOutcome();
  }
  const char* apScan = medium_ == Medium::kWired ? "AP_SCAN 0" : "AP_SCAN 1";
  if (!IsOk(control_.Request(apScan))) {
    LogLine(std::string("wpa_supplicant refused ") + apScan);
    return false;
  }
  std::optional<std::string> added = control_.Request("ADD_NETWORK");
  int id = -1;
  // ADD_NETWORK answers with the new network's number: "0\n" parses to 0, while "FAIL" or no reply
  // fails from_chars and ends the configuration.
  const std::string idText = added ? Trimmed(*added) : std::string();
  if (std::from_chars(idText.data(), idText.data() + idText.size(), id).ec != std::errc() ||
      id < 0) {
    LogLine("wpa_supplicant did not add a network");
    return false;
  }
  const std::vector<std::string> requests = SetNetworkRequests(id, block);
  // SetNetworkRequests makes one request per field in order, so requests[i] belongs to
  // block.fields[i].
  for (size_t i = 0; i < requests.size(); ++i) {
    if (!IsOk(control_.Request(requests[i]))) {
      // The field's name only: its value may be a secret.
      LogLine("wpa_supplicant refused the field " + block.fields[i].name);
      return false;
    }
  }
  if (!IsOk(control_.Request("SELECT_NETWORK " + std::to_string(id)))) {
    LogLine("wpa_supplicant did not select the network");
    return false;
  }
  return true;
}

// "REMOVE_NETWORK all" empties the supplicant's network list; if it is refused, that is only
// logged.
void LinuxRadio::Unconfigure() {
  if (!IsOk(control_.Request("REMOVE_NETWORK all")))
    LogLine("wpa_supplicant did not remove its networks");
}

// A change of radio state is left to SetRadio alone: switching on already reapplies the
// configuration, and switching off has nothing to apply. Otherwise the configuration is reapplied,
// because global values feed the translation.
void LinuxRadio::ApplyGlobal(const store::GlobalConfig& global) {
  std::lock_guard lock(applying_);
  LogLine("global settings changed");
  if ((global.RadioState != 0) != RadioOn()) {
    SetRadio(global.RadioState != 0);
    return;
  }
  // The certificate folder and the TTLS inner method shape the network.
  ApplyFromRegistry();
}

// Only the managed interface is served; any other name gets kIpFileNotFound.
uint32_t LinuxRadio::Release(std::string_view name) {
  if (name != interface_.Name())
    return platform::kIpFileNotFound;
  return dhcp_.Release();
}

uint32_t LinuxRadio::Renew(std::string_view name) {
  if (name != interface_.Name())
    return platform::kIpFileNotFound;
  return dhcp_.Renew();
}

void LinuxRadio::PublishAdapterEntry(const std::optional<std::array<uint8_t, 4>>& address) {
  const std::string dotted =
      address ? std::to_string((*address)[0]) + "." + std::to_string((*address)[1]) + "." +
                    std::to_string((*address)[2]) + "." + std::to_string((*address)[3])
              : std::string();
  std::lock_guard lock(stateMutex_);
  if (publishedAddress_ == dotted)
    return;
  if (platform::PublishAdapterEntry(settings_.runtimeDir, interface_.Name(),
                                    {settings_.adapterDescription, dotted}))
    publishedAddress_ = dotted;
}

// Every disconnect event logs its reason before the outcome is fed. The outcome is read and fed
// under stateMutex_, while logging and the DHCP lease happen after the lock is released. Only a
// change of state is acted on, so repeated events log once.
void LinuxRadio::OnEvent(std::string_view line) {
  std::optional<SupplicantEvent> event = ParseEvent(line);
  if (!event)
    return;
  if (event->kind == EventKind::kDisconnected)
    LogLine("disconnected (reason " + event->Param("reason") + ")");
  std::string name;
  AuthenticationState before;
  AuthenticationState after;
  std::string reason;
  {
    std::lock_guard lock(stateMutex_);
    before = outcome_.state();
    outcome_.Feed(*event);
    after = outcome_.state();
    reason = outcome_.reason();
    name = configName_;
  }
  if (after == before)
    return;
  if (after == AuthenticationState::kSucceeded) {
    LogLine("profile \"" + name + "\" connected");
    dhcp_.LeaseInBackground();
  } else if (after == AuthenticationState::kFailed) {
    LogLine("profile \"" + name + "\" did not connect: " + reason);
  }
}

}  // namespace zpk::mrwd
