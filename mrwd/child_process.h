#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program mrwd runs as its child (wpa_supplicant, the DHCP client). The child gets SIGTERM
// when mrwd dies, so nothing it started outlives it by accident; mrwd reaps it.

namespace zpk::mrwd {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `arguments` (looked up in PATH); false with `error` set when fork fails. A program
  // that cannot be executed ends at once with status 127.
  bool Start(const std::vector<std::string>& arguments, std::string* error);
  // Reaps the child if it has ended; true while it runs.
  bool Running();
  // Waits at most `timeout` for the child to end; its exit status, or nullopt when it is still
  // running (or was killed by a signal).
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL when it has not ended within `grace`; reaps it. Nothing when not
  // running.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

}  // namespace zpk::mrwd
