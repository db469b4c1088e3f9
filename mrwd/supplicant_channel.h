#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "mrwd/linux_radio.h"
#include "mrwd/wpa_control.h"

// wpa_supplicant's control interface shared by mrwd's threads: requests from any thread, one at a
// time, and the events read all the time on a thread of the channel's own, so that the
// supplicant never detaches the monitor.

namespace zpk::mrwd {

class SupplicantChannel : public SupplicantControl {
 public:
  // `onEvent` runs on the channel's thread for every event line.
  SupplicantChannel(std::string socketPath, std::string clientDir,
                    std::function<void(std::string_view)> onEvent)
      : control_(std::move(socketPath), std::move(clientDir)), onEvent_(std::move(onEvent)) {}
  ~SupplicantChannel() override { Stop(); }

  // Connects and starts reading events; false when the supplicant does not answer.
  bool Start();
  void Stop();

  std::optional<std::string> Request(const std::string& command) override;

 private:
  void ReadEvents();

  WpaControl control_;  // under mutex_
  std::function<void(std::string_view)> onEvent_;
  std::mutex mutex_;
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace zpk::mrwd
