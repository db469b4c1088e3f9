#pragma once

#include <atomic>
#include <cstring>
#include <memory>

#include "adapter/driver_channel.h"
#include "platform/memory_registry.h"
#include "session/session.h"
#include "store/fake_driver.h"

// A session whose parts any thread may use at once: an in-memory registry and the product's
// driver channel over a device that keeps the radio state. For the tests of what the window's
// threads share.

namespace zpk::testing {

constexpr uint32_t kQueryDriverVersion = 0x00010110;
constexpr uint8_t kNdisMajor = 6;
constexpr uint8_t kNdisMinor = 20;  // service level 4: the radio state is read live

// A driver device that any thread may use: it keeps the radio state and counts what it serves.
class SharedDevice : public platform::DeviceIo {
 public:
  std::unique_ptr<platform::DeviceHandle> Open(std::string_view) override {
    return std::make_unique<Handle>(*this);
  }
  uint32_t radio() const { return radio_.load(); }
  int versionQueries() const { return versionQueries_.load(); }

 private:
  class Handle : public platform::DeviceHandle {
   public:
    explicit Handle(SharedDevice& device) : device_(device) {}
    bool Control(uint32_t controlCode, uint8_t* buffer, uint32_t size,
                 uint32_t* bytesReturned) override {
      *bytesReturned = device_.Serve(controlCode == adapter::kControlCodeSet, buffer, size);
      return true;
    }

   private:
    SharedDevice& device_;
  };

  uint32_t Serve(bool set, uint8_t* buffer, uint32_t size) {
    uint32_t code;
    std::memcpy(&code, buffer, sizeof code);
    if (code == kQueryDriverVersion && size >= adapter::kDriverVersionSize) {
      ++versionQueries_;
      buffer[8] = kNdisMinor;
      buffer[9] = kNdisMajor;
    } else if (code == adapter::kCmdRadioControl && size >= adapter::kRadioControlSize) {
      uint32_t state = radio_.load();
      if (set)
        std::memcpy(&state, buffer + adapter::kCommandHeaderSize, sizeof state);
      radio_.store(state);
      std::memcpy(buffer + adapter::kCommandHeaderSize, &state, sizeof state);
    } else if (code == adapter::kCmdAdapterStatus && size >= adapter::kAdapterStatusSize) {
      uint32_t state =
          radio_.load() != 0 ? adapter::kCardNotAssociated : adapter::kCardRadioDisabled;
      std::memcpy(buffer + adapter::kCommandHeaderSize, &state, sizeof state);
    }
    return size;
  }

  std::atomic<uint32_t> radio_{1};
  std::atomic<int> versionQueries_{0};
};

class NobodyWaits : public platform::NamedEvents {
 public:
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view) override {
    return nullptr;
  }
};

// The radio switch's settle time passes at once.
class InstantClock : public platform::Clock {
 public:
  TimePoint Now() override { return TimePoint{}; }
  void SleepFor(Duration) override {}
};

// The product's driver channel over the shared device, with a bridge that declines everything.
class Channel : public adapter::DriverChannel {
 public:
  explicit Channel(SharedDevice& device) : DriverChannel(device, events_, bridge_, AnyOsVersion) {}

 private:
  static bool AnyOsVersion(platform::OsVersion* version) {
    version->major = 6;
    version->minor = 1;
    return true;
  }
  NobodyWaits events_;
  adapter::DecliningBridge bridge_;
};

// A session over the shared device, its tree bootstrapped.
inline std::unique_ptr<session::Session> SharedSession(SharedDevice& device,
                                                       platform::Clock& clock) {
  session::SessionParts parts;
  parts.registry = std::make_unique<platform::MemoryRegistry>();
  parts.driver = std::make_unique<Channel>(device);
  parts.adapters = std::make_unique<NoNetworkAdapters>();
  parts.events = std::make_unique<NobodyWaits>();
  parts.clock = &clock;
  auto session = std::make_unique<session::Session>(std::move(parts));
  session->store().BootstrapConfigStore();
  return session;
}

}  // namespace zpk::testing
