#pragma once

#include <string>

#include "adapterside/service.h"
#include "adapterside/stream_listener.h"
#include "platform/unix_socket.h"
#include "platform/wlan_api.h"

// The WLAN service's socket (platform::WlanServiceSocketPath): answers the WLAN API client's
// requests (framing in platform/wlan_wire.h) from a backend that knows the radio, one
// connection at a time.

namespace zpk::adapterside {

class WlanService : public Service {
 public:
  WlanService(std::string runtimeDir, platform::WlanApi& backend)
      : runtimeDir_(std::move(runtimeDir)),
        backend_(backend),
        listener_([this](platform::Fd connection) { Answer(connection); }) {}
  ~WlanService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void Answer(const platform::Fd& connection);

  std::string runtimeDir_;
  platform::WlanApi& backend_;
  platform::WlanHandle handle_ = 0;
  bool handleOpen_ = false;
  adapterside::StreamListener listener_;
};

}  // namespace zpk::adapterside
