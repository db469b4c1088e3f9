/*
 * Serves the adapter driver's control requests through the device service, bending each answer by
 * the fault in force, and takes fault switches from a datagram control socket. Start binds the
 * socket and hands it to the device service's Watch before starting it, so ReadControl runs on
 * readable data; the fault ReadControl stores in the shared state is what Answer reads on each
 * request.
 */
#include "sim/driver_service.h"

#include <sys/socket.h>
#include <unistd.h>

#include "platform/paths.h"

namespace zpk::sim {

namespace {

constexpr std::string_view kFaultCommand = "fault ";

}  // namespace

std::string ControlSocketPath(const std::string& runtimeDir) {
  return runtimeDir + "/sim/control";
}

bool DriverService::Start(std::string* error) {
  controlPath_ = ControlSocketPath(context_.runtimeDir);
  // The socket file is created inside this directory, so it must exist before binding.
  if (!platform::EnsureRuntimeDir(context_.runtimeDir, "sim")) {
    *error = "cannot create the runtime directory " + context_.runtimeDir;
    return false;
  }
  control_ = platform::BindDatagram(controlPath_);
  if (!control_.valid()) {
    *error = "cannot serve the simulator's control socket at " + controlPath_;
    return false;
  }
  device_.Watch(control_.get(), [this] { ReadControl(); });
  return device_.Start(error);
}

void DriverService::Stop() {
  // The device stops first so ReadControl no longer runs; unlinking the socket file lets a later
  // Start bind the same path.
  device_.Stop();
  if (control_.valid()) {
    unlink(controlPath_.c_str());
    control_ = platform::Fd();
  }
}

adapterside::DeviceAnswer DriverService::Answer(uint32_t controlCode, std::vector<uint8_t>& buffer,
                                                uint32_t* bytesReturned) {
  *bytesReturned = 0;
  // kSilent holds the request, kRefuse rejects it without asking the driver.
  switch (context_.state.Snapshot().fault) {
    case Fault::kSilent:
      // Logged so that a test can wait until a client hangs on the silent driver.
      LogLine("driver: request " + std::to_string(controlCode) + " held without an answer");
      return adapterside::DeviceAnswer::kHeld;
    case Fault::kRefuse:
      return adapterside::DeviceAnswer::kRejected;
    // The request succeeds with bytesReturned left at zero: an empty answer.
    case Fault::kZeroBytes:
      return adapterside::DeviceAnswer::kDone;
    case Fault::kNone:
      break;
  }
  return driver_.Handle(controlCode, buffer, bytesReturned) ? adapterside::DeviceAnswer::kDone
                                                            : adapterside::DeviceAnswer::kRejected;
}

void DriverService::ReadControl() {
  char message[128];
  ssize_t got;
  // Drains every queued datagram without blocking; a datagram longer than 128 bytes is cut to its
  // first 128.
  while ((got = recv(control_.get(), message, sizeof(message), MSG_DONTWAIT)) > 0) {
    std::string_view text(message, static_cast<size_t>(got));
    // Lets "fault silent\n" from a shell pipe parse like "fault silent".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.remove_suffix(1);
    std::optional<Fault> fault;
    if (text.substr(0, kFaultCommand.size()) == kFaultCommand)
      fault = ParseFault(text.substr(kFaultCommand.size()));
    if (!fault) {
      LogLine("control: unknown message \"" + std::string(text) + "\"");
      continue;
    }
    context_.state.SetFault(*fault);
    // Leaving silent mode also lets go of requests held under it.
    if (*fault != Fault::kSilent)
      device_.ReleaseHeld();
    LogLine("control: " + std::string(text));
  }
}

}  // namespace zpk::sim
