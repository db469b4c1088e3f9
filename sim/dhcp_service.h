#pragma once

#include <atomic>
#include <thread>

#include "platform/ip_interfaces.h"
#include "platform/unix_socket.h"
#include "sim/sim_context.h"

// The simulator's DHCP: releases and renews the simulated adapter's lease on request from the
// IP helper (<runtime>/sim/dhcp, one request per connection). Releasing drops the address;
// renewing takes one again from the associated network's subnet.

namespace zpk::sim {

class DhcpService : public Service {
 public:
  explicit DhcpService(SimContext& context) : context_(context) {}
  ~DhcpService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

  // The IP helper result for one request.
  uint32_t Handle(const platform::DhcpRequest& request);

 private:
  void Serve();
  void ServeConnection(platform::Fd connection);

  SimContext& context_;
  std::string path_;
  platform::Fd listener_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace zpk::sim
