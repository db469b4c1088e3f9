/*
 * Reads and writes the 8-byte records of the rfkill device and finds the rfkill index that belongs
 * to a wireless interface through sysfs. The records are parsed from reads and built for change
 * requests. The device file is opened read-write and nonblocking, so ReadEvents drains what is
 * queued and returns without waiting. The index must be found before SetBlocked can aim at the
 * right switch.
 */
#include "mrwd/rfkill.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "mrwd/interface_name.h"
#include "platform/byte_cursor.h"

namespace zpk::mrwd {
namespace {

// Layout: a four-byte index, then one byte each for type, op, soft and hard.
constexpr size_t kEventSize = 8;
// Room for the longest event a kernel sends today, and more.
constexpr size_t kReadSize = 64;
constexpr std::string_view kRfkillPrefix = "rfkill";

}  // namespace

// Reads shorter than 8 bytes are rejected. Longer ones parse, and the bytes past 8 are ignored.
std::optional<RfkillEvent> ParseRfkillEvent(std::span<const uint8_t> bytes) {
  if (bytes.size() < kEventSize)
    return std::nullopt;
  platform::ByteCursor cursor(bytes);
  RfkillEvent event;
  event.index = *cursor.ReadU32();
  event.type = *cursor.ReadU8();
  event.op = *cursor.ReadU8();
  event.soft = *cursor.ReadU8() != 0;
  event.hard = *cursor.ReadU8() != 0;
  return event;
}

// The index is written low byte first, so 3 gives 03 00 00 00. Then come a type byte of 0, the
// change op, the soft flag, and a hard byte of 0.
std::vector<uint8_t> RfkillChangeRequest(uint32_t index, bool block) {
  return {static_cast<uint8_t>(index),
          static_cast<uint8_t>(index >> 8),
          static_cast<uint8_t>(index >> 16),
          static_cast<uint8_t>(index >> 24),
          0,
          kRfkillOpChange,
          static_cast<uint8_t>(block ? 1 : 0),
          0};
}

// Looks in <sysRoot>/class/net/<interface>/phy80211 for an entry named rfkill followed only by
// decimal digits. For example, rfkill2 gives 2, while rfkill or rfkill2x is skipped. A name that
// fails IsInterfaceName gives nullopt before any path is built.
std::optional<uint32_t> RfkillIndexOfInterface(const std::string& sysRoot,
                                               const std::string& interface) {
  if (!IsInterfaceName(interface))
    return std::nullopt;
  std::error_code error;
  std::filesystem::directory_iterator entries(sysRoot + "/class/net/" + interface + "/phy80211",
                                              error);
  if (error)
    return std::nullopt;
  // The directory order is unspecified, so when several entries match, any one may be returned.
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (name.compare(0, kRfkillPrefix.size(), kRfkillPrefix) != 0)
      continue;
    uint32_t index = 0;
    const char* digits = name.data() + kRfkillPrefix.size();
    auto [end, parsed] = std::from_chars(digits, name.data() + name.size(), index);
    if (parsed == std::errc() && end == name.data() + name.size() && digits != end)
      return index;
  }
  return std::nullopt;
}

Rfkill::~Rfkill() {
  if (fd_ >= 0)
    close(fd_);
}

bool Rfkill::Open(std::string* error) {
  if (fd_ >= 0)
    return true;
  // O_NONBLOCK makes read fail instead of waiting when no event is queued, which ends the
  // ReadEvents loop.
  fd_ = open(devicePath_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    *error = "cannot open " + devicePath_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

std::vector<RfkillEvent> Rfkill::ReadEvents() {
  std::vector<RfkillEvent> events;
  uint8_t buffer[kReadSize];
  ssize_t n;
  // Reads until there is no data or an error; a read too short to hold an event is skipped.
  while (fd_ >= 0 && (n = read(fd_, buffer, sizeof buffer)) > 0) {
    if (auto event = ParseRfkillEvent(std::span<const uint8_t>(buffer, static_cast<size_t>(n))))
      events.push_back(*event);
  }
  return events;
}

bool Rfkill::SetBlocked(uint32_t index, bool block) {
  std::vector<uint8_t> request = RfkillChangeRequest(index, block);
  // Succeeds only when all 8 bytes are written in one call.
  return fd_ >= 0 &&
         write(fd_, request.data(), request.size()) == static_cast<ssize_t>(request.size());
}

}  // namespace zpk::mrwd
