/*
 * Starts the namespace harness script as a child process under bash, given a state folder inside
 * the test's scratch directory, and talks to it over two pipes. The child's stdin is a pipe whose
 * write end this object keeps open as input_, and its stdout is a pipe read once for a "ready"
 * line. Once the harness is ready, its env file is parsed into key-value pairs for Value. The
 * destructor closes input_, waits up to twenty seconds for the harness to exit, and then sends
 * SIGTERM. Any setup failure is stored in failure_ and leaves the object otherwise idle.
 */
#include "netns_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace zpk::testing {
namespace {

// Each poll in ReadLine waits this long for the next byte, so this bounds the wait per character
// rather than for the whole line.
constexpr int kReadyTimeoutMs = 60000;
constexpr auto kTeardownTimeout = std::chrono::seconds(20);

std::string HarnessScript() {
  const char* source = std::getenv("ZPK_SOURCE_DIR");
  // Without ZPK_SOURCE_DIR the script is looked up relative to the current directory.
  return std::string(source ? source : ".") + "/tests/mrwd/netns_harness.sh";
}

// The harness's first line: "ready", or nothing when it ends first or takes too long.
std::string ReadLine(int fd) {
  std::string line;
  char c;
  pollfd entry{fd, POLLIN, 0};
  // The loop stops on a poll timeout or error, on end of file (read returns 0), or at the newline,
  // so a partial line can come back and is then simply not "ready".
  while (poll(&entry, 1, kReadyTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n')
    line += c;
  return line;
}

}  // namespace

NetnsSegment::NetnsSegment() {
  if (geteuid() != 0) {
    failure_ = "needs root to create network namespaces (CI runs it as root)";
    return;
  }
  int toHarness[2];
  int fromHarness[2];
  // O_CLOEXEC keeps the unused pipe ends out of the executed script; dup2 onto descriptors 0 and 1
  // gives copies without that flag, so stdin and stdout survive the exec.
  if (pipe2(toHarness, O_CLOEXEC) != 0 || pipe2(fromHarness, O_CLOEXEC) != 0) {
    failure_ = "cannot make pipes";
    return;
  }
  const std::string state = scratch_.path() + "/segment";
  const std::string script = HarnessScript();
  harness_ = fork();
  if (harness_ == 0) {
    dup2(toHarness[0], STDIN_FILENO);
    dup2(fromHarness[1], STDOUT_FILENO);
    execlp("bash", "bash", script.c_str(), state.c_str(), static_cast<char*>(nullptr));
    // _exit skips the parent's atexit handlers and destructors inside the failed child.
    _exit(127);
  }
  // The parent drops the child's ends so that reading fromHarness sees end of file once the child
  // exits or fails to exec. If fork failed, harness_ is -1 and the read returns empty at once.
  close(toHarness[0]);
  close(fromHarness[1]);
  input_ = toHarness[1];
  std::string line = ReadLine(fromHarness[0]);
  close(fromHarness[0]);
  if (line != "ready") {
    failure_ = "the namespace harness did not start (see its messages above)";
    return;
  }
  std::ifstream env(state + "/env");
  for (std::string entry; std::getline(env, entry);) {
    // Lines are split at the first '=', so values may themselves contain '='. Lines without one
    // are skipped, and a repeated key keeps its last value.
    size_t equals = entry.find('=');
    if (equals != std::string::npos)
      values_[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
}

NetnsSegment::~NetnsSegment() {
  if (input_ >= 0)
    close(input_);
  // A value of -1 means no harness was started, whether through an early return or a failed fork.
  if (harness_ <= 0)
    return;
  auto deadline = std::chrono::steady_clock::now() + kTeardownTimeout;
  // This is a non-blocking check every 50 ms until the harness exits on its own after seeing its
  // input close.
  while (waitpid(harness_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(harness_, SIGTERM);  // its trap still removes what it made
      waitpid(harness_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string NetnsSegment::Value(const std::string& key) const {
  auto it = values_.find(key);
  // A missing key and an empty value both give an empty string.
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace zpk::testing
