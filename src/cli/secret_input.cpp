#include "cli/secret_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "cli/terminal_echo.h"
#include "platform/bounded_read.h"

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
  std::vector<uint8_t> bytes;
  bool read = source == kStandardInput
                  ? platform::ReadDescriptorBounded(STDIN_FILENO, "standard input", kMaxSecretBytes,
                                                    &bytes, error)
                  : platform::ReadFileBounded(source, kMaxSecretBytes, &bytes, error);
  if (!read)
    return false;
  std::string text(bytes.begin(), bytes.end());
  DropLineEnd(&text);
  *secret = std::move(text);
  return true;
}

bool PromptSecret(const std::string& prompt, std::string* secret) {
  int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0)
    return false;
  TerminalEchoOff echoOff(fd);
  std::string line = prompt + " ";
  (void)!::write(fd, line.data(), line.size());
  std::string typed;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n' && typed.size() < kMaxSecretBytes)
    typed += c;
  echoOff.Restore();
  (void)!::write(fd, "\n", 1);
  ::close(fd);
  DropLineEnd(&typed);
  *secret = std::move(typed);
  return true;
}

}  // namespace zpk::cli
