#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/wlan_api.h"

// The WLAN service's socket: answers the WLAN API client's requests (platform/wlan_wire.h) from
// a backend that knows the radio, one connection at a time.

namespace zpk::sim {

class WlanService {
 public:
  explicit WlanService(platform::WlanApi& backend) : backend_(backend) {}
  ~WlanService() { Stop(); }
  WlanService(const WlanService&) = delete;
  WlanService& operator=(const WlanService&) = delete;

  // Listens on `socketPath` (its directory must exist) and serves on a thread of its own. False
  // when the socket cannot be set up or the backend refuses a client.
  bool Start(const std::string& socketPath);
  // Stops serving and removes the socket file.
  void Stop();

 private:
  void Serve();
  void Answer(int fd);

  platform::WlanApi& backend_;
  platform::WlanHandle handle_ = 0;
  bool handleOpen_ = false;
  int listenFd_ = -1;
  std::string socketPath_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace zpk::sim
