#pragma once

#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "adapter/driver_commands.h"
#include "adapter/status_record.h"
#include "platform/network_adapters.h"

namespace zpk::testing {

// A driver that records every command, answers status and radio-state queries from its fields
// and accepts or refuses commands as told.
class FakeDriver : public adapter::DriverCommands {
 public:
  struct Sent {
    adapter::Direction direction;
    uint32_t code;
    std::vector<uint8_t> buffer;
  };

  uint32_t SendCommand(adapter::Direction direction, uint32_t code, uint8_t* buffer,
                       uint32_t size) override {
    sent.push_back({direction, code, std::vector<uint8_t>(buffer, buffer + size)});
    if (!present)
      return 0;
    if (direction == adapter::Direction::kQuery && code == adapter::kCmdAdapterStatus &&
        size >= adapter::kAdapterStatusSize) {
      std::memcpy(buffer + adapter::kCommandHeaderSize, &status, sizeof status);
    }
    if (direction == adapter::Direction::kQuery && code == adapter::kCmdRadioControl)
      std::memcpy(buffer + adapter::kCommandHeaderSize, &radioState, sizeof radioState);
    return size;
  }
  int GetServiceLevel() override {
    std::lock_guard<std::mutex> hold(callersLock_);
    serviceLevelCallers_.push_back(std::this_thread::get_id());
    return serviceLevel;
  }
  // The threads that asked for the service level, in order; the window's tests check that the
  // window thread never does.
  std::vector<std::thread::id> ServiceLevelCallers() {
    std::lock_guard<std::mutex> hold(callersLock_);
    return serviceLevelCallers_;
  }
  bool SignalAutoProfileEvent() override {
    ++autoProfileSignals;
    return serviceLevel >= 2;
  }

  // The set commands with `code`, in order.
  std::vector<Sent> SetCommands(uint32_t code) const {
    std::vector<Sent> found;
    for (const Sent& s : sent) {
      if (s.direction == adapter::Direction::kSet && s.code == code)
        found.push_back(s);
    }
    return found;
  }

  bool present = true;
  int serviceLevel = 1;
  uint32_t radioState = 1;
  adapter::StatusRecord status{};
  int autoProfileSignals = 0;
  std::vector<Sent> sent;

 private:
  std::mutex callersLock_;
  std::vector<std::thread::id> serviceLevelCallers_;
};

// A machine without network adapters.
class NoNetworkAdapters : public platform::NetworkAdapters {
 public:
  bool List(std::vector<platform::NetworkAdapter>* adapters) override {
    adapters->clear();
    return true;
  }
};

}  // namespace zpk::testing
