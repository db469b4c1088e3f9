#pragma once

#include <atomic>
#include <deque>
#include <thread>

#include "platform/unix_socket.h"
#include "sim/adapter_driver.h"
#include "sim/sim_context.h"

// Serves the driver's control device "\\.\mrwIOCTL" as a socket in the runtime directory (one
// request per connection, framing in platform/device_frame.h), and the simulator's control
// socket <runtime>/sim/control, which takes one text message per datagram:
//   "fault none" | "fault refuse" | "fault zero-bytes" | "fault silent"
// The fault switches let tests see how the program copes with a misbehaving driver.

namespace zpk::sim {

class DriverService : public Service {
 public:
  DriverService(SimContext& context, AdapterDriver& driver) : context_(context), driver_(driver) {}
  ~DriverService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void Serve();
  void ServeConnection(platform::Fd connection);
  void ReadControl();

  SimContext& context_;
  AdapterDriver& driver_;
  std::string devicePath_;
  std::string controlPath_;
  platform::Fd listener_;
  platform::Fd control_;
  std::deque<platform::Fd> unanswered_;  // connections held open while the driver is silent
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The simulator's control socket path in `runtimeDir`.
std::string ControlSocketPath(const std::string& runtimeDir);

}  // namespace zpk::sim
