#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The IP helper's interface list with DHCP release and renew. The machine's own interfaces are
// listed but never touched: they answer "address not associated". Simulated adapters (entries a
// simulator publishes in <runtime>/adapter/) release and renew through the simulator's DHCP
// socket <runtime>/sim/dhcp.

namespace zpk::platform {

// Results of Release and Renew, with the IP helper's numbers.
inline constexpr uint32_t kIpSuccess = 0;
inline constexpr uint32_t kIpFileNotFound = 2;
inline constexpr uint32_t kIpFailed = 31;
inline constexpr uint32_t kIpAddressNotAssociated = 1228;

struct IpInterface {
  uint32_t index = 0;
  std::string name;
  bool simulated = false;
};

class IpInterfaces {
 public:
  virtual ~IpInterfaces() = default;
  // Fills `interfaces`; false when the list cannot be read.
  virtual bool List(std::vector<IpInterface>* interfaces) = 0;
  // Blocking; one of the result codes above.
  virtual uint32_t Release(const IpInterface& interface) = 0;
  virtual uint32_t Renew(const IpInterface& interface) = 0;
};

class SystemIpInterfaces : public IpInterfaces {
 public:
  // An empty `runtimeDir` means the process-wide RuntimeDir() at each call.
  explicit SystemIpInterfaces(std::string runtimeDir = {}) : runtimeDir_(std::move(runtimeDir)) {}
  bool List(std::vector<IpInterface>* interfaces) override;
  // kIpFileNotFound when the simulator does not answer.
  uint32_t Release(const IpInterface& interface) override;
  uint32_t Renew(const IpInterface& interface) override;

 private:
  uint32_t AskSimulator(uint8_t operation, const IpInterface& interface);
  std::string Dir() const;

  std::string runtimeDir_;
};

// The simulator's DHCP request: an operation byte and the interface name, zero-padded.
inline constexpr uint8_t kDhcpRelease = 1;
inline constexpr uint8_t kDhcpRenew = 2;
inline constexpr size_t kDhcpNameSize = 32;
inline constexpr size_t kDhcpRequestSize = 1 + kDhcpNameSize;
inline constexpr size_t kDhcpReplySize = 4;  // the result code, little-endian

struct DhcpRequest {
  uint8_t operation = 0;
  std::string name;
};

// False when the name does not fit.
bool EncodeDhcpRequest(const DhcpRequest& request, std::array<uint8_t, kDhcpRequestSize>* out);
// nullopt for a wrong size, an unknown operation, an empty name or bytes after the name's end.
std::optional<DhcpRequest> DecodeDhcpRequest(std::span<const uint8_t> bytes);

// The DHCP socket of a simulator serving `runtimeDir`.
std::string DhcpSocketPath(const std::string& runtimeDir);

}  // namespace zpk::platform
