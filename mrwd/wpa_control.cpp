/*
 * Talks to a wpa_supplicant control socket over two wpa_ctrl connections: Request sends a command
 * on one and waits for a single datagram as the reply, while the other is ATTACHed in Connect and
 * drained by NextEvent. A failed exchange in Request closes both through Disconnect, and the next
 * Request or Connect opens them again.
 */
#include "mrwd/wpa_control.h"

#include <poll.h>
#include <sys/socket.h>
#include <wpa_ctrl.h>

#include <vector>

namespace zpk::mrwd {
namespace {

constexpr std::chrono::milliseconds kAttachTimeout{2000};
// Larger than any reply wpa_supplicant builds (4096 bytes), so nothing is cut here.
constexpr size_t kReceiveSize = 16384;

bool WaitReadable(int fd, std::chrono::milliseconds timeout) {
  pollfd entry{fd, POLLIN, 0};
  int ready;
  do {
    // poll is retried when a signal interrupts it, so a signal is not taken for a timeout.
    ready = poll(&entry, 1, static_cast<int>(timeout.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (entry.revents & POLLIN);
}

std::optional<std::string> ReceiveOne(int fd) {
  std::vector<char> buffer(kReceiveSize);
  // One recv reads one whole datagram without waiting; nullopt when nothing is queued or the
  // socket fails.
  ssize_t n = recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
  if (n < 0)
    return std::nullopt;
  return std::string(buffer.data(), static_cast<size_t>(n));
}

// One request on one connection, the answer within `timeout`.
std::optional<std::string> Exchange(wpa_ctrl* ctrl, std::string_view command,
                                    std::chrono::milliseconds timeout) {
  int fd = wpa_ctrl_get_fd(ctrl);
  // A short send counts as failure; MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
  if (send(fd, command.data(), command.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(command.size()))
    return std::nullopt;
  if (!WaitReadable(fd, timeout))
    return std::nullopt;
  return ReceiveOne(fd);
}

}  // namespace

WpaControl::WpaControl(std::string socketPath, std::string clientDir)
    : socketPath_(std::move(socketPath)), clientDir_(std::move(clientDir)) {}

WpaControl::~WpaControl() {
  Disconnect();
}

bool WpaControl::Connect() {
  if (Connected())
    return true;
  requests_ = wpa_ctrl_open2(socketPath_.c_str(), clientDir_.c_str());
  monitor_ = wpa_ctrl_open2(socketPath_.c_str(), clientDir_.c_str());
  // Both connections are opened before either is checked, so Disconnect closes whichever one did
  // open.
  if (requests_ == nullptr || monitor_ == nullptr ||
      !IsOk(Exchange(monitor_, "ATTACH", kAttachTimeout))) {
    Disconnect();
    return false;
  }
  return true;
}

void WpaControl::Disconnect() {
  // Closing unlinks the client sockets; the monitor is dropped by wpa_supplicant on its own.
  if (requests_ != nullptr)
    wpa_ctrl_close(requests_);
  if (monitor_ != nullptr)
    wpa_ctrl_close(monitor_);
  requests_ = nullptr;
  monitor_ = nullptr;
}

std::optional<std::string> WpaControl::Request(std::string_view command,
                                               std::chrono::milliseconds timeout) {
  if (!Connect())
    return std::nullopt;
  std::optional<std::string> reply = Exchange(requests_, command, timeout);
  if (!reply)
    Disconnect();
  return reply;
}

std::optional<std::string> WpaControl::NextEvent(std::chrono::milliseconds timeout) {
  if (!Connected() || !WaitReadable(wpa_ctrl_get_fd(monitor_), timeout))
    return std::nullopt;
  return ReceiveOne(wpa_ctrl_get_fd(monitor_));
}

int WpaControl::EventFd() const {
  return monitor_ == nullptr ? -1 : wpa_ctrl_get_fd(monitor_);
}

bool IsOk(const std::optional<std::string>& reply) {
  // Accepts the reply with or without its trailing newline.
  return reply && (*reply == "OK\n" || *reply == "OK");
}

}  // namespace zpk::mrwd
