/*
 * Checks a configuration tree read from a registry against the store's invariants and returns one
 * text per problem, or an empty list when the tree is consistent. CheckTree builds a TreeCheck
 * whose Run reads NumConfigs and ActiveConfig, then walks every profile key slot and the
 * GlobalConfig key. It decodes each field through the store's record field tables into a zeroed
 * record. Problems are appended to failures_ instead of stopping the walk, so one run reports all
 * of them. Every stored credential must unscramble to one of the known secrets passed in.
 */
#include "reliability/tree_invariants.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "store/config_store.h"
#include "store/record_fields.h"
#include "store/registry_access.h"
#include "store/value_codes.h"

namespace zpk::reliability {

namespace {

using platform::RegType;
using platform::RegValue;

// A DWORD value must be exactly this many bytes; any other length is reported before decoding is
// tried.
constexpr size_t kDwordSize = 4;
// Credential texts start after the block's lead word.
constexpr size_t kSecretTextOffset = 4;
// The text room left in a secret block after the lead word; a text that fills it with no
// terminating NUL counts as no secret.
constexpr size_t kSecretTextRoom = store::kSecretBlockSize - kSecretTextOffset;
// WPA2 PSK, the pass-phrase kind the harnesses store.
constexpr uint32_t kWepTypeWpa2Psk = 5;
// GlobalConfig values the record writer leaves alone.
constexpr std::string_view kUnwrittenGlobalField = "polledIRQ";

class TreeCheck {
 public:
  TreeCheck(platform::Registry& registry, const KnownSecrets& secrets)
      : registry_(registry), secrets_(secrets) {}

  std::vector<std::string> Run() {
    std::optional<uint32_t> count = ConfigsDword(store::kNumConfigsValue);
    std::optional<uint32_t> active = ConfigsDword(store::kActiveConfigValue);
    if (count && (*count < 1 || *count > static_cast<uint32_t>(store::kMaxProfiles)))
      Fail("NumConfigs " + std::to_string(*count) + " outside 1..20");
    if (count && active && *active > *count)
      Fail("ActiveConfig " + std::to_string(*active) + " beyond NumConfigs " +
           std::to_string(*count));
    // The slot walk is clamped to kMaxProfiles even when NumConfigs is out of range. When
    // NumConfigs cannot be read, the profile keys are skipped, but GlobalConfig is still checked
    // with count 0, which turns off its autoProfile range test.
    if (count)
      CheckProfileKeys(std::min<uint32_t>(*count, store::kMaxProfiles));
    CheckGlobalConfig(count.value_or(0));
    return std::move(failures_);
  }

 private:
  void Fail(const std::string& what) { failures_.push_back(what); }

  std::optional<uint32_t> ConfigsDword(std::string_view name) {
    RegValue value;
    uint32_t number = 0;
    // The type, the size and the decode result are each checked; any failure is reported and
    // yields nullopt, so the range checks in Run that depend on this value are skipped.
    if (registry_.QueryValue(store::kConfigsKey, name, &value) != platform::RegStatus::kOk ||
        value.type != RegType::kDword || value.data.size() != kDwordSize ||
        store::RegistryAccess::DecodeDword(value, &number) != 0) {
      Fail("Configs\\" + std::string(name) + " missing or not a DWORD");
      return std::nullopt;
    }
    return number;
  }

  // The values of `key` by folded name; nullopt (reported) when the key is missing.
  std::optional<std::vector<RegValue>> Values(const std::string& key) {
    std::vector<RegValue> values;
    if (registry_.EnumValues(key, &values) != platform::RegStatus::kOk) {
      Fail(key + " missing");
      return std::nullopt;
    }
    return values;
  }

  const RegValue* Find(const std::vector<RegValue>& values, std::string_view name) {
    auto found = std::find_if(values.begin(), values.end(), [&](const RegValue& v) {
      // Both names are folded before comparing, so a spelling difference that FoldName removes
      // does not make a value look missing.
      return platform::FoldName(v.name) == platform::FoldName(name);
    });
    return found == values.end() ? nullptr : &*found;
  }

  // Decodes one field into `record`, reporting a value that is missing or of the wrong type or
  // size.
  void DecodeField(const std::string& key, const std::vector<RegValue>& values,
                   const store::RecordField& field, void* record) {
    const RegValue* value = Find(values, field.name);
    const std::string where = key + "\\" + std::string(field.name);
    if (!value) {
      Fail(where + " missing");
      return;
    }
    // whole stays false on any mismatch. For a DWORD, number starts at 0, so a rejected value
    // still leaves a defined 0 in the record.
    bool whole = false;
    switch (field.kind) {
      case store::FieldKind::kText:
        whole = value->type == RegType::kSz &&
                store::RegistryAccess::DecodeText(*value, store::TextField(record, field),
                                                  field.width) == 0;
        break;
      case store::FieldKind::kDword: {
        uint32_t number = 0;
        whole = value->type == RegType::kDword && value->data.size() == kDwordSize &&
                store::RegistryAccess::DecodeDword(*value, &number) == 0;
        store::SetNumber(record, field, number);
        break;
      }
      case store::FieldKind::kSecret: {
        // Decoding a secret needs a key for its field name; a name with no key is reported like a
        // wrong type.
        std::optional<uint32_t> key = store::FieldKeyFor(field.name);
        whole = key && value->type == RegType::kBinary &&
                store::RegistryAccess::DecodeSecret(*value, *key,
                                                    store::SecretField(record, field)) == 0;
        break;
      }
    }
    if (!whole)
      Fail(where + " has the wrong type or size");
  }

  void CheckSecretText(const std::string& where, const uint8_t* block) {
    const char* text = reinterpret_cast<const char*>(block + kSecretTextOffset);
    size_t length = strnlen(text, kSecretTextRoom);
    // A text running all kSecretTextRoom bytes with no NUL fails, and so does any text that
    // matches none of the known secrets exactly.
    if (length == kSecretTextRoom || !secrets_.count(std::string(text, length)))
      Fail(where + " unscrambles to no secret that was stored");
  }

  void CheckProfileKeys(uint32_t count) {
    std::set<std::string> names;
    // Every slot up to kMaxProfiles is visited, not just the counted ones, so stray keys are found
    // too. With NumConfigs 3, slots with index up to 3 must exist and every higher slot must be
    // absent.
    for (store::ConfigIndex index = store::kFirstProfileIndex; index <= store::kMaxProfiles;
         ++index) {
      const std::string key = *store::ConfigKeyPath(index);
      const bool counted = static_cast<uint32_t>(index) <= count;
      if (registry_.KeyExists(key) != counted) {
        Fail(key + (counted ? " missing although counted" : " present beyond NumConfigs"));
        // A key present or absent in the wrong way is not inspected any further.
        continue;
      }
      if (counted)
        CheckProfile(key, &names);
    }
  }

  void CheckProfile(const std::string& key, std::set<std::string>* names) {
    std::optional<std::vector<RegValue>> values = Values(key);
    if (!values)
      return;
    store::ProfileRecord record{};
    for (const store::RecordField& field : store::kProfileFields)
      DecodeField(key, *values, field, &record);
    // strnlen keeps the name inside its buffer even if the stored text is unterminated.
    std::string name(record.ConfigName, strnlen(record.ConfigName, sizeof record.ConfigName));
    if (!names->insert(name).second)
      Fail(key + "\\ConfigName \"" + name + "\" is not unique");
    // An empty or all-space name is rejected alongside ValidateProfile's own verdict.
    bool blank = name.find_first_not_of(' ') == std::string::npos;
    if (blank || !store::ConfigStore::ValidateProfile(&record))
      Fail(key + " (\"" + name + "\") is not a valid profile");
    // EAP profiles must carry known secrets in Save1 and Save2, and WPA2 PSK ones in Save3; other
    // kinds have no secret checked.
    if (store::IsEapClass(record.WEPType)) {
      CheckSecretText(key + "\\Save1", record.Save1);
      CheckSecretText(key + "\\Save2", record.Save2);
    } else if (record.WEPType == kWepTypeWpa2Psk) {
      CheckSecretText(key + "\\Save3", record.Save3);
    }
  }

  void CheckGlobalConfig(uint32_t count) {
    const std::string key = *store::ConfigKeyPath(store::kGlobalIndex);
    std::optional<std::vector<RegValue>> values = Values(key);
    if (!values)
      return;
    store::GlobalConfig record{};
    for (const store::GlobalNumericField& numeric : store::kGlobalNumericFields) {
      // polledIRQ is skipped, so its absence is not reported.
      if (numeric.field.name != kUnwrittenGlobalField)
        DecodeField(key, *values, numeric.field, &record);
    }
    DecodeField(key, *values, store::kCertPathField, &record);
    DecodeField(key, *values, store::kAdminPwdField, &record);
    // With count 3, bits 0 to 3 are allowed; shifting right by 4 leaves a nonzero result only if a
    // higher bit is set. The widening to 64 bits keeps the shift defined up to count 20.
    if (count > 0 && count <= static_cast<uint32_t>(store::kMaxProfiles) &&
        (uint64_t{record.autoProfile} >> (count + 1)) != 0)  // bit 0 enables, bit i: profile i
      Fail(key + "\\autoProfile " + std::to_string(record.autoProfile) + " selects beyond " +
           std::to_string(count) + " profiles");
    CheckSecretText(key + "\\adminPWD", record.adminPWD);
  }

  platform::Registry& registry_;
  const KnownSecrets& secrets_;
  std::vector<std::string> failures_;
};

}  // namespace

// A fresh TreeCheck is built for each call, so failures never carry over between checks.
std::vector<std::string> CheckTree(platform::Registry& registry, const KnownSecrets& secrets) {
  return TreeCheck(registry, secrets).Run();
}

}  // namespace zpk::reliability
