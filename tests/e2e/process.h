#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zpk::e2e {

// A file of the source tree.
inline std::string Source(const std::string& path) {
  return std::string(std::getenv("ZPK_SOURCE_DIR")) + "/" + path;
}

// Polls `condition` every 50 ms until it holds or `limit` has passed; its last answer.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// A child process whose standard output and error go to files; killed and reaped on destruction
// so that a failing test never leaves a simulator running.
class Process {
 public:
  // Started with posix_spawn, not fork: the harnesses start children from several threads, and
  // a forked child of a threaded (sanitized) process that allocates before exec can deadlock on
  // an allocator lock another thread held at the fork.
  Process(const std::vector<std::string>& args, const std::string& outPath,
          const std::string& errPath)
      : outPath_(outPath) {
    std::vector<char*> argv;
    for (const auto& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Sends `signal` and waits (at most 10 s) for the exit; the exit status, or -1.
  int Stop(int signal = SIGTERM) {
    if (pid_ <= 0 || reaped_)
      return -1;
    kill(pid_, signal);
    return Wait(std::chrono::seconds(10));
  }

  int Wait(std::chrono::seconds limit) {
    if (pid_ <= 0)
      return 127;  // could not be started, as a shell reports it
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  std::string Output() const {
    std::ifstream in(outPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::string outPath_;
};

}  // namespace zpk::e2e
