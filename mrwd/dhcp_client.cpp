#include "mrwd/dhcp_client.h"

#include "mrwd/child_process.h"
#include "mrwd/interface_name.h"
#include "mrwd/supplicant_process.h"

namespace zpk::mrwd {

std::vector<std::string> DhcpArguments(const DhcpClientOptions& options, DhcpAction action) {
  const std::string files = options.stateDir + "/dhclient." + options.interface;
  std::vector<std::string> arguments = options.launcher;
  arguments.insert(arguments.end(),
                   {options.program, "-4", action == DhcpAction::kRenew ? "-1" : "-r", "-pf",
                    files + ".pid", "-lf", files + ".leases", options.interface});
  return arguments;
}

DhcpResult RunDhcpClient(const DhcpClientOptions& options, DhcpAction action) {
  DhcpResult result;
  if (!IsInterfaceName(options.interface)) {
    result.error = "not an interface name: " + options.interface;
    return result;
  }
  if (!MakePrivateFolder(options.stateDir)) {
    result.error = "cannot make the private folder " + options.stateDir;
    return result;
  }
  ChildProcess client;
  if (!client.Start(DhcpArguments(options, action), &result.error))
    return result;
  std::optional<int> status = client.Wait(options.timeout);
  if (!status) {
    client.Stop();
    result.error = options.program + " did not finish in time";
    return result;
  }
  result.ok = *status == 0;
  if (!result.ok)
    result.error = options.program + " ended with status " + std::to_string(*status);
  return result;
}

}  // namespace zpk::mrwd
