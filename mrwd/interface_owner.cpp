#include "mrwd/interface_owner.h"

#include <cstdio>

#include "mrwd/wpa_control.h"

namespace zpk::mrwd {

namespace {

constexpr auto kPingWait = std::chrono::milliseconds(2000);
// A fixed command: nothing of the interface's name goes into what the shell runs.
constexpr const char* kNmcliDevices = "nmcli -t -f DEVICE,STATE device 2>/dev/null";

// nmcli's device list; nullopt when nmcli is missing or fails (no NetworkManager to ask).
std::optional<std::string> NmcliDevices() {
  std::FILE* pipe = popen(kNmcliDevices, "r");
  if (pipe == nullptr)
    return std::nullopt;
  std::string output;
  char chunk[512];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
    output.append(chunk, got);
  return pclose(pipe) == 0 ? std::optional<std::string>(output) : std::nullopt;
}

bool SupplicantAnswers(const std::string& socketPath, const std::string& clientDir) {
  WpaControl control(socketPath, clientDir);
  return control.Connect() && control.Request("PING", kPingWait).value_or("").rfind("PONG", 0) == 0;
}
constexpr const char* kSystemSupplicantFolder = "/run/wpa_supplicant/";
constexpr std::string_view kUnmanaged = "unmanaged";

}  // namespace

std::optional<std::string> NetworkManagerRefusal(std::string_view nmcliOutput,
                                                 std::string_view interfaceName) {
  while (!nmcliOutput.empty()) {
    const size_t end = nmcliOutput.find('\n');
    std::string_view line = nmcliOutput.substr(0, end);
    nmcliOutput = end == std::string_view::npos ? std::string_view() : nmcliOutput.substr(end + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || line.substr(0, colon) != interfaceName)
      continue;
    std::string_view state = line.substr(colon + 1);
    if (!state.empty() && state.back() == '\r')
      state.remove_suffix(1);
    if (state == kUnmanaged)
      return std::nullopt;
    const std::string name(interfaceName);
    return "NetworkManager manages " + name + "; hand it over first with: nmcli device set " +
           name + " managed no";
  }
  return std::nullopt;
}

std::optional<std::string> ForeignOwner(const std::string& interfaceName, bool ownSupplicant,
                                        const std::string& clientDir) {
  if (std::optional<std::string> devices = NmcliDevices()) {
    if (std::optional<std::string> refusal = NetworkManagerRefusal(*devices, interfaceName))
      return refusal;
  }
  const std::string systemSocket = kSystemSupplicantFolder + interfaceName;
  if (ownSupplicant && SupplicantAnswers(systemSocket, clientDir))
    return "another wpa_supplicant serves " + interfaceName + " (" + systemSocket +
           "); stop it, or give its control folder with --supplicant-socket";
  return std::nullopt;
}

}  // namespace zpk::mrwd
