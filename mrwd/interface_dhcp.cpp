#include "mrwd/interface_dhcp.h"

#include <signal.h>

#include <fstream>

#include "adapterside/daemon_log.h"
#include "platform/ip_interfaces.h"

namespace zpk::mrwd {

InterfaceDhcp::~InterfaceDhcp() {
  std::lock_guard lock(leaserMutex_);
  if (leaser_.joinable())
    leaser_.join();
}

bool InterfaceDhcp::ClientRuns() const {
  std::ifstream file(options_.stateDir + "/dhclient." + options_.interface + ".pid");
  pid_t pid = 0;
  return file >> pid && pid > 0 && kill(pid, 0) == 0;
}

uint32_t InterfaceDhcp::Run(DhcpAction action) {
  std::lock_guard lock(running_);
  const DhcpResult result = RunDhcpClient(options_, action);
  const char* what = action == DhcpAction::kRenew ? "renew" : "release";
  adapterside::LogLine(std::string("dhcp: ") + what + " on " + options_.interface +
                       (result.ok ? " done" : ": " + result.error));
  return result.ok ? platform::kIpSuccess : platform::kIpFailed;
}

void InterfaceDhcp::LeaseInBackground() {
  std::lock_guard lock(leaserMutex_);
  if (leasing_ || ClientRuns())
    return;
  if (leaser_.joinable())
    leaser_.join();
  leasing_ = true;
  leaser_ = std::thread([this] {
    Run(DhcpAction::kRenew);
    leasing_ = false;
  });
}

uint32_t InterfaceDhcp::Release() {
  return Run(DhcpAction::kRelease);
}

void InterfaceDhcp::StopClient() {
  std::lock_guard lock(leaserMutex_);
  if (leaser_.joinable())
    leaser_.join();
  if (ClientRuns())
    Run(DhcpAction::kRelease);
}

uint32_t InterfaceDhcp::Renew() {
  return Run(DhcpAction::kRenew);
}

}  // namespace zpk::mrwd
