#pragma once

#include "adapterside/device_service.h"
#include "platform/unix_socket.h"
#include "sim/adapter_driver.h"
#include "sim/sim_context.h"

// Serves the driver's control device through the adapter side, and the simulator's control
// socket <runtime>/sim/control, which takes one text message per datagram:
//   "fault none" | "fault refuse" | "fault zero-bytes" | "fault silent"
// The fault switches let tests see how the program copes with a misbehaving driver.

namespace zpk::sim {

class DriverService : public Service, private adapterside::DeviceHandler {
 public:
  DriverService(SimContext& context, AdapterDriver& driver)
      : context_(context), driver_(driver), device_(context.runtimeDir, *this) {}
  ~DriverService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  // The driver's answer as the fault in force bends it.
  adapterside::DeviceAnswer Answer(uint32_t controlCode, std::vector<uint8_t>& buffer,
                                   uint32_t* bytesReturned) override;
  void ReadControl();

  SimContext& context_;
  AdapterDriver& driver_;
  adapterside::DeviceService device_;
  std::string controlPath_;
  platform::Fd control_;
};

// The simulator's control socket path in `runtimeDir`.
std::string ControlSocketPath(const std::string& runtimeDir);

}  // namespace zpk::sim
