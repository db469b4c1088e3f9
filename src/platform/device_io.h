#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Device I/O: open a device by its object name, issue control requests with one buffer that is
// both input and output, close. The product's implementation talks to the device socket in the
// runtime directory (framing in platform/device_frame.h); tests substitute fakes.

namespace zpk::platform {

class DeviceHandle {
 public:
  virtual ~DeviceHandle() = default;  // closes the device

  // Issues `controlCode` with `buffer` (`size` bytes) as input and output. On success the
  // device's reply lies over the start of the buffer and `*bytesReturned` is its length. Returns
  // false when the device rejected the request or the exchange failed.
  virtual bool Control(uint32_t controlCode, uint8_t* buffer, uint32_t size,
                       uint32_t* bytesReturned) = 0;
};

class DeviceIo {
 public:
  virtual ~DeviceIo() = default;
  // Opens the device "\\.\NAME"; nullptr when it cannot be opened.
  virtual std::unique_ptr<DeviceHandle> Open(std::string_view objectName) = 0;
};

// Devices served over Unix stream sockets, one connection per open. Every exchange is bounded
// by `timeout`, so a peer that stops answering fails the request instead of hanging it.
class SocketDeviceIo : public DeviceIo {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{1500};

  // An empty `runtimeDir` means the process-wide RuntimeDir() at each open.
  explicit SocketDeviceIo(std::string runtimeDir = {},
                          std::chrono::milliseconds timeout = kDefaultTimeout)
      : runtimeDir_(std::move(runtimeDir)), timeout_(timeout) {}

  std::unique_ptr<DeviceHandle> Open(std::string_view objectName) override;

 private:
  std::string runtimeDir_;
  std::chrono::milliseconds timeout_;
};

}  // namespace zpk::platform
