#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The WLAN API: the operating system's WLAN service as the adapter layer uses it. Here the
// service is the simulator's, reached over a Unix stream socket; when nobody serves the socket,
// every call fails with kWlanServiceMissing, as calls into an unloadable library would.

namespace zpk::platform {

// Result codes (Windows error numbers).
inline constexpr uint32_t kWlanSuccess = 0;
inline constexpr uint32_t kWlanInvalidFunction = 1;
inline constexpr uint32_t kWlanServiceMissing = 2;
inline constexpr uint32_t kWlanInvalidHandle = 6;
inline constexpr uint32_t kWlanInvalidParameter = 87;
inline constexpr uint32_t kWlanNotFound = 1168;
inline constexpr uint32_t kWlanInvalidState = 5023;

inline constexpr uint32_t kWlanClientVersion = 2;

// Radio states of a PHY.
inline constexpr uint32_t kRadioOn = 1;
inline constexpr uint32_t kRadioOff = 2;

// BSS types.
inline constexpr uint32_t kBssTypeInfrastructure = 1;
inline constexpr uint32_t kBssTypeIndependent = 2;
inline constexpr uint32_t kBssTypeAny = 3;

// PHY types.
inline constexpr uint32_t kPhyTypeUnknown = 0;
inline constexpr uint32_t kPhyTypeFhss = 1;
inline constexpr uint32_t kPhyTypeDsss = 2;
inline constexpr uint32_t kPhyTypeIrBaseband = 3;
inline constexpr uint32_t kPhyTypeOfdm = 4;
inline constexpr uint32_t kPhyTypeHrDsss = 5;
inline constexpr uint32_t kPhyTypeErp = 6;
inline constexpr uint32_t kPhyTypeHt = 7;
inline constexpr uint32_t kPhyTypeVht = 8;

// Interface states.
inline constexpr uint32_t kInterfaceConnected = 1;
inline constexpr uint32_t kInterfaceDisconnected = 4;

using WlanHandle = uint32_t;
using WlanGuid = std::array<uint8_t, 16>;

struct WlanSsid {
  uint32_t length = 0;
  std::array<uint8_t, 32> bytes{};
};

struct WlanInterfaceInfo {
  WlanGuid guid{};
  std::string description;
  uint32_t state = kInterfaceDisconnected;
};

struct WlanPhyRadioState {
  uint32_t phyIndex = 0;
  uint32_t softwareState = kRadioOn;
  uint32_t hardwareState = kRadioOn;
};

// The current connection (query opcode 7), reduced to what the program reads.
struct WlanConnection {
  uint32_t state = kInterfaceConnected;
  WlanSsid ssid;
  std::array<uint8_t, 6> bssid{};
  uint32_t phyType = kPhyTypeUnknown;
};

struct WlanBssEntry {
  WlanSsid ssid;
  uint32_t phyId = 0;
  std::array<uint8_t, 6> bssid{};
  uint32_t bssType = kBssTypeInfrastructure;
  uint32_t phyType = kPhyTypeUnknown;
  int32_t rssi = 0;
  uint32_t linkQuality = 0;
  uint8_t inRegDomain = 1;
  uint16_t beaconPeriod = 0;
  uint64_t timestamp = 0;
  uint64_t hostTimestamp = 0;
  uint16_t capabilityInformation = 0;
  uint32_t centerFrequencyKhz = 0;
  std::vector<uint16_t> rates;  // 500 kbit/s units, high bit = basic rate
  std::vector<uint8_t> ies;     // the information elements of the beacon or probe response
};

// The eight operations of the WLAN API. What the calls return is owned by the caller, so there is
// nothing to free. Every call returns kWlanSuccess or an error code.
class WlanApi {
 public:
  virtual ~WlanApi() = default;

  virtual uint32_t OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                              WlanHandle* handle) = 0;
  virtual uint32_t CloseHandle(WlanHandle handle) = 0;
  virtual uint32_t EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* list) = 0;
  // Query opcode 4: the radio state of each PHY.
  virtual uint32_t QueryRadioState(WlanHandle handle, const WlanGuid& interface,
                                   std::vector<WlanPhyRadioState>* phys) = 0;
  // Query opcode 7: the current connection; kWlanInvalidState while not connected.
  virtual uint32_t QueryCurrentConnection(WlanHandle handle, const WlanGuid& interface,
                                          WlanConnection* connection) = 0;
  // Set opcode 4: switches the radio of one PHY.
  virtual uint32_t SetRadioState(WlanHandle handle, const WlanGuid& interface,
                                 const WlanPhyRadioState& state) = 0;
  // Starts a scan (no SSID, no extra element).
  virtual uint32_t Scan(WlanHandle handle, const WlanGuid& interface) = 0;
  // The BSS list of the interface, of `bssType`, security not filtered.
  virtual uint32_t GetNetworkBssList(WlanHandle handle, const WlanGuid& interface, uint32_t bssType,
                                     std::vector<WlanBssEntry>* list) = 0;
};

// <runtime>/wlan/WlanSvc, the socket the WLAN service listens on.
std::string WlanServiceSocketPath(const std::string& runtimeDir);

// The WLAN API over the service socket. Each call opens one connection, sends one request and
// reads one reply (framing in platform/wlan_wire.h); a handle is this client's own token. A
// missing service gives kWlanServiceMissing, a service that stops answering kWlanInvalidState.
class SocketWlanApi : public WlanApi {
 public:
  explicit SocketWlanApi(std::string socketPath) : socketPath_(std::move(socketPath)) {}

  uint32_t OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                      WlanHandle* handle) override;
  uint32_t CloseHandle(WlanHandle handle) override;
  uint32_t EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* list) override;
  uint32_t QueryRadioState(WlanHandle handle, const WlanGuid& interface,
                           std::vector<WlanPhyRadioState>* phys) override;
  uint32_t QueryCurrentConnection(WlanHandle handle, const WlanGuid& interface,
                                  WlanConnection* connection) override;
  uint32_t SetRadioState(WlanHandle handle, const WlanGuid& interface,
                         const WlanPhyRadioState& state) override;
  uint32_t Scan(WlanHandle handle, const WlanGuid& interface) override;
  uint32_t GetNetworkBssList(WlanHandle handle, const WlanGuid& interface, uint32_t bssType,
                             std::vector<WlanBssEntry>* list) override;

 private:
  bool ValidHandle(WlanHandle handle);
  // Sends one request and returns the reply's status; `reply` gets the reply's payload.
  uint32_t Call(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply);

  std::string socketPath_;
  std::mutex mutex_;
  std::set<WlanHandle> handles_;
  WlanHandle nextHandle_ = 1;
};

}  // namespace zpk::platform
