#include "sim/driver_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "adapter/driver_commands.h"
#include "platform/device_frame.h"
#include "platform/paths.h"

namespace zpk::sim {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);
constexpr size_t kMaxUnanswered = 64;
constexpr std::string_view kFaultCommand = "fault ";

}  // namespace

std::string ControlSocketPath(const std::string& runtimeDir) {
  return runtimeDir + "/sim/control";
}

bool DriverService::Start(std::string* error) {
  devicePath_ = platform::DeviceSocketPath(context_.runtimeDir, adapter::kDeviceName);
  controlPath_ = ControlSocketPath(context_.runtimeDir);
  if (!platform::EnsureRuntimeDir(context_.runtimeDir, "device") ||
      !platform::EnsureRuntimeDir(context_.runtimeDir, "sim")) {
    *error = "cannot create the runtime directory " + context_.runtimeDir;
    return false;
  }
  control_ = platform::BindDatagram(controlPath_);
  listener_ = platform::ListenStream(devicePath_);
  if (!listener_.valid() || !control_.valid()) {
    *error = "cannot serve the device at " + devicePath_;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void DriverService::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listener_.valid()) {
    unlink(devicePath_.c_str());
    listener_ = platform::Fd();
  }
  if (control_.valid()) {
    unlink(controlPath_.c_str());
    control_ = platform::Fd();
  }
  unanswered_.clear();
}

void DriverService::Serve() {
  while (!stop_) {
    pollfd fds[2] = {{listener_.get(), POLLIN, 0}, {control_.get(), POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(kPollInterval.count())) <= 0)
      continue;
    if (fds[1].revents & POLLIN)
      ReadControl();
    if (fds[0].revents & POLLIN) {
      platform::Fd connection(
          accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (connection.valid())
        ServeConnection(std::move(connection));
    }
  }
}

void DriverService::ServeConnection(platform::Fd connection) {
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
  Fault fault = context_.state.Snapshot().fault;
  uint32_t status = platform::kDeviceReplyRejected;
  uint32_t bytes = 0;
  switch (fault) {
    case Fault::kSilent:
      if (unanswered_.size() == kMaxUnanswered)
        unanswered_.pop_front();
      unanswered_.push_back(std::move(connection));
      return;
    case Fault::kRefuse:
      break;
    case Fault::kZeroBytes:
      status = platform::kDeviceReplyDone;
      break;
    case Fault::kNone:
      if (driver_.Handle(header->first, buffer, &bytes))
        status = platform::kDeviceReplyDone;
      break;
  }
  std::vector<uint8_t> reply = platform::EncodeFrame(
      status, std::span(buffer.data(), std::min<size_t>(bytes, buffer.size())));
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

void DriverService::ReadControl() {
  char message[128];
  ssize_t got;
  while ((got = recv(control_.get(), message, sizeof(message), MSG_DONTWAIT)) > 0) {
    std::string_view text(message, static_cast<size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.remove_suffix(1);
    std::optional<Fault> fault;
    if (text.substr(0, kFaultCommand.size()) == kFaultCommand)
      fault = ParseFault(text.substr(kFaultCommand.size()));
    if (!fault) {
      LogLine("control: unknown message \"" + std::string(text) + "\"");
      continue;
    }
    context_.state.SetFault(*fault);
    if (*fault != Fault::kSilent)
      unanswered_.clear();
    LogLine("control: " + std::string(text));
  }
}

}  // namespace zpk::sim
