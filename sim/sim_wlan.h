#pragma once

#include <optional>
#include <string>

#include "adapterside/wlan_backend.h"
#include "platform/wlan_api.h"
#include "sim/connection_service.h"
#include "sim/sim_context.h"

// The WLAN service's view of the simulated adapter, behind the WLAN API's eight operations. It
// lists two interfaces: the adapter itself, with a PHY per band it supports, and a virtual
// interface whose radio is off and which sees no networks. Radio, association and scans are the
// adapter's own, shared with the driver's device.

namespace zpk::sim {

class SimWlan : public adapterside::WlanBackend {
 public:
  SimWlan(SimContext& context, ConnectionService& connection, std::string description)
      : context_(context), connection_(connection), description_(std::move(description)) {}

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

  // The GUIDs of the adapter's interface and of the virtual one.
  platform::WlanGuid AdapterGuid() const;
  platform::WlanGuid VirtualGuid() const;

 private:
  enum class Target { kAdapter, kVirtual, kUnknown };
  // Checks the handle and names the interface; kUnknown for a bad handle or GUID.
  Target Resolve(platform::WlanHandle handle, const platform::WlanGuid& interface);
  // The answer of a call that does not reach the adapter: an unknown handle or interface is an
  // invalid parameter, the virtual interface answers `virtualAnswer`; nullopt for the adapter.
  std::optional<uint32_t> AnswerBesideAdapter(platform::WlanHandle handle,
                                              const platform::WlanGuid& interface,
                                              uint32_t virtualAnswer);

  SimContext& context_;
  ConnectionService& connection_;
  std::string description_;
};

// A network as the WLAN service lists it, its signal as the clock moves it.
platform::WlanBssEntry BssEntryOf(const Network& network, platform::Clock& clock);

}  // namespace zpk::sim
