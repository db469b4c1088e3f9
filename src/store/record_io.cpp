#include "store/record_io.h"

#include <strings.h>

#include <algorithm>
#include <span>
#include <vector>

#include "store/record_fields.h"

namespace zpk::store {

using platform::RegStatus;

namespace {

// The values of a record's key, fetched with one query; null when the key is missing. The
// vector is the calling thread's own and is refilled by the next call, so its storage is reused.
const std::vector<platform::RegValue>* KeyValues(RegistryAccess& access, ConfigIndex index) {
  thread_local std::vector<platform::RegValue> values;
  std::string_view key = ConfigKeyPathView(index);
  if (key.empty() || access.registry().EnumValues(key, &values) != RegStatus::kOk)
    return nullptr;
  return &values;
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

// Deletes every value of a profile key but those the record writes (stored under the field's
// own spelling), so that nothing else survives. The record's values are then overwritten in
// place, which leaves the key as deleting and creating it again would.
bool RemoveOtherProfileValues(RegistryAccess& access, ConfigIndex index) {
  const std::vector<platform::RegValue>* values = KeyValues(access, index);
  if (values == nullptr)
    return false;
  for (const platform::RegValue& value : *values) {
    bool written = std::any_of(kProfileFields.begin(), kProfileFields.end(),
                               [&](const RecordField& field) { return field.name == value.name; });
    if (!written &&
        access.registry().DeleteValue(ConfigKeyPathView(index), value.name) != RegStatus::kOk) {
      return false;
    }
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
  platform::RegistryTransaction transaction(access.registry());
  if (!transaction.began() || access.CreateConfigKey(ConfigKeyPathView(index)) != 0 ||
      !RemoveOtherProfileValues(access, index)) {
    return 1;
  }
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
  if (!transaction.began() || access.CreateConfigKey(ConfigKeyPathView(kGlobalIndex)) != 0)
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
  if (!transaction.began() || access.CreateConfigKey(ConfigKeyPathView(kThirdPartyIndex)) != 0) {
    return 1;
  }
  bool allWritten = true;
  for (const RecordField& field : kThirdPartyFields) {
    allWritten &= WriteField(access, kThirdPartyIndex, field, &record) == 0;
  }
  return Commit(transaction, allWritten);
}

}  // namespace zpk::store
