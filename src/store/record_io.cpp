#include "store/record_io.h"

#include <strings.h>

#include <optional>
#include <span>
#include <vector>

#include "store/record_fields.h"

namespace zpk::store {

using platform::RegStatus;

namespace {

// The values of a record's key, fetched with one query; nullopt when the key is missing.
std::optional<std::vector<platform::RegValue>> KeyValues(RegistryAccess& access,
                                                         ConfigIndex index) {
  std::optional<std::string> key = ConfigKeyPath(index);
  std::vector<platform::RegValue> values;
  if (!key || access.registry().EnumValues(*key, &values) != RegStatus::kOk)
    return std::nullopt;
  return values;
}

const platform::RegValue* FindValue(const std::vector<platform::RegValue>& values,
                                    std::string_view name) {
  for (const platform::RegValue& value : values) {
    if (value.name.size() == name.size() &&
        strncasecmp(value.name.data(), name.data(), name.size()) == 0) {
      return &value;
    }
  }
  return nullptr;
}

// Decodes the field's value, if stored, over the record; a value that does not decode leaves the
// field alone, as the read primitives do.
void ReadField(const std::vector<platform::RegValue>& values, const RecordField& field,
               void* record) {
  const platform::RegValue* stored = FindValue(values, field.name);
  if (stored == nullptr)
    return;
  switch (field.kind) {
    case FieldKind::kText:
      RegistryAccess::DecodeText(*stored, TextField(record, field), field.width);
      break;
    case FieldKind::kDword: {
      uint32_t value;
      if (RegistryAccess::DecodeDword(*stored, &value) == 0)
        SetNumber(record, field, value);
      break;
    }
    case FieldKind::kSecret:
      RegistryAccess::DecodeSecret(*stored, *FieldKeyFor(field.name), SecretField(record, field));
      break;
  }
}

// Returns 0 or 1 as the primitives do.
int WriteField(RegistryAccess& access, ConfigIndex index, const RecordField& field,
               const void* record) {
  switch (field.kind) {
    case FieldKind::kText:
      return access.WriteRecordText(index, field.name, TextField(record, field), field.width - 1);
    case FieldKind::kDword:
      return access.WriteRecordDword(index, field.name, GetNumber(record, field));
    case FieldKind::kSecret:
      return access.WriteSecretValue(index, field.name, SecretField(record, field),
                                     *FieldKeyFor(field.name));
  }
  return 1;
}

// Deletes every value of the key, so that nothing the program does not write survives.
bool ClearValues(platform::Registry& registry, const std::string& key) {
  std::vector<platform::RegValue> values;
  if (registry.EnumValues(key, &values) != RegStatus::kOk)
    return false;
  for (const auto& value : values) {
    if (registry.DeleteValue(key, value.name) != RegStatus::kOk)
      return false;
  }
  return true;
}

// Set by others (the installer, the driver's tools); the program reads it but never writes it.
constexpr std::string_view kReadOnlyGlobalField = "polledIRQ";

int Commit(platform::RegistryTransaction& transaction, bool allWritten) {
  if (!allWritten)
    return 1;  // the transaction's destructor rolls back
  return transaction.Commit() == RegStatus::kOk ? 0 : 1;
}

}  // namespace

int ReadProfileValues(RegistryAccess& access, ConfigIndex index, ProfileRecord* record) {
  if (!(IsProfileIndex(index) || index == kDefaultSettingsIndex))
    return 1;
  auto values = KeyValues(access, index);
  if (!values)
    return 1;
  for (const RecordField& field : kProfileFields)
    ReadField(*values, field, record);
  return 0;
}

int WriteProfileValues(RegistryAccess& access, ConfigIndex index, const ProfileRecord& record) {
  if (!(IsProfileIndex(index) || index == kDefaultSettingsIndex))
    return 1;
  std::string key = *ConfigKeyPath(index);
  platform::Registry& registry = access.registry();
  platform::RegistryTransaction transaction(registry);
  if (!transaction.began())
    return 1;
  // A key that gained subkeys cannot be deleted; clearing its values gives the same record.
  registry.DeleteKey(key);
  if (access.CreateConfigKey(key) != 0 || !ClearValues(registry, key))
    return 1;
  bool allWritten = true;
  for (const RecordField& field : kProfileFields) {
    allWritten &= WriteField(access, index, field, &record) == 0;
  }
  return Commit(transaction, allWritten);
}

int ReadGlobalValues(RegistryAccess& access, GlobalConfig* record) {
  auto values = KeyValues(access, kGlobalIndex);
  if (!values)
    return 1;
  for (const GlobalNumericField& entry : kGlobalNumericFields)
    ReadField(*values, entry.field, record);
  ReadField(*values, kCertPathField, record);
  ReadField(*values, kAdminPwdField, record);
  return 0;
}

int WriteGlobalValues(RegistryAccess& access, const GlobalConfig& record) {
  platform::RegistryTransaction transaction(access.registry());
  if (!transaction.began() || access.CreateConfigKey(*ConfigKeyPath(kGlobalIndex)) != 0)
    return 1;
  bool allWritten = true;
  for (const GlobalNumericField& entry : kGlobalNumericFields) {
    if (entry.field.name != kReadOnlyGlobalField)
      allWritten &= WriteField(access, kGlobalIndex, entry.field, &record) == 0;
  }
  allWritten &= WriteField(access, kGlobalIndex, kCertPathField, &record) == 0;
  allWritten &= WriteField(access, kGlobalIndex, kAdminPwdField, &record) == 0;
  return Commit(transaction, allWritten);
}

int ReadThirdPartyValues(RegistryAccess& access, ThirdPartyConfig* record) {
  auto values = KeyValues(access, kThirdPartyIndex);
  if (!values)
    return 1;
  for (const RecordField& field : kThirdPartyFields)
    ReadField(*values, field, record);
  return 0;
}

int WriteThirdPartyValues(RegistryAccess& access, const ThirdPartyConfig& record) {
  platform::RegistryTransaction transaction(access.registry());
  if (!transaction.began() || access.CreateConfigKey(*ConfigKeyPath(kThirdPartyIndex)) != 0) {
    return 1;
  }
  bool allWritten = true;
  for (const RecordField& field : kThirdPartyFields) {
    allWritten &= WriteField(access, kThirdPartyIndex, field, &record) == 0;
  }
  return Commit(transaction, allWritten);
}

}  // namespace zpk::store
