#pragma once

#include <atomic>
#include <thread>

#include "adapterside/radio.h"
#include "adapterside/service.h"
#include "platform/ip_interfaces.h"
#include "platform/unix_socket.h"

// Release and renew on request from the IP helper (<runtime>/sim/dhcp, one request per
// connection), carried out by the radio's DHCP client.

namespace zpk::adapterside {

class DhcpService : public Service {
 public:
  DhcpService(std::string runtimeDir, Radio& radio)
      : runtimeDir_(std::move(runtimeDir)), radio_(radio) {}
  ~DhcpService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void Serve();
  void ServeConnection(platform::Fd connection);

  std::string runtimeDir_;
  Radio& radio_;
  std::string path_;
  platform::Fd listener_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace zpk::adapterside
