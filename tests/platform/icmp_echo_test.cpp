/*
 * Exercises the ICMP echo wrapper against loopback addresses, first in the test process and then
 * in forked children. Each child enters a fresh network namespace and prepares it one way: it can
 * bring lo up, make the kernel ignore echo requests, or open ping_group_range so datagram sockets
 * are allowed. These set-ups produce unreachable, timed-out and successful outcomes on demand. The
 * child turns the echo status into an exit code, which the parent reads with waitpid. kChildSkip
 * marks a case the environment would not allow, so it is skipped rather than failed.
 */
#include "platform/icmp_echo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace zpk::platform {
namespace {

uint32_t Loopback(const char* text) {
  in_addr address{};
  inet_pton(AF_INET, text, &address);
  // Returns the address in network byte order, as inet_pton stores it. The text is taken to be
  // valid dotted IPv4.
  return address.s_addr;
}

TEST(IcmpEchoTest, LoopbackAnswersEveryPayloadSize) {
  auto echo = OpenIcmpEcho();
  if (!echo->IsValid())
    GTEST_SKIP() << "neither an ICMP datagram socket nor a raw socket is allowed here";
  std::vector<uint8_t> data(1024, 0x5A);
  // Covers an empty payload, a small one and the whole 1024-byte buffer.
  for (size_t size : {0u, 32u, 1024u}) {
    const EchoReply reply = echo->Send(Loopback("127.0.0.1"), {data.data(), size}, 2000);
    EXPECT_EQ(reply.status, EchoStatus::kSuccess) << size;
  }
  // Every 127.x.x.x address is loopback, so a second address must answer as well.
  EXPECT_EQ(echo->Send(Loopback("127.0.0.2"), {data.data(), 32}, 2000).status,
            EchoStatus::kSuccess);
}

// Child exit codes of the namespace tests.
constexpr int kChildSkip = 77;
// One code per EchoStatus so the parent can tell the outcomes apart. They are kept distinct from
// the skip code 77.
constexpr int kChildTimedOut = 10;
constexpr int kChildUnreachable = 11;
constexpr int kChildSuccess = 12;
constexpr int kChildOther = 13;

bool EnterOwnNetworkNamespace() {
  // A plain network namespace needs privilege. If that is refused, a new user namespace is created
  // together with it so an unprivileged user can still get one.
  if (::unshare(CLONE_NEWNET) == 0)
    return true;
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
}

bool SetLoopbackUp() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  ifreq request{};
  std::strcpy(request.ifr_name, "lo");
  // Reads the current flags first and sets IFF_UP on top of them, so lo keeps its other flags. The
  // comma expression does the write only after the read succeeded.
  const bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                  (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
  ::close(fd);
  return ok;
}

bool WriteSysctl(const char* path, const char* value) {
  const int fd = ::open(path, O_WRONLY);
  const bool ok =
      fd >= 0 && ::write(fd, value, std::strlen(value)) == static_cast<ssize_t>(std::strlen(value));
  if (fd >= 0)
    ::close(fd);
  return ok;
}

bool IgnoreEchoRequests() {
  // Makes the kernel in this namespace drop every echo request, so an echo gets no reply and times
  // out.
  return WriteSysctl("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1");
}
// Lets every group open ICMP datagram sockets, so the echo takes its unprivileged path.
bool AllowDatagramSockets() {
  return WriteSysctl("/proc/sys/net/ipv4/ping_group_range", "0 2147483647");
}

// Runs `prepare` and one echo to 127.0.0.1 in a child inside a fresh network namespace.
int EchoInNamespace(bool (*prepare)()) {
  // Forking keeps the namespace and the sysctl writes inside the child, leaving the test process's
  // own network as it was.
  const pid_t child = ::fork();
  if (child == 0) {
    if (!EnterOwnNetworkNamespace() || !prepare())
      ::_exit(kChildSkip);
    auto echo = OpenIcmpEcho();
    if (!echo->IsValid())
      ::_exit(kChildSkip);
    uint8_t data[32] = {};
    switch (echo->Send(Loopback("127.0.0.1"), data, 300).status) {
      case EchoStatus::kTimedOut:
        ::_exit(kChildTimedOut);
      case EchoStatus::kUnreachable:
        ::_exit(kChildUnreachable);
      case EchoStatus::kSuccess:
        ::_exit(kChildSuccess);
      case EchoStatus::kFailed:
        ::_exit(kChildOther);
    }
    ::_exit(kChildOther);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by a signal gives -1, which matches no expected code, so that case fails.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(IcmpEchoTest, OwnNamespaceProducesUnreachableAndTimeouts) {
  struct Case {
    const char* what;
    bool (*prepare)();
    int expected;
  };
  const Case cases[] = {
      {"loopback down (a new namespace's lo is down)", [] { return true; }, kChildUnreachable},
      {"requests ignored", [] { return SetLoopbackUp() && IgnoreEchoRequests(); }, kChildTimedOut},
      {"datagram socket answered", [] { return SetLoopbackUp() && AllowDatagramSockets(); },
       kChildSuccess},
      {"datagram socket, loopback down", [] { return AllowDatagramSockets(); }, kChildUnreachable},
      {"datagram socket, requests ignored",
       [] { return SetLoopbackUp() && AllowDatagramSockets() && IgnoreEchoRequests(); },
       kChildTimedOut},
  };
  // A case that cannot be set up here skips alone: the others still run and count.
  std::string notAllowed;
  for (const auto& c : cases) {
    const int result = EchoInNamespace(c.prepare);
    if (result == kChildSkip)
      notAllowed += std::string("; ") + c.what;
    else
      EXPECT_EQ(result, c.expected) << c.what;
  }
  // The skip runs only after every case that could be set up has been checked, and it names all
  // the cases that could not.
  if (!notAllowed.empty())
    GTEST_SKIP() << "network namespaces (or their settings) are not allowed here for" << notAllowed;
}

}  // namespace
}  // namespace zpk::platform
