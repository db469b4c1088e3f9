#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "sim/environment.h"

// The simulated adapter's IPv4 lease. The connection service acquires one from the network's
// subnet on association and releases it on disassociation; the lease is published in the runtime
// directory as the adapter's entry in the machine's adapter list ("mrw0").

namespace zpk::sim {

inline constexpr const char* kSimInterfaceName = "mrw0";

class Lease {
 public:
  // `description` begins with the supplicant's adapter prefix, so the status lookup finds it.
  Lease(std::string runtimeDir, std::string description, MacAddress mac);
  ~Lease();  // removes the published entry
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  // Publishes the entry without an address; false when the runtime directory is not writable.
  bool Publish();
  // Takes the adapter's address in the network's subnet and publishes it.
  Ipv4Address Acquire(const Network& network);
  void Release();
  std::optional<Ipv4Address> Address() const;

 private:
  bool PublishLocked();

  std::string runtimeDir_;
  std::string description_;
  MacAddress mac_;
  mutable std::mutex mutex_;
  std::optional<Ipv4Address> address_;
};

// The address the adapter with `mac` gets in `network`'s subnet: a host number derived from the
// MAC, never the network, broadcast or access point address.
Ipv4Address AddressInSubnet(const Network& network, const MacAddress& mac);

}  // namespace zpk::sim
