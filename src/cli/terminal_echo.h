#pragma once

#include <termios.h>

// Typing without echo on a terminal, and getting the echo back even when the program is stopped
// by a signal while the echo is off.

namespace zpk::cli {

// Turns the echo of the terminal `fd` off for its lifetime (nothing happens when `fd` is no
// terminal). A SIGINT or SIGTERM meanwhile first gives the terminal its settings back, then takes
// its usual course, so Ctrl+C at a password prompt does not leave the shell without echo. One at a
// time in a process.
class TerminalEchoOff {
 public:
  explicit TerminalEchoOff(int fd);
  ~TerminalEchoOff();
  TerminalEchoOff(const TerminalEchoOff&) = delete;
  TerminalEchoOff& operator=(const TerminalEchoOff&) = delete;

  // Gives the terminal its settings back now; the destructor does nothing more.
  void Restore();

 private:
  bool active_ = false;
};

}  // namespace zpk::cli
