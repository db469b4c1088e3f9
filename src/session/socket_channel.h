#pragma once

#include <memory>
#include <string>

#include "adapter/driver_commands.h"

// The product's path to the adapter: the driver channel over the runtime directory's device
// socket, its named events, and the WLAN service bridge over the WLAN service socket.

namespace zpk::session {

// A driver channel over the sockets of `runtimeDir`. Opening connects to nothing: each command
// opens its own connection, so this never fails; commands fail while no adapter serves the
// directory. Safe to share between threads (see adapter::DriverChannel).
std::unique_ptr<adapter::DriverCommands> OpenSocketChannel(const std::string& runtimeDir);

}  // namespace zpk::session
