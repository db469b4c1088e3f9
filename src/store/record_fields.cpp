/*
 * Proves at compile time that the field tables account for every byte of the records, and finds
 * table entries by name, ignoring case.
 */
#include "store/record_fields.h"

#include "platform/registry.h"

namespace zpk::store {

namespace {

// The tables must describe every byte of the records, so that nothing is lost on a round trip.
constexpr bool GlobalTableCoversRecord() {
  // certPath, adminPWD and reserved are outside the numeric table, so they are added separately. A
  // field missing from kGlobalNumericFields makes the sum fall short and stops the build.
  size_t bytes = kCertPathField.width + kAdminPwdField.width + sizeof(GlobalConfig::reserved);
  for (const auto& entry : kGlobalNumericFields)
    bytes += entry.field.width;
  return bytes == sizeof(GlobalConfig);
}
static_assert(GlobalTableCoversRecord());

constexpr bool ProfileTableCoversRecord() {
  size_t bytes = 0;
  for (const auto& field : kProfileFields)
    bytes += field.width;
  return bytes == sizeof(ProfileRecord);
}
static_assert(ProfileTableCoversRecord());

template <typename Table, typename Project>
auto FindByName(const Table& table, std::string_view name, Project project) -> decltype(&table[0]) {
  // The query is folded once and each entry's name on each comparison. The first match in table
  // order is returned, and the whole table is walked when none matches.
  std::string folded = platform::FoldName(name);
  for (const auto& entry : table) {
    if (platform::FoldName(project(entry).name) == folded)
      return &entry;
  }
  return nullptr;
}

}  // namespace

const RecordField* FindProfileField(std::string_view name) {
  return FindByName(kProfileFields, name, [](const RecordField& f) { return f; });
}

const RecordField* FindThirdPartyField(std::string_view name) {
  return FindByName(kThirdPartyFields, name, [](const RecordField& f) { return f; });
}

const GlobalNumericField* FindGlobalNumericField(std::string_view name) {
  return FindByName(kGlobalNumericFields, name,
                    [](const GlobalNumericField& f) { return f.field; });
}

}  // namespace zpk::store
