// A request on the simulated device: a control code and a buffer of any size and content.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/memory_registry.h"
#include "sim/adapter_driver.h"
#include "support/temp_dir.h"

namespace {

using namespace zpk;

// Built once as a static and shared by every input: the parsed environment and a temporary
// directory. Registry, adapter state and lease are made fresh per input.
struct Simulator {
  Simulator() {
    std::string error;
    environment = *sim::ParseEnvironment(
        R"({"networks":[{"ssid":"Office","bssid":"00:11:22:33:44:55","channel":36,"rssi":-58,
            "security":"wpa2-psk","passphrase":"correct horse battery"},
           {"ssid":"Guest","bssid":"00:11:22:33:44:66","channel":6,"rssi":-71}]})",
        &error);
  }
  testing::TempDir temp;
  // Declared after temp, so temp is constructed first and the reference binds to its path.
  const std::string& dir = temp.path();
  sim::Environment environment;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Simulator simulator;
  // The first four bytes choose the control code, so shorter inputs are skipped.
  if (size < 4)
    return 0;
  platform::MemoryRegistry registry;
  sim::AdapterState state;
  sim::Lease lease(simulator.dir, "Pelvar", simulator.environment.adapter.mac);
  sim::SimContext context{simulator.environment,   registry,     state, lease,
                          platform::SystemClock(), simulator.dir};
  sim::ConnectionService connection(context);
  sim::AdapterDriver driver(context, connection);
  uint32_t controlCode;
  std::memcpy(&controlCode, data, 4);
  // Only the lowest bit is used, picking one of two codes. An odd value gives 0x00120814.
  controlCode = (controlCode & 1) ? 0x00120814 : 0x00120804;
  std::vector<uint8_t> buffer(data + 4, data + size);
  uint32_t returned = 0;
  // Traps when the handler claims to return more bytes than the buffer holds.
  if (driver.Handle(controlCode, buffer, &returned) && returned > buffer.size())
    __builtin_trap();
  return 0;
}
