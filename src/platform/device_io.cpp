#include "platform/device_io.h"

#include <array>
#include <cstring>
#include <span>

#include "platform/device_frame.h"
#include "platform/paths.h"
#include "platform/unix_socket.h"

namespace zpk::platform {

namespace {

// One connected device socket. A connection carries a single request, so a second Control on
// the same handle fails.
class SocketDeviceHandle : public DeviceHandle {
 public:
  SocketDeviceHandle(Fd fd, std::chrono::milliseconds timeout)
      : fd_(std::move(fd)), timeout_(timeout) {}

  bool Control(uint32_t controlCode, uint8_t* buffer, uint32_t size,
               uint32_t* bytesReturned) override {
    if (!fd_.valid() || buffer == nullptr || size == 0 || size > kMaxDeviceBuffer)
      return false;
    Fd fd = std::move(fd_);
    Deadline deadline = DeadlineIn(timeout_);
    std::vector<uint8_t> request = EncodeFrame(controlCode, std::span(buffer, size));
    if (!SendAll(fd.get(), request.data(), request.size(), deadline))
      return false;
    std::array<uint8_t, kFrameHeaderSize> headerBytes{};
    if (!ReceiveAll(fd.get(), headerBytes.data(), headerBytes.size(), deadline))
      return false;
    std::optional<FrameHeader> header = DecodeFrameHeader(headerBytes);
    if (!header || !IsAcceptableReply(*header, size))
      return false;
    // Read the reply aside first: a reply cut short must not leave half of it in the buffer.
    std::vector<uint8_t> reply(header->length);
    if (!ReceiveAll(fd.get(), reply.data(), reply.size(), deadline))
      return false;
    if (header->first != kDeviceReplyDone)
      return false;
    if (!reply.empty())
      std::memcpy(buffer, reply.data(), reply.size());
    if (bytesReturned)
      *bytesReturned = header->length;
    return true;
  }

 private:
  Fd fd_;
  std::chrono::milliseconds timeout_;
};

}  // namespace

std::unique_ptr<DeviceHandle> SocketDeviceIo::Open(std::string_view objectName) {
  std::string dir = runtimeDir_.empty() ? RuntimeDir() : runtimeDir_;
  Fd fd = ConnectStream(DeviceSocketPath(dir, objectName));
  if (!fd.valid())
    return nullptr;
  return std::make_unique<SocketDeviceHandle>(std::move(fd), timeout_);
}

}  // namespace zpk::platform
