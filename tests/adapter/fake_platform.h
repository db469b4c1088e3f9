#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adapter/command_bridge.h"
#include "platform/device_io.h"
#include "platform/named_event.h"

// Fakes of the driver channel's platform seams: a device whose replies a test scripts, named
// events that count sets, and a bridge that records what it was offered.

namespace zpk::adapter::testing {

struct DeviceRequest {
  uint32_t controlCode;
  std::vector<uint8_t> buffer;
};

class FakeDevice : public platform::DeviceIo {
 public:
  // Answers a request: fills the reply into the buffer, returns the byte count, or -1 to reject.
  using Responder = std::function<int(uint32_t controlCode, uint8_t* buffer, uint32_t size)>;

  std::unique_ptr<platform::DeviceHandle> Open(std::string_view name) override {
    ++opens;
    lastName = std::string(name);
    if (!present)
      return nullptr;
    return std::make_unique<Handle>(*this);
  }

  bool present = true;
  int opens = 0;
  std::string lastName;
  std::vector<DeviceRequest> requests;
  Responder respond = [](uint32_t, uint8_t*, uint32_t) { return 0; };

 private:
  class Handle : public platform::DeviceHandle {
   public:
    explicit Handle(FakeDevice& device) : device_(device) {}
    bool Control(uint32_t controlCode, uint8_t* buffer, uint32_t size,
                 uint32_t* bytesReturned) override {
      device_.requests.push_back({controlCode, std::vector<uint8_t>(buffer, buffer + size)});
      int result = device_.respond(controlCode, buffer, size);
      if (result < 0)
        return false;
      *bytesReturned = static_cast<uint32_t>(result);
      return true;
    }

   private:
    FakeDevice& device_;
  };
};

// A responder that answers the driver-version query with the given NDIS version and every other
// query or set with `otherBytes` bytes.
inline FakeDevice::Responder NdisDriver(uint8_t major, uint8_t minor, int otherBytes = 0) {
  return [=](uint32_t, uint8_t* buffer, uint32_t size) {
    uint32_t code;
    std::memcpy(&code, buffer, 4);
    if (code == 0x00010110 && size >= 12) {
      buffer[8] = minor;
      buffer[9] = major;
      return 12;
    }
    return otherBytes;
  };
}

class FakeEvents : public platform::NamedEvents {
 public:
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view name) override {
    ++opens;
    lastName = std::string(name);
    if (!waiting)
      return nullptr;
    return std::make_unique<Handle>(*this);
  }

  bool waiting = true;
  bool setSucceeds = true;
  int opens = 0;
  int sets = 0;
  std::string lastName;

 private:
  class Handle : public platform::EventHandle {
   public:
    explicit Handle(FakeEvents& events) : events_(events) {}
    bool Set() override {
      ++events_.sets;
      return events_.setSucceeds;
    }

   private:
    FakeEvents& events_;
  };
};

class FakeBridge : public CommandBridge {
 public:
  uint32_t Offer(Direction direction, uint32_t code, uint8_t*, uint32_t size) override {
    offers.push_back({direction, code, size});
    return result;
  }

  struct Offered {
    Direction direction;
    uint32_t code;
    uint32_t size;
  };
  uint32_t result = 0;
  std::vector<Offered> offers;
};

}  // namespace zpk::adapter::testing
