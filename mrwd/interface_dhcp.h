#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "mrwd/dhcp_client.h"
#include "mrwd/linux_radio.h"

// The DHCP client of the managed interface as the radio uses it: one run of dhclient at a time,
// and a lease taken in the background once the link is up.

namespace zpk::mrwd {

class InterfaceDhcp : public DhcpControl {
 public:
  explicit InterfaceDhcp(DhcpClientOptions options) : options_(std::move(options)) {}
  ~InterfaceDhcp() override;

  void LeaseInBackground() override;
  uint32_t Release() override;
  uint32_t Renew() override;
  // Releases the lease and stops the client when one runs: nothing mrwd started outlives it.
  void StopClient();

 private:
  // Whether the client named by the pid file runs (it keeps the lease after a renew).
  bool ClientRuns() const;
  uint32_t Run(DhcpAction action);

  DhcpClientOptions options_;
  std::mutex running_;  // one dhclient at a time
  std::mutex leaserMutex_;
  std::atomic<bool> leasing_{false};
  std::thread leaser_;
};

}  // namespace zpk::mrwd
