/*
 * Runs WpaControl against a fake wpa_supplicant listening on a Unix datagram socket in a temporary
 * directory. The test covers a request with no listener, request and reply, event delivery to the
 * attached monitor, a timed-out request that drops the connection, and reattachment on the next
 * request. FakeSupplicant serves on its own thread from construction until its destructor joins
 * it.
 */
#include "mrwd/wpa_control.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "support/temp_dir.h"

namespace zpk::mrwd {
namespace {

using namespace std::chrono_literals;

// A stand-in for wpa_supplicant's control socket: answers ATTACH with OK, PING with PONG, sends
// one event to each monitor after it attached, and stays silent to "HANG".
class FakeSupplicant {
 public:
  explicit FakeSupplicant(std::string path) : path_(std::move(path)) {
    fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed first and strncpy copies at most one byte less than sun_path, so the
    // path stays terminated.
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeSupplicant() {
    stop_ = true;
    thread_.join();
    close(fd_);
    unlink(path_.c_str());
  }
  bool bound() const { return bound_; }
  int attaches() const { return attaches_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd entry{fd_, POLLIN, 0};
      // The 50 ms poll timeout lets the loop notice stop_ soon after the destructor sets it, so
      // the join does not wait on a blocked receive.
      if (poll(&entry, 1, 50) <= 0)
        continue;
      char buffer[256];
      sockaddr_un from{};
      socklen_t fromLength = sizeof from;
      ssize_t n =
          recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
      if (n <= 0)
        continue;
      std::string command(buffer, static_cast<size_t>(n));
      auto reply = [&](const std::string& text) {
        // Answers go to the address recvfrom reported for the sender, so each connection gets its
        // own replies.
        sendto(fd_, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
      };
      if (command == "ATTACH") {
        ++attaches_;
        reply("OK\n");
        reply("<3>CTRL-EVENT-SCAN-STARTED ");
      } else if (command == "PING") {
        reply("PONG\n");
      }
    }
  }

  std::string path_;
  int fd_ = -1;
  bool bound_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> attaches_{0};
  std::thread thread_;
};

TEST(WpaControl, RequestsEventsTimeoutsAndReconnection) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/wlan0";
  WpaControl control(path, dir.path());
  EXPECT_FALSE(control.Request("PING", 100ms));  // nobody listens yet
  EXPECT_EQ(control.EventFd(), -1);

  FakeSupplicant supplicant(path);
  ASSERT_TRUE(supplicant.bound());
  EXPECT_EQ(control.Request("PING", 2000ms), "PONG\n");
  // The PING request alone produced one ATTACH, so connecting also attaches the event connection.
  EXPECT_EQ(supplicant.attaches(), 1);
  EXPECT_EQ(control.NextEvent(2000ms), "<3>CTRL-EVENT-SCAN-STARTED ");
  EXPECT_FALSE(control.NextEvent(10ms));

  // No answer: the connections are dropped, and the next request opens and attaches anew.
  EXPECT_FALSE(control.Request("HANG", 50ms));
  EXPECT_FALSE(control.Connected());
  EXPECT_EQ(control.Request("PING", 2000ms), "PONG\n");
  // A second ATTACH shows that reconnecting attached the monitor again.
  EXPECT_EQ(supplicant.attaches(), 2);
  // IsOk accepts only the exact OK reply and rejects a failure as well as no reply.
  EXPECT_TRUE(IsOk(std::string("OK\n")));
  EXPECT_FALSE(IsOk(std::string("FAIL\n")));
  EXPECT_FALSE(IsOk(std::nullopt));
}

}  // namespace
}  // namespace zpk::mrwd
