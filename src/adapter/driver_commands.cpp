#include "adapter/driver_commands.h"

#include <cstring>

#include "platform/secret_bytes.h"

namespace zpk::adapter {

namespace {

// SettingsChanged ends with four zero bytes after the record.
constexpr size_t kSettingsChangedTrailerSize = 4;
constexpr size_t SettingsChangedSize(size_t recordSize) {
  return kCommandHeaderSize + sizeof(store::ConfigIndex) + recordSize + kSettingsChangedTrailerSize;
}
static_assert(SettingsChangedSize(sizeof(store::ProfileRecord)) == kSettingsChangedProfileSize);
static_assert(SettingsChangedSize(sizeof(store::GlobalConfig)) == kSettingsChangedGlobalSize);

}  // namespace

bool DriverCommands::AnnounceSettings(store::ConfigIndex index, std::span<const uint8_t> record) {
  // The record carries clear secrets (a profile's keys, the administrator password).
  platform::SecretBytes buffer(SettingsChangedSize(record.size()));
  buffer.Resize(buffer.capacity());
  std::memcpy(buffer.data() + kCommandHeaderSize, &index, sizeof index);
  std::memcpy(buffer.data() + kCommandHeaderSize + sizeof index, record.data(), record.size());
  return SendCommand(Direction::kSet, kCmdSettingsChanged, buffer.data(),
                     static_cast<uint32_t>(buffer.size())) != 0;
}

}  // namespace zpk::adapter
