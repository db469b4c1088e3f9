#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether another manager holds the interface mrwd was given: NetworkManager, or a supplicant
// already serving it. mrwd refuses such an interface and names the way out.

namespace zpk::mrwd {

// From the output of `nmcli -t -f DEVICE,STATE device`: the refusal when NetworkManager
// manages `interfaceName` (any state but "unmanaged"); nullopt when it does not list it.
std::optional<std::string> NetworkManagerRefusal(std::string_view nmcliOutput,
                                                 std::string_view interfaceName);

// Asks NetworkManager (through nmcli, when installed) and, when mrwd is to start a supplicant of
// its own, the system's wpa_supplicant control folder; the refusal, or nullopt when the
// interface is free. `clientDir`: a folder of mrwd's own for the control client's socket.
std::optional<std::string> ForeignOwner(const std::string& interfaceName, bool ownSupplicant,
                                        const std::string& clientDir);

}  // namespace zpk::mrwd
