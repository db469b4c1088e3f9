#pragma once

#include <chrono>
#include <string>
#include <vector>

// Release and renew on exactly one interface through the system's DHCP client, ISC dhclient
// (Debian's default, isc-dhcp-client): its pid and lease files are named on the command line, so
// they live in a folder mrwd owns, one pair per interface, and "-r" with the same pid file stops
// exactly the client that holds that interface's lease. (dhcpcd keeps its leases under
// /var/lib/dhcpcd, one file per SSID, and its control socket under /run/dhcpcd.)

namespace zpk::mrwd {

struct DhcpClientOptions {
  std::string interface;
  // mrwd's folder for the pid and lease files (created owner-only).
  std::string stateDir;
  std::string program = "dhclient";
  // Words in front of the program, e.g. {"ip", "netns", "exec", NAME} in a test. Empty: none.
  std::vector<std::string> launcher;
  // How long one renew may take before the client is stopped.
  std::chrono::milliseconds timeout{30000};
};

enum class DhcpAction { kRenew, kRelease };

// dhclient's argument list: IPv4, the pid and lease files in the state folder, the interface;
// one attempt ("-1") to renew, "-r" to release (which also stops the running client).
std::vector<std::string> DhcpArguments(const DhcpClientOptions& options, DhcpAction action);

struct DhcpResult {
  bool ok = false;
  std::string error;  // why not, for the log
};

// Renews (gets a lease; the client then keeps it in the background) or releases it. Refuses an
// interface name that is not a plain one. Blocks for at most the timeout: call it from a worker.
DhcpResult RunDhcpClient(const DhcpClientOptions& options, DhcpAction action);

}  // namespace zpk::mrwd
