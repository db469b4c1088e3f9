/*
 * Turns SIGTERM and SIGINT into the quitRequested signal through a process-wide socket pair. The
 * handler writes one byte into one end, and a QSocketNotifier on the other end, running on the
 * thread that built the object, drains the pair and emits. The pair is shared by the whole
 * process, which is why there can be at most one instance.
 */
#include "app/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zpk::app {

namespace {

int gSignalPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  char byte = 1;
  // Only async-signal-safe work here: one byte into the pipe the window thread watches.
  [[maybe_unused]] ssize_t written = write(gSignalPipe[0], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals() {
  // Non-blocking ends keep the handler from stalling on a full buffer and let the drain loop stop
  // once the pair is empty; if the pair cannot be made, no handler is installed.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0)
    return;
  notifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Reads until empty, so several signals that arrive together give a single quitRequested.
    while (read(gSignalPipe[1], bytes, sizeof(bytes)) > 0) {
    }
    emit quitRequested();
  });
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  notifier_.reset();
  close(gSignalPipe[0]);
  close(gSignalPipe[1]);
  gSignalPipe[0] = gSignalPipe[1] = -1;
}

}  // namespace zpk::app
