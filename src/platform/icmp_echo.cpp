/*
 * Sends one ICMP echo request and waits for its matching reply or error report, over a socket that
 * OpenIcmpEcho opens: an unprivileged datagram socket when it can, else a raw one. SocketEcho
 * builds each request with a per-handle sequence number, sends it, then polls until the deadline
 * and hands each arrival to ReceiveOne. ReceiveOne strips the IPv4 header on raw sockets and
 * matches replies by source and sequence, and on raw sockets by identifier too. On the datagram
 * socket, unreachable reports come through the error queue and show as POLLERR. On the raw socket
 * they arrive as ICMP errors, and QuotesOurRequest checks the request quoted inside them. The
 * handle owns its descriptor and closes it when destroyed.
 */
#include "platform/icmp_echo.h"

#include <linux/icmp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace zpk::platform {

namespace {

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReplyType = 0;
constexpr uint8_t kDestUnreachable = 3;
constexpr uint8_t kTimeExceeded = 11;
constexpr size_t kIcmpHeaderSize = 8;
// Large enough for an IPv4 header with options, the ICMP header and the biggest payload the
// engine sends (1024 bytes), like the engine's 1396-byte reply area.
constexpr size_t kReceiveBufferSize = 1600;

// Internet checksum: adds big-endian 16-bit words, pads an odd last byte with a zero low byte,
// folds the carries into the low 16 bits and complements the result. For example, words 0xFFFF and
// 0x0002 sum to 0x10001, fold to 0x0002 and give 0xFFFD.
uint16_t Checksum(const uint8_t* data, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < size; i += 2)
    sum += static_cast<uint32_t>(data[i]) << 8 | data[i + 1];
  if (size % 2 != 0)
    sum += static_cast<uint32_t>(data[size - 1]) << 8;
  // Loops because a fold can carry again: 0x1FFFF folds to 0x10000 and then to 0x0001.
  while (sum >> 16)
    sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

uint16_t ReadBe16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// What one received ICMP message means for the request being waited on.
enum class Match { kOther, kReply, kError };

class SocketEcho : public IcmpEcho {
 public:
  SocketEcho(int fd, bool raw, uint16_t id) : fd_(fd), raw_(raw), id_(id) {}
  ~SocketEcho() override {
    if (fd_ >= 0)
      ::close(fd_);
  }

  bool IsValid() const override { return fd_ >= 0; }

  EchoReply Send(uint32_t address, std::span<const uint8_t> data, uint32_t timeoutMs) override {
    if (fd_ < 0)
      return {EchoStatus::kFailed, 0};
    // Pre-incremented, so the first request carries sequence 1; the 16-bit counter wraps from
    // 65535 to 0.
    const uint16_t sequence = ++sequence_;
    // The vector starts zeroed, so the code and checksum bytes are 0 while the checksum is
    // computed, as the sum requires.
    std::vector<uint8_t> packet(kIcmpHeaderSize + data.size());
    packet[0] = kEchoRequest;
    packet[4] = static_cast<uint8_t>(id_ >> 8);
    packet[5] = static_cast<uint8_t>(id_);
    packet[6] = static_cast<uint8_t>(sequence >> 8);
    packet[7] = static_cast<uint8_t>(sequence);
    if (!data.empty())
      std::memcpy(packet.data() + kIcmpHeaderSize, data.data(), data.size());
    // A datagram socket gets its identifier and checksum from the kernel.
    const uint16_t sum = Checksum(packet.data(), packet.size());
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    // Timing starts before sendto, so the round trip includes the send call and the wait deadline
    // counts from the same moment.
    const auto start = std::chrono::steady_clock::now();
    if (::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to),
                 sizeof to) < 0) {
      // A refused send is mapped to kUnreachable or kFailed by its errno, and no wait follows.
      return {SendErrorStatus(errno), 0};
    }
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline)
        return {EchoStatus::kTimedOut, 0};
      // Rounded up, so 0.4 ms left polls for 1 ms instead of 0, which would spin.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      pollfd pfd{fd_, POLLIN, 0};
      const int ready = ::poll(&pfd, 1, static_cast<int>(left));
      if (ready < 0 && errno != EINTR)
        return {EchoStatus::kFailed, 0};
      // An interrupted poll (EINTR) and a poll time-out both loop back, and the deadline check at
      // the top then decides whether time is left.
      if (ready <= 0)
        continue;
      // With IP_RECVERR on, ICMP errors for the datagram socket land on its error queue, which
      // poll reports as POLLERR. One queued message is read off so that a later poll does not see
      // it again.
      if (pfd.revents & POLLERR) {
        DrainErrorQueue();
        return {EchoStatus::kUnreachable, 0};
      }
      // Messages for other requests or other hosts come back as kOther, and the loop keeps waiting
      // until the deadline.
      switch (ReceiveOne(address, sequence)) {
        case Match::kReply: {
          const auto elapsed = std::chrono::steady_clock::now() - start;
          return {EchoStatus::kSuccess,
                  static_cast<uint32_t>(
                      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count())};
        }
        case Match::kError:
          return {EchoStatus::kUnreachable, 0};
        case Match::kOther:
          break;
      }
    }
  }

 private:
  // Errors saying that the route or destination is missing count as unreachable; any other errno
  // is a plain failure.
  static EchoStatus SendErrorStatus(int error) {
    switch (error) {
      case ENETUNREACH:
      case EHOSTUNREACH:
      case ENETDOWN:
      case EHOSTDOWN:
      case EADDRNOTAVAIL:
        return EchoStatus::kUnreachable;
      default:
        return EchoStatus::kFailed;
    }
  }

  // Reads and discards one pending error-queue message without blocking; its payload and ancillary
  // data are not inspected.
  void DrainErrorQueue() {
    std::array<uint8_t, kReceiveBufferSize> buffer{};
    std::array<uint8_t, 512> control{};
    iovec iov{buffer.data(), buffer.size()};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control.data();
    msg.msg_controllen = control.size();
    ::recvmsg(fd_, &msg, MSG_ERRQUEUE | MSG_DONTWAIT);
  }

  // Reads one message and says whether it answers (or reports an error for) this request.
  Match ReceiveOne(uint32_t address, uint16_t sequence) {
    std::array<uint8_t, kReceiveBufferSize> buffer{};
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    const ssize_t got = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (got <= 0)
      return Match::kOther;
    std::span<const uint8_t> message(buffer.data(), static_cast<size_t>(got));
    if (raw_) {
      // The header length nibble times four: 0x45 gives a 20-byte header, and 0x4F gives a 60-byte
      // one with options.
      const size_t ipHeader = static_cast<size_t>(message[0] & 0x0F) * 4;
      if (message.size() < ipHeader + kIcmpHeaderSize)
        return Match::kOther;
      message = message.subspan(ipHeader);
    } else if (message.size() < kIcmpHeaderSize) {
      return Match::kOther;
    }
    const uint8_t type = message[0];
    // A reply must come from the pinged address and carry this request's sequence. Since the
    // kernel supplies the identifier on a datagram socket, only a raw socket compares it.
    if (type == kEchoReplyType) {
      const bool ours = from.sin_addr.s_addr == address && ReadBe16(&message[6]) == sequence &&
                        (!raw_ || ReadBe16(&message[4]) == id_);
      return ours ? Match::kReply : Match::kOther;
    }
    // ICMP errors are parsed only on a raw socket; the datagram socket reports them through its
    // error queue instead.
    if (raw_ && (type == kDestUnreachable || type == kTimeExceeded))
      return QuotesOurRequest(message.subspan(kIcmpHeaderSize), sequence) ? Match::kError
                                                                          : Match::kOther;
    return Match::kOther;
  }

  // An ICMP error quotes the IP header and the first 8 bytes of the request that caused it.
  bool QuotesOurRequest(std::span<const uint8_t> quoted, uint16_t sequence) const {
    if (quoted.empty())
      return false;
    // The same header-length parse as in ReceiveOne, applied to the quoted IPv4 header; the 8
    // quoted ICMP bytes are enough to compare type, identifier and sequence.
    const size_t ipHeader = static_cast<size_t>(quoted[0] & 0x0F) * 4;
    if (quoted.size() < ipHeader + kIcmpHeaderSize)
      return false;
    const uint8_t* icmp = quoted.data() + ipHeader;
    return icmp[0] == kEchoRequest && ReadBe16(icmp + 4) == id_ && ReadBe16(icmp + 6) == sequence;
  }

  int fd_;
  bool raw_;
  uint16_t id_;
  uint16_t sequence_ = 0;
};

// A per-process counter keeps successive raw handles in one process apart, and the process id
// spreads identifiers across processes; the result wraps to 16 bits.
uint16_t NextRawIdentifier() {
  static std::atomic<uint16_t> counter{0};
  return static_cast<uint16_t>(::getpid() * 31 + counter.fetch_add(1));
}

}  // namespace

std::unique_ptr<IcmpEcho> OpenIcmpEcho() {
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd >= 0) {
    const int on = 1;
    // Unreachable reports arrive on the error queue only when asked for.
    ::setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    // Identifier 0 here is only a placeholder in the packet, since the kernel supplies the real
    // one on this socket.
    return std::make_unique<SocketEcho>(fd, false, 0);
  }
  fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (fd >= 0) {
    // Only replies and errors reach a raw socket's queue, not every request on the host.
    icmp_filter filter{};
    // ICMP_FILTER bits mark the types to drop, so the mask is inverted: every type except 0, 3 and
    // 11 is filtered out.
    filter.data = ~((1U << kEchoReplyType) | (1U << kDestUnreachable) | (1U << kTimeExceeded));
    ::setsockopt(fd, SOL_RAW, ICMP_FILTER, &filter, sizeof filter);
    return std::make_unique<SocketEcho>(fd, true, NextRawIdentifier());
  }
  // Returns an invalid handle rather than nullptr, so callers can always call IsValid and Send.
  return std::make_unique<SocketEcho>(-1, false, 0);
}

}  // namespace zpk::platform
