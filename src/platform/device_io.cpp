#include "platform/device_io.h"

#include <cstring>
#include <optional>
#include <span>

#include "platform/device_frame.h"
#include "platform/paths.h"
#include "platform/secret_bytes.h"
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
    // One buffer carries the request out and the reply back (a reply is never longer). The reply
    // is read aside whole, so that one cut short leaves the caller's buffer untouched, and
    // mostly by one call once the device has answered.
    // The buffer may carry a profile's clear secrets, so the frame lives in wiping storage.
    SecretBytes frame(kFrameHeaderSize + size);
    frame.Resize(frame.capacity());
    EncodeFrameInto(controlCode, std::span(buffer, size), frame.bytes());
    if (!SendAll(fd.get(), frame.data(), frame.size(), deadline) ||
        !WaitReadable(fd.get(), deadline)) {
      return false;
    }
    std::optional<size_t> got =
        ReceiveAtLeast(fd.get(), frame.data(), frame.size(), kFrameHeaderSize, deadline);
    if (!got)
      return false;
    std::optional<FrameHeader> header =
        DecodeFrameHeader(std::span(frame.data(), kFrameHeaderSize));
    if (!header || !IsAcceptableReply(*header, size))
      return false;
    const size_t total = kFrameHeaderSize + header->length;
    if (*got < total && !ReceiveAll(fd.get(), frame.data() + *got, total - *got, deadline)) {
      return false;
    }
    if (header->first != kDeviceReplyDone)
      return false;
    std::memcpy(buffer, frame.data() + kFrameHeaderSize, header->length);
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
