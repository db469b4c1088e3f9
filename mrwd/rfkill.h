#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The radio switch of one interface through the kernel's rfkill: /dev/rfkill yields one ADD event
// per switch and then CHANGE and DEL events; writing a CHANGE event blocks or unblocks one
// switch. The event codec and the lookup of an interface's switch are pure functions.

namespace zpk::mrwd {

inline constexpr uint8_t kRfkillOpAdd = 0;
inline constexpr uint8_t kRfkillOpDel = 1;
inline constexpr uint8_t kRfkillOpChange = 2;
inline constexpr uint8_t kRfkillTypeWlan = 1;

struct RfkillEvent {
  uint32_t index = 0;
  uint8_t type = 0;
  uint8_t op = 0;
  bool soft = false;  // blocked by software (us, or another program)
  bool hard = false;  // blocked by a hardware switch: nothing here can unblock it
};

// One event from a read of /dev/rfkill. Kernels since 5.11 send longer events; the first 8 bytes
// keep their meaning, so any read of at least 8 bytes is accepted. nullopt when shorter.
std::optional<RfkillEvent> ParseRfkillEvent(std::span<const uint8_t> bytes);
// The 8-byte CHANGE event that blocks or unblocks switch `index`.
std::vector<uint8_t> RfkillChangeRequest(uint32_t index, bool block);

// The rfkill switch of the interface's radio: the "rfkill<N>" entry of
// <sysRoot>/class/net/<interface>/phy80211/ (sysRoot is "/sys" on a live system). nullopt for
// an interface without a radio, or a name that is not a plain interface name.
std::optional<uint32_t> RfkillIndexOfInterface(const std::string& sysRoot,
                                               const std::string& interface);

// /dev/rfkill, opened for reading and writing without blocking.
class Rfkill {
 public:
  explicit Rfkill(std::string devicePath = "/dev/rfkill") : devicePath_(std::move(devicePath)) {}
  ~Rfkill();
  Rfkill(const Rfkill&) = delete;
  Rfkill& operator=(const Rfkill&) = delete;

  bool Open(std::string* error);
  int fd() const { return fd_; }
  // The events waiting now (none when nothing is pending).
  std::vector<RfkillEvent> ReadEvents();
  // Blocks or unblocks switch `index`; false when the write fails.
  bool SetBlocked(uint32_t index, bool block);

 private:
  std::string devicePath_;
  int fd_ = -1;
};

}  // namespace zpk::mrwd
