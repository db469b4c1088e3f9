#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the kernel tells about the one network interface mrwd manages: whether it exists and has
// a radio, its hardware and IPv4 addresses, and its driver (name and version).

namespace zpk::mrwd {

struct DriverInfo {
  std::string name;     // "iwlwifi", "veth"
  std::string version;  // for cfg80211 drivers the kernel release
};

class KernelInterface {
 public:
  // `name` must be a plain interface name (IsInterfaceName).
  explicit KernelInterface(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool Exists() const;
  // A Wi-Fi interface (cfg80211 or wireless extensions); false for a wired port.
  bool HasRadio() const;
  // All zero when it cannot be read.
  std::array<uint8_t, 6> HardwareAddress() const;
  // The first IPv4 address, first octet first; nullopt when the interface has none.
  std::optional<std::array<uint8_t, 4>> Ipv4Address() const;
  // From the kernel's driver information (SIOCETHTOOL); nullopt when the driver gives none.
  std::optional<DriverInfo> Driver() const;

 private:
  std::string name_;
};

// The driver version as the status record carries it: the first three numbers of `version`
// ("6.1.0-13-amd64" → 6, 1, 0) as major << 16 | minor << 8 | build, each clamped to its field;
// 0 when the text starts with no number.
uint32_t DriverVersionCode(std::string_view version);

}  // namespace zpk::mrwd
