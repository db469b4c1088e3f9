#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry.h"
#include "store/records.h"

namespace zpk::store {

// The adapter's configuration tree below HKEY_LOCAL_MACHINE.
inline constexpr std::string_view kParmsKey =
    "SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms";
inline constexpr std::string_view kConfigsKey =
    "SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs";
inline constexpr std::string_view kSupplicantKey = "SOFTWARE\\MRW\\Supplicant";

// Value names of the Parms and Configs keys.
inline constexpr std::string_view kInstallKeyValue = "InstallKey";
inline constexpr std::string_view kInstallDirValue = "InstallDir";
inline constexpr std::string_view kDriverVersionValue = "DriverVersion";
inline constexpr std::string_view kActiveConfigValue = "ActiveConfig";
inline constexpr std::string_view kNumConfigsValue = "NumConfigs";
inline constexpr std::string_view kPowerCycledValue = "PowerCycled";
inline constexpr std::string_view kImportActiveConfigValue = "ImportActiveConfig";

// Registry text is read up to this many bytes (240 UTF-16 units with the terminator); a longer
// value counts as missing.
inline constexpr size_t kMaxTextValueBytes = 480;

// The key path of a record, or nullopt for an index that names none (0, 1..20, -1, 100 do).
std::optional<std::string> ConfigKeyPath(ConfigIndex index);
// The same without a copy; empty for an index that names no record.
std::string_view ConfigKeyPathView(ConfigIndex index);

// The scrambling key of a secret value name (Save1..Save4, adminPWD); nullopt for other names.
std::optional<uint32_t> FieldKeyFor(std::string_view secretName);

// The value primitives of the configuration store. Every primitive returns 0 on success and 1 on
// any failure, and leaves its destination untouched on failure. Keys are opened per call; no
// state is kept, so any thread may call them.
class RegistryAccess {
 public:
  explicit RegistryAccess(platform::Registry& registry) : registry_(registry) {}

  platform::Registry& registry() { return registry_; }

  // This platform has no separate 64-bit registry view.
  static bool Is64BitSystem() { return false; }

  // Fails when the key or value is missing or the value holds more than 4 bytes; the type is not
  // checked, and a shorter value is zero-extended.
  int ReadDwordValue(std::string_view key, std::string_view name, uint32_t* value);
  int WriteDwordValue(std::string_view key, std::string_view name, uint32_t value);
  // Reads registry text into an 8-bit field of `width` bytes (terminator included), keeping the
  // low 8 bits of each unit and cutting to width - 1.
  int ReadTextValue(std::string_view key, std::string_view name, char* dest, size_t width);
  // Stores 8-bit text widened by sign extension; a null text stores the empty text.
  int WriteTextValue(std::string_view key, std::string_view name, const char* text);
  int WriteTextValue(std::string_view key, std::string_view name, const char* text,
                     size_t maxLength);
  // Succeeds only for a stored value of exactly 128 bytes, which is unscrambled into dest.
  int ReadSecretValue(ConfigIndex index, std::string_view name, uint32_t fieldKey, uint8_t* dest);
  int WriteSecretValue(ConfigIndex index, std::string_view name, const uint8_t* source,
                       uint32_t fieldKey);

  int ReadRecordDword(ConfigIndex index, std::string_view name, uint32_t* value);
  int WriteRecordDword(ConfigIndex index, std::string_view name, uint32_t value);
  int ReadRecordText(ConfigIndex index, std::string_view name, char* dest, size_t width);
  int WriteRecordText(ConfigIndex index, std::string_view name, const char* text, size_t maxLength);

  // The decoding half of the read primitives, for callers that fetched the key's values at once.
  // Same results and limits as the primitives.
  static int DecodeDword(const platform::RegValue& stored, uint32_t* value);
  static int DecodeText(const platform::RegValue& stored, char* dest, size_t width);
  static int DecodeSecret(const platform::RegValue& stored, uint32_t fieldKey, uint8_t* dest);

  // Creates the key (and missing parents) if needed.
  int CreateConfigKey(std::string_view key);
  // Deletes one key that has no subkeys.
  int DeleteConfigKey(std::string_view key);
  // Forces the Configs key to stable storage; 1 when the key is missing or the flush fails.
  int FlushConfigs();

 private:
  platform::Registry& registry_;
};

}  // namespace zpk::store
