/*
 * Serves each device-socket connection once. It reads a frame header and body under a single
 * one-second deadline, asks the handler, then either replies or holds the connection open. Held
 * connections wait in a bounded queue owned by the listener thread until ReleaseHeld or Stop
 * clears it.
 */
#include "adapterside/device_service.h"

#include <unistd.h>

#include <array>

#include "adapter/driver_commands.h"
#include "platform/device_frame.h"
#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);
constexpr size_t kMaxHeld = 64;

}  // namespace

// Probes by connecting: a valid stream means another process is listening on the device socket.
bool DeviceAlreadyServed(const std::string& runtimeDir) {
  return platform::ConnectStream(platform::DeviceSocketPath(runtimeDir, adapter::kDeviceName))
      .valid();
}

void DeviceService::ReleaseHeld() {
  held_.clear();
}

bool DeviceService::Start(std::string* error) {
  return listener_.Start(runtimeDir_, "device",
                         platform::DeviceSocketPath(runtimeDir_, adapter::kDeviceName),
                         "the device", error);
}

void DeviceService::Stop() {
  listener_.Stop();
  held_.clear();
}

void DeviceService::ServeConnection(platform::Fd connection) {
  platform::Deadline deadline = platform::DeadlineIn(kRequestTimeout);
  std::array<uint8_t, platform::kFrameHeaderSize> headerBytes{};
  if (!platform::ReceiveAll(connection.get(), headerBytes.data(), headerBytes.size(), deadline))
    return;
  std::optional<platform::FrameHeader> header = platform::DecodeFrameHeader(headerBytes);
  // Undecodable or unacceptable headers end the connection with no reply.
  if (!header || !platform::IsAcceptableRequest(*header))
    return;
  std::vector<uint8_t> buffer(header->length);
  if (!platform::ReceiveAll(connection.get(), buffer.data(), buffer.size(), deadline))
    return;
  uint32_t bytes = 0;
  // Starts as a rejection, so kRejected replies with the rejected status and no bytes.
  uint32_t status = platform::kDeviceReplyRejected;
  switch (handler_.Answer(header->first, buffer, &bytes)) {
    case DeviceAnswer::kHeld:
      // Once 64 are held the oldest is dropped, keeping the number of held connections bounded.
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
  // The reply length is clamped to the buffer, so a handler reporting more bytes than the buffer
  // has sends only what exists.
  std::vector<uint8_t> reply = platform::EncodeFrame(
      status, std::span(buffer.data(), std::min<size_t>(bytes, buffer.size())));
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

}  // namespace zpk::adapterside
