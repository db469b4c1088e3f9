#include "store/record_io.h"

#include <span>

#include "store/record_fields.h"

namespace zpk::store {

using platform::RegStatus;

namespace {

bool KeyExists(RegistryAccess& access, ConfigIndex index) {
  std::optional<std::string> key = ConfigKeyPath(index);
  return key && access.registry().KeyExists(*key);
}

void ReadField(RegistryAccess& access, ConfigIndex index, const RecordField& field, void* record) {
  switch (field.kind) {
    case FieldKind::kText:
      access.ReadRecordText(index, field.name, TextField(record, field), field.width);
      break;
    case FieldKind::kDword: {
      uint32_t value;
      if (access.ReadRecordDword(index, field.name, &value) == 0)
        SetNumber(record, field, value);
      break;
    }
    case FieldKind::kSecret:
      access.ReadSecretValue(index, field.name, *FieldKeyFor(field.name),
                             SecretField(record, field));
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
  if (!(IsProfileIndex(index) || index == kDefaultSettingsIndex) || !KeyExists(access, index)) {
    return 1;
  }
  for (const RecordField& field : kProfileFields)
    ReadField(access, index, field, record);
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
  if (!KeyExists(access, kGlobalIndex))
    return 1;
  for (const GlobalNumericField& entry : kGlobalNumericFields) {
    ReadField(access, kGlobalIndex, entry.field, record);
  }
  ReadField(access, kGlobalIndex, kCertPathField, record);
  ReadField(access, kGlobalIndex, kAdminPwdField, record);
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
  if (!KeyExists(access, kThirdPartyIndex))
    return 1;
  for (const RecordField& field : kThirdPartyFields) {
    ReadField(access, kThirdPartyIndex, field, record);
  }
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
