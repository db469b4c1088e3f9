#include "mrwd/child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace zpk::mrwd {
namespace {

constexpr std::chrono::milliseconds kReapStep{20};
constexpr int kCannotExecute = 127;

// In the child: becomes the program, or ends with 127. Only async-signal-safe calls here: the
// daemon has other threads, and one of them may have held an allocator lock at the fork.
[[noreturn]] void ExecChild(char* const* argv) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A daemon blocks its stop signals for sigwait; the program must see them again.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(argv[0], argv);
  _exit(kCannotExecute);
}

}  // namespace

bool ChildProcess::Start(const std::vector<std::string>& arguments, std::string* error) {
  Stop();
  exitStatus_.reset();
  if (arguments.empty()) {
    *error = "no program to start";
    return false;
  }
  std::vector<char*> argv;
  for (const std::string& word : arguments)
    argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child < 0) {
    *error = "cannot start " + arguments[0] + ": " + std::strerror(errno);
    return false;
  }
  if (child == 0)
    ExecChild(argv.data());
  pid_ = child;
  return true;
}

bool ChildProcess::Running() {
  if (pid_ <= 0)
    return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0)
    return true;
  if (WIFEXITED(status))
    exitStatus_ = WEXITSTATUS(status);
  pid_ = -1;
  return false;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  for (auto waited = std::chrono::milliseconds(0); Running(); waited += kReapStep) {
    if (waited >= timeout)
      return std::nullopt;
    std::this_thread::sleep_for(kReapStep);
  }
  return exitStatus_;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (!Running())
    return;
  kill(pid_, SIGTERM);
  if (!Wait(grace) && Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
}

}  // namespace zpk::mrwd
