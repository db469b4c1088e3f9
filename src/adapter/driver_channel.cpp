/*
 * Carries each driver command either to a bridge or to the driver's control device, choosing by a
 * service level that starts at 1 and is raised by a probe of the driver's NDIS version. The probe
 * is due at construction and again after any failed device open. GetServiceLevel runs a due probe
 * before it answers, so SendCommand and SignalAutoProfileEvent both see the level that probe
 * found.
 */
#include "adapter/driver_channel.h"

#include <array>

namespace zpk::adapter {

namespace {

constexpr uint32_t kOsMajorWithService = 6;
constexpr uint8_t kNdisMajorWithService = 6;
constexpr size_t kNdisMinorOffset = 8;
constexpr size_t kNdisMajorOffset = 9;
constexpr int kFirstBridgeLevel = 2;

uint32_t ControlCodeOf(Direction direction) {
  switch (direction) {
    case Direction::kQuery:
      return kControlCodeQuery;
    case Direction::kSet:
      return kControlCodeSet;
  }
  return kControlCodeQuery;
}

}  // namespace

int ServiceLevelForNdis(uint8_t major, uint8_t minor) {
  if (major != kNdisMajorWithService)
    return 0;
  switch (minor) {
    case 40:
      return 6;
    case 30:
      return 5;
    case 20:
      return 4;
    case 10:
      return 3;
    default:
      return 2;
  }
}

DriverChannel::DriverChannel(platform::DeviceIo& devices, platform::NamedEvents& events,
                             CommandBridge& bridge, OsVersionQuery osVersion)
    : devices_(devices), events_(events), bridge_(bridge), osVersion_(std::move(osVersion)) {}

uint32_t DriverChannel::SendCommand(Direction direction, uint32_t code, uint8_t* buffer,
                                    uint32_t size) {
  if (GetServiceLevel() >= kFirstBridgeLevel) {
    uint32_t bridged = bridge_.Offer(direction, code, buffer, size);
    // A 0 from the bridge means it declined, and the command then goes to the device.
    if (bridged != 0)
      return bridged;
  }
  return SendToDevice(direction, code, buffer, size);
}

uint32_t DriverChannel::SendToDevice(Direction direction, uint32_t code, uint8_t* buffer,
                                     uint32_t size) {
  std::unique_ptr<platform::DeviceHandle> device = devices_.Open(kDeviceName);
  // The open is tried before the buffer is checked, so a failed open marks a new probe due
  // whatever the arguments.
  if (!device) {
    probeDue_.store(true);
    return 0;
  }
  if (buffer == nullptr || size < kMinCommandSize)
    return 0;
  for (size_t i = 0; i < sizeof(code); ++i)
    buffer[i] = static_cast<uint8_t>(code >> (8 * i));
  uint32_t returned = 0;
  if (!device->Control(ControlCodeOf(direction), buffer, size, &returned))
    return 0;
  // A successful control with no reply bytes still returns 1, since 0 means failure.
  return returned == 0 ? 1 : returned;
}

int DriverChannel::GetServiceLevel() {
  if (probeDue_.load() || probing_.load()) {
    std::lock_guard lock(probeLock_);
    probing_.store(true);
    if (probeDue_.exchange(false))
      RunProbe();
    probing_.store(false);
  }
  return level_.load();
}

void DriverChannel::RunProbe() {
  platform::OsVersion os;
  if (!osVersion_ || !osVersion_(&os) || os.major != kOsMajorWithService)
    return;
  std::array<uint8_t, kDriverVersionSize> reply{};
  if (SendToDevice(Direction::kQuery, kOidGenDriverVersion, reply.data(), kDriverVersionSize) == 0)
    return;
  // Byte 9 holds the major version and byte 8 the minor; a result of 0 keeps the current level.
  int level = ServiceLevelForNdis(reply[kNdisMajorOffset], reply[kNdisMinorOffset]);
  if (level != 0)
    level_.store(level);
}

bool DriverChannel::SignalAutoProfileEvent() {
  if (GetServiceLevel() < kFirstBridgeLevel)
    return false;
  std::unique_ptr<platform::EventHandle> event = events_.OpenForModify(kAutoProfileEventName);
  return event && event->Set();
}

}  // namespace zpk::adapter
