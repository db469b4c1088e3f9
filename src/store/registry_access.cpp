/*
 * Implements the value primitives by turning each record index into a key path from a table built
 * on first use, then moving values through platform::Registry. Numbers travel as 4 little-endian
 * bytes, 8-bit text as UTF-16 units with a two-byte terminator, and secrets as 128 scrambled
 * bytes. Each read fetches the raw value and passes it to a static decoder, which the header also
 * offers to callers that fetched values themselves. Every call maps a non-kOk status or a decoding
 * failure to 1; no state besides the registry reference is kept.
 */
#include "store/registry_access.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "platform/secret_bytes.h"
#include "store/format_constants.h"
#include "store/secret_scrambler.h"

namespace zpk::store {

using platform::RegStatus;
using platform::RegType;
using platform::RegValue;

namespace {

// The key paths of every record, formatted once: the record primitives run in loops over the
// profiles.
struct KeyPaths {
  // Every path hangs off kConfigsKey, and each profile gets a two-digit name: index 7 yields
  // ...\\Configs\\Config07 and index 20 yields Config20.
  KeyPaths() {
    std::string configs(kConfigsKey);
    thirdParty = configs + "\\ThirdPartyConfig";
    global = configs + "\\GlobalConfig";
    defaults = configs + "\\DefaultConfigSettings";
    for (ConfigIndex index = kFirstProfileIndex; index <= kMaxProfiles; ++index) {
      char name[16];
      std::snprintf(name, sizeof name, "\\Config%02d", index);
      profiles[static_cast<size_t>(index)] = configs + name;
    }
  }
  std::string thirdParty;
  std::string global;
  std::string defaults;
  std::array<std::string, kMaxProfiles + 1> profiles;  // by index; 0 unused
};

}  // namespace

std::string_view ConfigKeyPathView(ConfigIndex index) {
  // A function-local static, so the table is built on the first call and, by the language's rules
  // for such statics, only once even when threads race; the returned views point into it and stay
  // valid for the life of the program.
  static const KeyPaths paths;
  // 0, -1 and 100 are tested before the profile range because none of them lies in 1..20. Any
  // other index outside the range gets an empty view, which every caller below treats as failure.
  if (index == kThirdPartyIndex)
    return paths.thirdParty;
  if (index == kGlobalIndex)
    return paths.global;
  if (index == kDefaultSettingsIndex)
    return paths.defaults;
  if (!IsProfileIndex(index))
    return {};
  return paths.profiles[static_cast<size_t>(index)];
}

std::optional<std::string> ConfigKeyPath(ConfigIndex index) {
  std::string_view path = ConfigKeyPathView(index);
  // An empty view is the only failure signal, so it becomes nullopt rather than an empty string.
  if (path.empty())
    return std::nullopt;
  return std::string(path);
}

std::optional<uint32_t> FieldKeyFor(std::string_view secretName) {
  static constexpr std::pair<std::string_view, uint32_t> kKeys[] = {
      {"Save1", kFieldKeySave1}, {"Save2", kFieldKeySave2},       {"Save3", kFieldKeySave3},
      {"Save4", kFieldKeySave4}, {"adminPWD", kFieldKeyAdminPwd},
  };
  // Both the argument and each table name pass through platform::FoldName before comparing, so the
  // match follows FoldName's folding rather than exact bytes.
  std::string folded = platform::FoldName(secretName);
  for (const auto& [name, key] : kKeys) {
    if (platform::FoldName(name) == folded)
      return key;
  }
  return std::nullopt;
}

int RegistryAccess::DecodeDword(const RegValue& stored, uint32_t* value) {
  // Registry bytes are little-endian, so the loop walks from the last byte down, shifting each one
  // in: {0x11, 0x04, 0x03} gives 0x00030411. Fewer than 4 bytes, including none, succeed with the
  // high bytes zero.
  if (stored.data.size() > 4)
    return 1;
  uint32_t result = 0;
  for (size_t i = stored.data.size(); i-- > 0;)
    result = (result << 8) | stored.data[i];
  *value = result;
  return 0;
}

int RegistryAccess::DecodeText(const RegValue& stored, char* dest, size_t width) {
  // A zero width leaves no room even for the terminator, and an oversized value is treated as
  // absent.
  if (width == 0 || stored.data.size() > kMaxTextValueBytes)
    return 1;
  size_t length = 0;
  // Each byte pair is one little-endian UTF-16 unit. The loop stops at a zero unit, at a lone
  // trailing byte, or when only the terminator's slot is left: with width 3 and stored "ABC", dest
  // becomes "AB".
  for (size_t i = 0; i + 1 < stored.data.size() && length + 1 < width; i += 2) {
    uint16_t unit = static_cast<uint16_t>(stored.data[i] | (stored.data[i + 1] << 8));
    if (unit == 0)
      break;
    // Only the low 8 bits survive, which undoes the sign-extending widening in WriteTextValue:
    // unit 0xFFE9 comes back as byte 0xE9.
    dest[length++] = static_cast<char>(unit & 0xFF);
  }
  dest[length] = '\0';
  return 0;
}

int RegistryAccess::DecodeSecret(const RegValue& stored, uint32_t fieldKey, uint8_t* dest) {
  // A block of any other length is refused before anything is copied, so dest stays untouched.
  if (stored.data.size() != kSecretBlockSize)
    return 1;
  // The clear bytes exist only in this local copy, which is wiped once dest holds them.
  std::array<uint8_t, kSecretBlockSize> clear;
  std::memcpy(clear.data(), stored.data.data(), kSecretBlockSize);
  SecretScrambler::Unscramble(clear, fieldKey);
  std::memcpy(dest, clear.data(), kSecretBlockSize);
  platform::WipeMemory(clear.data(), clear.size());
  return 0;
}

int RegistryAccess::ReadDwordValue(std::string_view key, std::string_view name, uint32_t* value) {
  RegValue stored;
  if (registry_.QueryValue(key, name, &stored) != RegStatus::kOk)
    return 1;
  return DecodeDword(stored, value);
}

int RegistryAccess::WriteDwordValue(std::string_view key, std::string_view name, uint32_t value) {
  // The bytes are stored low first, the order DecodeDword reads back.
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  return registry_.SetValue(key, name, RegType::kDword, bytes) == RegStatus::kOk ? 0 : 1;
}

int RegistryAccess::ReadTextValue(std::string_view key, std::string_view name, char* dest,
                                  size_t width) {
  RegValue stored;
  if (registry_.QueryValue(key, name, &stored) != RegStatus::kOk)
    return 1;
  return DecodeText(stored, dest, width);
}

int RegistryAccess::WriteTextValue(std::string_view key, std::string_view name, const char* text) {
  // A null text goes through with length 0 and stores only the terminator.
  return WriteTextValue(key, name, text, text ? std::strlen(text) : 0);
}

int RegistryAccess::WriteTextValue(std::string_view key, std::string_view name, const char* text,
                                   size_t maxLength) {
  // strnlen bounds the scan, so text need not be terminated within maxLength bytes; a longer text
  // is cut to maxLength characters.
  size_t length = text ? strnlen(text, maxLength) : 0;
  std::vector<uint8_t> data;
  data.reserve(2 * length + 2);
  for (size_t i = 0; i < length; ++i) {
    // Sign extension, as the 8-bit to UTF-16 widening of the original program does.
    uint16_t unit = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(text[i])));
    // Each unit is stored low byte first, and two zero bytes end the value, so "Hi" becomes 48 00
    // 69 00 00 00.
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return registry_.SetValue(key, name, RegType::kSz, data) == RegStatus::kOk ? 0 : 1;
}

int RegistryAccess::ReadSecretValue(ConfigIndex index, std::string_view name, uint32_t fieldKey,
                                    uint8_t* dest) {
  // Secrets are addressed by record index, so an index that names no record fails like a missing
  // value.
  std::string_view key = ConfigKeyPathView(index);
  RegValue stored;
  if (key.empty() || registry_.QueryValue(key, name, &stored) != RegStatus::kOk)
    return 1;
  return DecodeSecret(stored, fieldKey, dest);
}

int RegistryAccess::WriteSecretValue(ConfigIndex index, std::string_view name,
                                     const uint8_t* source, uint32_t fieldKey) {
  std::string_view key = ConfigKeyPathView(index);
  if (key.empty())
    return 1;
  std::array<uint8_t, kSecretBlockSize> scrambled;
  // Scrambling works on a copy, so the caller's clear block in source is left as it was.
  std::memcpy(scrambled.data(), source, kSecretBlockSize);
  SecretScrambler::Scramble(scrambled, fieldKey);
  return registry_.SetValue(key, name, RegType::kBinary, scrambled) == RegStatus::kOk ? 0 : 1;
}

int RegistryAccess::ReadRecordDword(ConfigIndex index, std::string_view name, uint32_t* value) {
  // The four Record helpers differ from the key-based primitives only in resolving the index
  // first; an index that names no record returns 1.
  std::string_view key = ConfigKeyPathView(index);
  return key.empty() ? 1 : ReadDwordValue(key, name, value);
}

int RegistryAccess::WriteRecordDword(ConfigIndex index, std::string_view name, uint32_t value) {
  std::string_view key = ConfigKeyPathView(index);
  return key.empty() ? 1 : WriteDwordValue(key, name, value);
}

int RegistryAccess::ReadRecordText(ConfigIndex index, std::string_view name, char* dest,
                                   size_t width) {
  std::string_view key = ConfigKeyPathView(index);
  return key.empty() ? 1 : ReadTextValue(key, name, dest, width);
}

int RegistryAccess::WriteRecordText(ConfigIndex index, std::string_view name, const char* text,
                                    size_t maxLength) {
  std::string_view key = ConfigKeyPathView(index);
  return key.empty() ? 1 : WriteTextValue(key, name, text, maxLength);
}

int RegistryAccess::CreateConfigKey(std::string_view key) {
  return registry_.CreateKey(key) == RegStatus::kOk ? 0 : 1;
}

int RegistryAccess::DeleteConfigKey(std::string_view key) {
  return registry_.DeleteKey(key) == RegStatus::kOk ? 0 : 1;
}

int RegistryAccess::FlushConfigs() {
  // kConfigsKey is the parent of every record path built above.
  return registry_.Flush(kConfigsKey) == RegStatus::kOk ? 0 : 1;
}

}  // namespace zpk::store
