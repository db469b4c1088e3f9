/*
 * Answers the WLAN service's requests for the single managed interface: it checks the handle and
 * interface GUID through Refusal, then reads or drives the shared LinuxRadio. The GUID is
 * recomputed from the hardware address on each call, so checks match what EnumInterfaces reports.
 */
#include "mrwd/linux_wlan.h"

#include "adapterside/daemon_log.h"

namespace zpk::mrwd {

platform::WlanGuid LinuxWlan::InterfaceGuid() const {
  return adapterside::InterfaceGuidOf(interface_.HardwareAddress());
}

// The handle is checked before the GUID, so a closed handle gets kWlanInvalidHandle whatever
// interface it names.
std::optional<uint32_t> LinuxWlan::Refusal(platform::WlanHandle handle,
                                           const platform::WlanGuid& interface) {
  if (!IsOpen(handle))
    return platform::kWlanInvalidHandle;
  if (interface != InterfaceGuid())
    return platform::kWlanInvalidParameter;
  return std::nullopt;
}

uint32_t LinuxWlan::EnumInterfaces(platform::WlanHandle handle,
                                   std::vector<platform::WlanInterfaceInfo>* list) {
  if (!IsOpen(handle))
    return platform::kWlanInvalidHandle;
  // The list always holds exactly one entry. It is connected only when the supplicant reports
  // COMPLETED, so a wired port always shows disconnected.
  const bool connected = radio_.CompletedAssociation().has_value();
  *list = {{InterfaceGuid(), description_,
            connected ? platform::kInterfaceConnected : platform::kInterfaceDisconnected}};
  return platform::kWlanSuccess;
}

uint32_t LinuxWlan::QueryRadioState(platform::WlanHandle handle,
                                    const platform::WlanGuid& interface,
                                    std::vector<platform::WlanPhyRadioState>* phys) {
  if (std::optional<uint32_t> refusal = Refusal(handle, interface))
    return *refusal;
  const uint32_t state = radio_.RadioOn() ? platform::kRadioOn : platform::kRadioOff;
  *phys = {{0, state, state}};
  return platform::kWlanSuccess;
}

uint32_t LinuxWlan::QueryCurrentConnection(platform::WlanHandle handle,
                                           const platform::WlanGuid& interface,
                                           platform::WlanConnection* connection) {
  if (std::optional<uint32_t> refusal = Refusal(handle, interface))
    return *refusal;
  std::optional<SupplicantStatus> association = radio_.CompletedAssociation();
  // Without a completed association the call fails with kWlanInvalidState. Otherwise the record is
  // reset so no field of an earlier call remains, and a missing BSSID becomes all zeros.
  if (!association)
    return platform::kWlanInvalidState;
  // STATUS does not name the PHY type: it stays unknown.
  *connection = platform::WlanConnection();
  connection->ssid = adapterside::SsidOf(association->ssid);
  connection->bssid = association->bssid.value_or(MacAddress{});
  return platform::kWlanSuccess;
}

uint32_t LinuxWlan::SetRadioState(platform::WlanHandle handle, const platform::WlanGuid& interface,
                                  const platform::WlanPhyRadioState& state) {
  if (std::optional<uint32_t> refusal = Refusal(handle, interface))
    return *refusal;
  // Only the software state is read: kRadioOn switches on, any other value switches off.
  radio_.SetRadio(state.softwareState == platform::kRadioOn);
  return platform::kWlanSuccess;
}

uint32_t LinuxWlan::Scan(platform::WlanHandle handle, const platform::WlanGuid& interface) {
  if (std::optional<uint32_t> refusal = Refusal(handle, interface))
    return *refusal;
  adapterside::LogLine("scan requested through the WLAN service");
  // Success is returned even when nothing scans, as on a wired port, or when the supplicant
  // refuses.
  radio_.StartScan();
  return platform::kWlanSuccess;
}

uint32_t LinuxWlan::GetNetworkBssList(platform::WlanHandle handle,
                                      const platform::WlanGuid& interface, uint32_t bssType,
                                      std::vector<platform::WlanBssEntry>* list) {
  // Cleared first, so a refused call leaves the caller an empty list; kBssTypeAny keeps every
  // entry.
  list->clear();
  if (std::optional<uint32_t> refusal = Refusal(handle, interface))
    return *refusal;
  for (platform::WlanBssEntry& entry : radio_.ScanResults()) {
    if (bssType == platform::kBssTypeAny || entry.bssType == bssType)
      list->push_back(std::move(entry));
  }
  return platform::kWlanSuccess;
}

}  // namespace zpk::mrwd
