#include "mrwd/kernel_interface.h"

#include <ifaddrs.h>
#include <linux/ethtool.h>
#include <linux/if_packet.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace zpk::mrwd {

namespace {

constexpr uint32_t kMaxMajor = 0xFFFF;
constexpr uint32_t kMaxMinorOrBuild = 0xFF;

// Visits the interface's address entries until `visit` returns true.
template <typename Visit>
void ForEachAddress(const std::string& name, Visit visit) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0)
    return;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr != nullptr && name == entry->ifa_name && visit(*entry->ifa_addr))
      break;
  }
  freeifaddrs(list);
}

std::string FieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

}  // namespace

bool KernelInterface::Exists() const {
  return if_nametoindex(name_.c_str()) != 0;
}

bool KernelInterface::HasRadio() const {
  const std::filesystem::path device = std::filesystem::path("/sys/class/net") / name_;
  std::error_code error;
  return std::filesystem::exists(device / "wireless", error) ||
         std::filesystem::exists(device / "phy80211", error);
}

std::array<uint8_t, 6> KernelInterface::HardwareAddress() const {
  std::array<uint8_t, 6> mac{};
  ForEachAddress(name_, [&](const sockaddr& address) {
    if (address.sa_family != AF_PACKET)
      return false;
    sockaddr_ll link{};
    std::memcpy(&link, &address, sizeof(link));
    if (link.sll_halen != mac.size())
      return false;
    std::copy_n(link.sll_addr, mac.size(), mac.begin());
    return true;
  });
  return mac;
}

std::optional<std::array<uint8_t, 4>> KernelInterface::Ipv4Address() const {
  std::optional<std::array<uint8_t, 4>> found;
  ForEachAddress(name_, [&](const sockaddr& address) {
    if (address.sa_family != AF_INET)
      return false;
    sockaddr_in inet{};
    std::memcpy(&inet, &address, sizeof(inet));
    std::array<uint8_t, 4> octets{};
    std::memcpy(octets.data(), &inet.sin_addr.s_addr, octets.size());
    found = octets;
    return true;
  });
  return found;
}

std::optional<DriverInfo> KernelInterface::Driver() const {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return std::nullopt;
  ethtool_drvinfo info{};
  info.cmd = ETHTOOL_GDRVINFO;
  ifreq request{};
  std::memcpy(request.ifr_name, name_.data(), name_.size());
  request.ifr_data = reinterpret_cast<char*>(&info);
  const bool answered = ioctl(fd, SIOCETHTOOL, &request) == 0;
  close(fd);
  if (!answered)
    return std::nullopt;
  return DriverInfo{FieldText(info.driver, sizeof(info.driver)),
                    FieldText(info.version, sizeof(info.version))};
}

uint32_t DriverVersionCode(std::string_view version) {
  uint32_t parts[3] = {0, 0, 0};
  size_t part = 0;
  size_t pos = 0;
  while (part < 3 && pos < version.size() && version[pos] >= '0' && version[pos] <= '9') {
    uint32_t value = 0;
    while (pos < version.size() && version[pos] >= '0' && version[pos] <= '9') {
      value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(version[pos] - '0'), kMaxMajor);
      ++pos;
    }
    parts[part++] = value;
    if (pos >= version.size() || version[pos] != '.')
      break;
    ++pos;
  }
  return std::min(parts[0], kMaxMajor) << 16 | std::min(parts[1], kMaxMinorOrBuild) << 8 |
         std::min(parts[2], kMaxMinorOrBuild);
}

}  // namespace zpk::mrwd
