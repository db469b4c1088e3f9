#include "adapterside/dhcp_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "adapterside/daemon_log.h"
#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);

}  // namespace

bool DhcpService::Start(std::string* error) {
  path_ = platform::DhcpSocketPath(runtimeDir_);
  if (!platform::EnsureRuntimeDir(runtimeDir_, "sim")) {
    *error = "cannot create the runtime directory " + runtimeDir_;
    return false;
  }
  listener_ = platform::ListenStream(path_);
  if (!listener_.valid()) {
    *error = "cannot serve DHCP at " + path_;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void DhcpService::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listener_.valid()) {
    ::unlink(path_.c_str());
    listener_ = platform::Fd();
  }
}

void DhcpService::Serve() {
  while (!stop_) {
    pollfd fd{listener_.get(), POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(kPollInterval.count())) <= 0)
      continue;
    platform::Fd connection(
        ::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (connection.valid())
      ServeConnection(std::move(connection));
  }
}

void DhcpService::ServeConnection(platform::Fd connection) {
  const platform::Deadline deadline = platform::DeadlineIn(kRequestTimeout);
  std::array<uint8_t, platform::kDhcpRequestSize> bytes{};
  if (!platform::ReceiveAll(connection.get(), bytes.data(), bytes.size(), deadline))
    return;
  const auto request = platform::DecodeDhcpRequest(bytes);
  if (!request) {
    LogLine("dhcp: dropped a malformed request");
    return;
  }
  const uint32_t result = request->operation == platform::kDhcpRelease
                              ? radio_.Release(request->name)
                              : radio_.Renew(request->name);
  const std::array<uint8_t, platform::kDhcpReplySize> reply = {
      static_cast<uint8_t>(result), static_cast<uint8_t>(result >> 8),
      static_cast<uint8_t>(result >> 16), static_cast<uint8_t>(result >> 24)};
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

}  // namespace zpk::adapterside
