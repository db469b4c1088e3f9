/*
 * Reads a whole file or descriptor into memory and refuses input longer than a byte ceiling.
 * ReadFileBounded opens the path, refuses directories and regular files whose stat size already
 * exceeds the ceiling, then hands the descriptor to ReadDescriptorBounded. That function reads in
 * chunks until end of file and is the only check for pipes and devices, whose size stat cannot
 * tell.
 */
#include "platform/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zpk::platform {

namespace {

constexpr size_t kChunkBytes = 64 * 1024;

// Names the ceiling in the largest unit that divides it exactly: 1048576 gives "1 MiB", 2048 gives
// "2 KiB", and 1536 gives "1536 bytes".
std::string SizeText(size_t bytes) {
  constexpr size_t kKiB = 1024;
  constexpr size_t kMiB = 1024 * kKiB;
  if (bytes % kMiB == 0)
    return std::to_string(bytes / kMiB) + " MiB";
  if (bytes % kKiB == 0)
    return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

bool ReadDescriptorBounded(int fd, const std::string& name, size_t maxBytes,
                           std::vector<uint8_t>* bytes, std::string* error) {
  bytes->clear();
  while (true) {
    // One byte past the ceiling tells a file of exactly maxBytes from a longer one.
    size_t room = std::min(kChunkBytes, maxBytes + 1 - bytes->size());
    // Before each read the buffer grows by at most one chunk, and afterwards it shrinks to the
    // bytes actually read, so it never holds more than maxBytes + 1 bytes.
    size_t used = bytes->size();
    bytes->resize(used + room);
    ssize_t got = ::read(fd, bytes->data() + used, room);
    // An interrupted read is retried after the buffer is restored to its previous size.
    if (got < 0 && errno == EINTR) {
      bytes->resize(used);
      continue;
    }
    if (got < 0) {
      *error = "cannot read " + name + ": " + std::strerror(errno);
      bytes->clear();
      return false;
    }
    bytes->resize(used + static_cast<size_t>(got));
    // A read of zero bytes is end of file: success, with everything read so far.
    if (got == 0)
      return true;
    // Holding maxBytes + 1 bytes proves the input is longer than the ceiling. The data is dropped
    // so the caller never sees a partial file.
    if (bytes->size() > maxBytes) {
      *error = name + " is larger than " + SizeText(maxBytes);
      bytes->clear();
      return false;
    }
  }
}

bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                     std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool ok = false;
  // Whichever check fails, the descriptor is closed once before returning.
  if (::fstat(fd, &info) != 0)
    *error = "cannot read " + path + ": " + std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    *error = path + " is a directory, not a file";
  else if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) > maxBytes)
    *error = path + " is larger than " + SizeText(maxBytes);
  else
    ok = ReadDescriptorBounded(fd, path, maxBytes, bytes, error);
  ::close(fd);
  return ok;
}

}  // namespace zpk::platform
