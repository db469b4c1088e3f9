/*
 * Applies parsed registry-editor operations to a Registry, and gathers a subtree back in the shape
 * the file writer takes. ApplyRegFile runs every operation inside one RegistryTransaction.
 * CollectRegFileKeys lists the subtree with ListKeyTree and reads each key's values with
 * EnumValues.
 */
#include "platform/reg_file_registry.h"

#include "platform/registry_tree.h"

namespace zpk::platform {

namespace {

// kNotFound counts as success, so a file that deletes something already gone does not fail the
// whole apply.
bool Absent(RegStatus status) {
  return status == RegStatus::kOk || status == RegStatus::kNotFound;
}

RegStatus ApplyOne(Registry& registry, const RegFileOp& op) {
  switch (op.kind) {
    case RegFileOp::Kind::kCreateKey:
      return registry.CreateKey(op.key);
    case RegFileOp::Kind::kDeleteKeyTree:
      // DeleteKeyTree checks existence before opening its own transaction, so a missing key costs
      // no failed step that would doom this outer one.
      return Absent(DeleteKeyTree(registry, op.key)) ? RegStatus::kOk : RegStatus::kFailed;
    case RegFileOp::Kind::kSetValue:
      return registry.SetValue(op.key, op.name, op.type, op.data);
    case RegFileOp::Kind::kDeleteValue:
      return Absent(registry.DeleteValue(op.key, op.name)) ? RegStatus::kOk : RegStatus::kFailed;
  }
  return RegStatus::kFailed;
}

}  // namespace

RegStatus ApplyRegFile(Registry& registry, const std::vector<RegFileOp>& ops) {
  RegistryTransaction transaction(registry);
  if (!transaction.began())
    return RegStatus::kFailed;
  for (const RegFileOp& op : ops) {
    if (ApplyOne(registry, op) != RegStatus::kOk)
      return RegStatus::kFailed;
  }
  return transaction.Commit();
}

RegStatus CollectRegFileKeys(Registry& registry, std::string_view key,
                             std::vector<RegFileKey>* keys) {
  keys->clear();
  std::vector<std::string> paths;
  RegStatus status = ListKeyTree(registry, key, &paths);
  if (status != RegStatus::kOk)
    return status;
  for (std::string& path : paths) {
    RegFileKey entry{std::move(path), {}};
    if (registry.EnumValues(entry.path, &entry.values) != RegStatus::kOk) {
      keys->clear();
      return RegStatus::kFailed;
    }
    keys->push_back(std::move(entry));
  }
  return RegStatus::kOk;
}

}  // namespace zpk::platform
