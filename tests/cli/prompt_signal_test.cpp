// Ctrl+C or a SIGTERM at the password prompt must give the terminal its echo back.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "cli/secret_input.h"

namespace zpk::cli {
namespace {

constexpr const char* kPrompt = "Password:";

// Reads the terminal's output until `text` shows; false after a generous time without it.
bool WaitForOutput(int master, const std::string& text) {
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (seen.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0)
      continue;
    char chunk[256];
    ssize_t got = read(master, chunk, sizeof chunk);
    if (got <= 0)
      return false;
    seen.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

// Runs the prompt in a child whose controlling terminal is the pseudo-terminal's other end.
pid_t StartPrompt(int master, int terminal) {
  pid_t child = fork();
  if (child == 0) {
    close(master);
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    std::string secret;
    PromptSecret(kPrompt, &secret);
    _exit(0);
  }
  return child;
}

TEST(PromptSignalTest, TheEchoComesBackWhenTheProgramIsStoppedAtThePrompt) {
  struct Case {
    const char* name;
    int signal;
    bool typed;  // Ctrl+C on the keyboard, else a signal from another process
  };
  const Case cases[] = {{"Ctrl+C", SIGINT, true}, {"SIGTERM", SIGTERM, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int master = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
    termios settings{};
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    ASSERT_NE(settings.c_lflag & ECHO, 0u);

    pid_t child = StartPrompt(master, terminal);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForOutput(master, kPrompt));
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    EXPECT_EQ(settings.c_lflag & ECHO, 0u) << "the prompt types without echo";
    if (c.typed)
      ASSERT_EQ(write(master, "\x03", 1), 1);
    else
      ASSERT_EQ(kill(child, c.signal), 0);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    EXPECT_NE(settings.c_lflag & ECHO, 0u);
    close(master);
    close(terminal);
  }
}

}  // namespace
}  // namespace zpk::cli
