#include "cli/secret_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/terminal_echo.h"
#include "platform/bounded_read.h"
#include "platform/secret_bytes.h"

namespace zpk::cli {

namespace {

// Passwords and keys are short; anything longer is not a secret file.
constexpr size_t kMaxSecretBytes = 4096;

// The length of `text` without one trailing line end ("\n" or "\r\n").
size_t WithoutLineEnd(std::string_view text) {
  size_t length = text.size();
  if (length > 0 && text[length - 1] == '\n')
    --length;
  if (length > 0 && text[length - 1] == '\r')
    --length;
  return length;
}

}  // namespace

bool ReadSecret(const std::string& source, std::string* secret, std::string* error) {
  std::vector<uint8_t> bytes;
  bool read = source == kStandardInput
                  ? platform::ReadDescriptorBounded(STDIN_FILENO, "standard input", kMaxSecretBytes,
                                                    &bytes, error)
                  : platform::ReadFileBounded(source, kMaxSecretBytes, &bytes, error);
  // The ceiling lies below the read's chunk, so the bytes were read into one allocation, never
  // moved: wiping it whole leaves no copy behind.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (read)
    secret->assign(text.substr(0, WithoutLineEnd(text)));
  bytes.resize(bytes.capacity());
  platform::WipeMemory(bytes.data(), bytes.size());
  return read;
}

bool PromptSecret(const std::string& prompt, std::string* secret) {
  int fd = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (fd < 0)
    return false;
  TerminalEchoOff echoOff(fd);
  std::string line = prompt + " ";
  (void)!::write(fd, line.data(), line.size());
  // Reserved whole, so that the typed characters are never moved and left behind.
  platform::SecretBytes typed(kMaxSecretBytes);
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n' && typed.size() < kMaxSecretBytes)
    typed.Append(static_cast<uint8_t>(c));
  echoOff.Restore();
  (void)!::write(fd, "\n", 1);
  ::close(fd);
  secret->assign(typed.text().substr(0, WithoutLineEnd(typed.text())));
  return true;
}

}  // namespace zpk::cli
