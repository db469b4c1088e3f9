#include "cli/admin_gate.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "store/admin_access.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr char kIncorrectPassword[] = "Incorrect Password";

std::optional<std::string> FirstLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) && line.empty())
    return std::nullopt;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return line;
}

// Asks on the controlling terminal with echo off; nullopt without a terminal.
std::optional<std::string> AskOnTerminal() {
  int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  static constexpr char kPrompt[] = "Enter Admin Password: ";
  (void)!::write(fd, kPrompt, sizeof kPrompt - 1);
  termios saved{};
  bool restore = ::tcgetattr(fd, &saved) == 0;
  if (restore) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  std::string typed;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n')
    typed += c;
  if (restore)
    ::tcsetattr(fd, TCSAFLUSH, &saved);
  (void)!::write(fd, "\n", 1);
  ::close(fd);
  return typed;
}

}  // namespace

void AdminGate::Configure(CLI::App& app) {
  app.add_option("--admin-password-file", passwordFile_,
                 "File holding the administrator password (\"-\" for standard input); asked on "
                 "the terminal when missing");
}

bool AdminGate::Enter(CliContext& context, store::GlobalSettings& globals) {
  store::GlobalConfig global{};
  globals.ReadGlobalConfig(&global);
  if (global.AdminOverride != 0)
    return true;
  std::optional<std::string> typed;
  if (passwordFile_ == "-") {
    typed = FirstLine(std::cin);
  } else if (!passwordFile_.empty()) {
    std::ifstream in(passwordFile_);
    if (!in) {
      context.Fail(store::kResultBadArgument, "cannot read " + passwordFile_);
      return false;
    }
    typed = FirstLine(in);
  } else {
    typed = AskOnTerminal();
  }
  if (!typed || !store::CheckAdminPassword(globals, *typed)) {
    context.Fail(store::kResultRefused, kIncorrectPassword);
    return false;
  }
  return true;
}

}  // namespace zpk::cli
