#pragma once

#include <cstdint>
#include <memory>
#include <span>

// One ICMP echo request at a time to an IPv4 address, as the ping engine needs it.

namespace zpk::platform {

enum class EchoStatus {
  kSuccess,      // a matching echo reply arrived in time
  kTimedOut,     // no reply within the time-out
  kUnreachable,  // the network, host or port is unreachable (send refused or ICMP error)
  kFailed,       // any other failure (socket error, invalid handle)
};

struct EchoReply {
  EchoStatus status = EchoStatus::kFailed;
  uint32_t roundTripMs = 0;  // only meaningful on kSuccess
};

// An open echo handle. Not shared between threads: one series owns one handle.
class IcmpEcho {
 public:
  virtual ~IcmpEcho() = default;

  // False when no ICMP socket could be opened; Send then always answers kFailed.
  virtual bool IsValid() const = 0;
  // Sends one echo request carrying `data` to `address` (IPv4, network byte order) and waits at
  // most `timeoutMs` for its reply. Blocks for the whole wait.
  virtual EchoReply Send(uint32_t address, std::span<const uint8_t> data, uint32_t timeoutMs) = 0;
};

// Opens a real echo handle: an unprivileged ICMP datagram socket when the system allows it
// (net.ipv4.ping_group_range), else a raw ICMP socket (needs CAP_NET_RAW). When neither can be
// opened the handle is invalid.
std::unique_ptr<IcmpEcho> OpenIcmpEcho();

}  // namespace zpk::platform
