#pragma once

#include "adapterside/radio.h"
#include "adapterside/service.h"
#include "adapterside/stream_listener.h"
#include "platform/ip_interfaces.h"
#include "platform/unix_socket.h"

// Release and renew on request from the IP helper (<runtime>/sim/dhcp, one request per
// connection), carried out by the radio's DHCP client.

namespace zpk::adapterside {

class DhcpService : public Service {
 public:
  DhcpService(std::string runtimeDir, Radio& radio)
      : runtimeDir_(std::move(runtimeDir)),
        radio_(radio),
        listener_([this](platform::Fd connection) { ServeConnection(std::move(connection)); }) {}
  ~DhcpService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void ServeConnection(platform::Fd connection);

  std::string runtimeDir_;
  Radio& radio_;
  StreamListener listener_;
};

}  // namespace zpk::adapterside
