/*
 * Derives the adapter's IPv4 address from its MAC and the network's subnet, and keeps a Lease
 * holding an optional address. Publish, Acquire and Release each take the mutex and then write the
 * entry through PublishLocked, so the published entry follows the stored address. The destructor
 * removes the entry again.
 */
#include "sim/lease.h"

#include "platform/network_adapters.h"

namespace zpk::sim {

namespace {

uint32_t ToNumber(const Ipv4Address& address) {
  return uint32_t{address[0]} << 24 | uint32_t{address[1]} << 16 | uint32_t{address[2]} << 8 |
         address[3];
}

Ipv4Address FromNumber(uint32_t number) {
  return {static_cast<uint8_t>(number >> 24), static_cast<uint8_t>(number >> 16),
          static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
}

std::string DottedText(const Ipv4Address& a) {
  return std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
         std::to_string(a[3]);
}

}  // namespace

Ipv4Address AddressInSubnet(const Network& network, const MacAddress& mac) {
  // Worked example with /24: hostBits 8, mask 0xFFFFFF00, hosts 254. With mac[5] = 32, host = 1 +
  // 132 % 254 = 133, giving .133 on the subnet. If the access point is .133, host becomes 133 %
  // 254 + 1 = 134. Host stays within 1..hosts, so it is never 0 (network) or all ones (broadcast).
  uint32_t hostBits = 32 - network.prefixLength;
  uint32_t mask = hostBits >= 32 ? 0 : ~((uint32_t{1} << hostBits) - 1);
  uint32_t base = ToNumber(network.subnet) & mask;
  uint32_t hosts = (uint32_t{1} << hostBits) - 2;  // without network and broadcast
  uint32_t ap = ToNumber(network.apIp);
  uint32_t host = 1 + (100 + mac[5]) % hosts;
  // The step past the access point wraps: host 254 becomes 254 % 254 + 1 = 1.
  if ((base | host) == ap)
    host = host % hosts + 1;
  return FromNumber(base | host);
}

Lease::Lease(std::string runtimeDir, std::string description, MacAddress mac)
    : runtimeDir_(std::move(runtimeDir)), description_(std::move(description)), mac_(mac) {}

Lease::~Lease() {
  platform::RemoveAdapterEntry(runtimeDir_, kSimInterfaceName);
}

bool Lease::Publish() {
  std::lock_guard lock(mutex_);
  return PublishLocked();
}

Ipv4Address Lease::Acquire(const Network& network) {
  std::lock_guard lock(mutex_);
  address_ = AddressInSubnet(network, mac_);
  PublishLocked();
  return *address_;
}

void Lease::Release() {
  std::lock_guard lock(mutex_);
  address_.reset();
  PublishLocked();
}

std::optional<Ipv4Address> Lease::Address() const {
  std::lock_guard lock(mutex_);
  return address_;
}

// Without an address the entry is published with an empty address text, so the adapter stays
// listed while unleased.
bool Lease::PublishLocked() {
  return platform::PublishAdapterEntry(
      runtimeDir_, kSimInterfaceName,
      {description_, address_ ? DottedText(*address_) : std::string()});
}

}  // namespace zpk::sim
