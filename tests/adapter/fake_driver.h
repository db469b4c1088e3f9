#pragma once

#include <cstring>
#include <map>
#include <vector>

#include "adapter/driver_commands.h"

namespace zpk::adapter::testing {

// A driver that answers each command code with scripted payload bytes (copied to offset 8, never
// past the caller's buffer); a code without a script fails.
class FakeDriver : public DriverCommands {
 public:
  uint32_t SendCommand(Direction, uint32_t code, uint8_t* buffer, uint32_t size) override {
    ++commands;
    auto reply = replies.find(code);
    if (reply == replies.end() || size < kMinCommandSize)
      return 0;
    size_t room = size - kCommandHeaderSize;
    std::memcpy(buffer + kCommandHeaderSize, reply->second.data(),
                std::min(room, reply->second.size()));
    return size;
  }
  int GetServiceLevel() override { return 1; }
  bool SignalAutoProfileEvent() override { return false; }

  std::map<uint32_t, std::vector<uint8_t>> replies;
  int commands = 0;
};

}  // namespace zpk::adapter::testing
