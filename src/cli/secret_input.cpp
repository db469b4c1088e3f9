#include "cli/secret_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>

namespace zpk::cli {

namespace {

// Passwords and keys are short; anything longer is not a secret file.
constexpr size_t kMaxSecretBytes = 4096;

void DropLineEnd(std::string* text) {
  if (!text->empty() && text->back() == '\n')
    text->pop_back();
  if (!text->empty() && text->back() == '\r')
    text->pop_back();
}

}  // namespace

bool ReadSecret(const std::string& source, std::string* secret, std::string* error) {
  std::string text;
  if (source == kStandardInput) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(source, std::ios::binary);
    if (!file) {
      *error = "cannot read " + source;
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  if (text.size() > kMaxSecretBytes) {
    *error = "secret in " + source + " is too long";
    return false;
  }
  DropLineEnd(&text);
  *secret = std::move(text);
  return true;
}

bool PromptSecret(const std::string& prompt, std::string* secret) {
  int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0)
    return false;
  termios saved{};
  bool echoOff = tcgetattr(fd, &saved) == 0;
  if (echoOff) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  std::string line = prompt + " ";
  (void)!::write(fd, line.data(), line.size());
  std::string typed;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n' && typed.size() < kMaxSecretBytes)
    typed += c;
  if (echoOff)
    tcsetattr(fd, TCSAFLUSH, &saved);
  (void)!::write(fd, "\n", 1);
  ::close(fd);
  DropLineEnd(&typed);
  *secret = std::move(typed);
  return true;
}

}  // namespace zpk::cli
