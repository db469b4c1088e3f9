#include "adapterside/device_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "adapter/driver_commands.h"
#include "platform/device_frame.h"
#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);
constexpr size_t kMaxHeld = 64;

}  // namespace

bool DeviceAlreadyServed(const std::string& runtimeDir) {
  return platform::ConnectStream(platform::DeviceSocketPath(runtimeDir, adapter::kDeviceName))
      .valid();
}

void DeviceService::Watch(int fd, std::function<void()> onReadable) {
  watches_.emplace_back(fd, std::move(onReadable));
}

void DeviceService::ReleaseHeld() {
  held_.clear();
}

bool DeviceService::Start(std::string* error) {
  devicePath_ = platform::DeviceSocketPath(runtimeDir_, adapter::kDeviceName);
  if (!platform::EnsureRuntimeDir(runtimeDir_, "device")) {
    *error = "cannot create the runtime directory " + runtimeDir_;
    return false;
  }
  listener_ = platform::ListenStream(devicePath_);
  if (!listener_.valid()) {
    *error = "cannot serve the device at " + devicePath_;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void DeviceService::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listener_.valid()) {
    unlink(devicePath_.c_str());
    listener_ = platform::Fd();
  }
  held_.clear();
  watches_.clear();
}

void DeviceService::Serve() {
  std::vector<pollfd> fds = {{listener_.get(), POLLIN, 0}};
  for (const auto& watch : watches_)
    fds.push_back({watch.first, POLLIN, 0});
  while (!stop_) {
    if (poll(fds.data(), fds.size(), static_cast<int>(kPollInterval.count())) <= 0)
      continue;
    for (size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents & POLLIN)
        watches_[i - 1].second();
    }
    if (fds[0].revents & POLLIN) {
      platform::Fd connection(
          accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (connection.valid())
        ServeConnection(std::move(connection));
    }
  }
}

void DeviceService::ServeConnection(platform::Fd connection) {
  platform::Deadline deadline = platform::DeadlineIn(kRequestTimeout);
  std::array<uint8_t, platform::kFrameHeaderSize> headerBytes{};
  if (!platform::ReceiveAll(connection.get(), headerBytes.data(), headerBytes.size(), deadline))
    return;
  std::optional<platform::FrameHeader> header = platform::DecodeFrameHeader(headerBytes);
  if (!header || !platform::IsAcceptableRequest(*header))
    return;
  std::vector<uint8_t> buffer(header->length);
  if (!platform::ReceiveAll(connection.get(), buffer.data(), buffer.size(), deadline))
    return;
  uint32_t bytes = 0;
  uint32_t status = platform::kDeviceReplyRejected;
  switch (handler_.Answer(header->first, buffer, &bytes)) {
    case DeviceAnswer::kHeld:
      if (held_.size() == kMaxHeld)
        held_.pop_front();
      held_.push_back(std::move(connection));
      return;
    case DeviceAnswer::kRejected:
      bytes = 0;
      break;
    case DeviceAnswer::kDone:
      status = platform::kDeviceReplyDone;
      break;
  }
  std::vector<uint8_t> reply = platform::EncodeFrame(
      status, std::span(buffer.data(), std::min<size_t>(bytes, buffer.size())));
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

}  // namespace zpk::adapterside
