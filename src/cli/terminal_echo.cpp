#include "cli/terminal_echo.h"

#include <signal.h>
#include <unistd.h>

#include <array>

namespace zpk::cli {

namespace {

constexpr std::array<int, 2> kStopSignals = {SIGINT, SIGTERM};

// What the signal handler needs, set before it is installed. Plain statics: a handler can reach
// nothing else.
int echoFd = -1;
termios savedSettings{};
std::array<struct sigaction, kStopSignals.size()> previousActions{};
std::array<bool, kStopSignals.size()> handled{};

void RestoreHandlers() {
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    if (handled[i])
      sigaction(kStopSignals[i], &previousActions[i], nullptr);
    handled[i] = false;
  }
}

// Only async-signal-safe calls: the terminal back, a line end after the unfinished prompt, the
// previous disposition back, and the signal again, delivered as soon as this handler returns.
void OnStopSignal(int signal) {
  tcsetattr(echoFd, TCSANOW, &savedSettings);
  (void)!::write(echoFd, "\n", 1);
  RestoreHandlers();
  raise(signal);
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kStopSignals)
    sigaddset(&action.sa_mask, signal);
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    sigaction(kStopSignals[i], nullptr, &previousActions[i]);
    // A signal the caller ignores stays ignored.
    if (previousActions[i].sa_handler == SIG_IGN)
      continue;
    handled[i] = true;
    sigaction(kStopSignals[i], &action, nullptr);
  }
}

}  // namespace

TerminalEchoOff::TerminalEchoOff(int fd) {
  if (tcgetattr(fd, &savedSettings) != 0)
    return;
  echoFd = fd;
  InstallHandlers();
  termios quiet = savedSettings;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(fd, TCSAFLUSH, &quiet);
  active_ = true;
}

TerminalEchoOff::~TerminalEchoOff() {
  Restore();
}

void TerminalEchoOff::Restore() {
  if (!active_)
    return;
  tcsetattr(echoFd, TCSAFLUSH, &savedSettings);
  RestoreHandlers();
  active_ = false;
}

}  // namespace zpk::cli
