/*
 * Writes a whole file with owner-only permissions using raw POSIX calls, and reports the first
 * failure with its errno text.
 */
#include "platform/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zpk::platform {

bool WritePrivateFile(const std::string& path, std::span<const char> bytes, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // An existing file keeps its mode through O_TRUNC; narrow it before the secrets go in.
  bool ok = ::fchmod(fd, 0600) == 0;
  size_t written = 0;
  // Loops over short writes and retries on EINTR; a write of zero bytes counts as failure.
  while (ok && written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR)
      continue;
    ok = n > 0;
    if (ok)
      written += static_cast<size_t>(n);
  }
  if (!ok)
    *error = "cannot write " + path + ": " + std::strerror(errno);
  // A close error is reported only when nothing failed earlier, so the first reason is the one
  // kept.
  if (::close(fd) != 0 && ok) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace zpk::platform
