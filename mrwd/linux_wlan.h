#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adapterside/wlan_backend.h"
#include "mrwd/kernel_interface.h"
#include "mrwd/linux_radio.h"
#include "platform/wlan_api.h"

// The WLAN service's view of the Linux radio, behind the WLAN API's eight operations. It lists
// one interface, the one mrwd manages; a wired port is listed too, as the adapter it stands for:
// it never has a current connection and its scans find nothing. The interface has one PHY, whose
// software and hardware states both follow the radio switch (rfkill, whichever way it is
// blocked). Radio, association and scans are the radio's own, shared with the driver's device.

namespace zpk::mrwd {

class LinuxWlan : public adapterside::WlanBackend {
 public:
  LinuxWlan(LinuxRadio& radio, const KernelInterface& interface, std::string description)
      : radio_(radio), interface_(interface), description_(std::move(description)) {}

  uint32_t EnumInterfaces(platform::WlanHandle handle,
                          std::vector<platform::WlanInterfaceInfo>* list) override;
  uint32_t QueryRadioState(platform::WlanHandle handle, const platform::WlanGuid& interface,
                           std::vector<platform::WlanPhyRadioState>* phys) override;
  uint32_t QueryCurrentConnection(platform::WlanHandle handle, const platform::WlanGuid& interface,
                                  platform::WlanConnection* connection) override;
  uint32_t SetRadioState(platform::WlanHandle handle, const platform::WlanGuid& interface,
                         const platform::WlanPhyRadioState& state) override;
  uint32_t Scan(platform::WlanHandle handle, const platform::WlanGuid& interface) override;
  uint32_t GetNetworkBssList(platform::WlanHandle handle, const platform::WlanGuid& interface,
                             uint32_t bssType, std::vector<platform::WlanBssEntry>* list) override;

  // The GUID of the managed interface, from its hardware address.
  platform::WlanGuid InterfaceGuid() const;

 private:
  // kWlanInvalidHandle for a handle that is not open, kWlanInvalidParameter for another
  // interface; nullopt when the call may go on.
  std::optional<uint32_t> Refusal(platform::WlanHandle handle, const platform::WlanGuid& interface);

  LinuxRadio& radio_;
  const KernelInterface& interface_;
  std::string description_;
};

}  // namespace zpk::mrwd
