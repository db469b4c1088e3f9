/*
 * Builds subtree listing and deletion on the leaf-level Registry calls. ListKeyTree first rewrites
 * the caller's path into each component's stored case, matching folded names against EnumSubkeys.
 * AppendTree then recurses depth first, so parents precede children. DeleteKeyTree deletes that
 * list in reverse inside its own transaction, so each child goes before its parent, as DeleteKey
 * requires.
 */
#include "platform/registry_tree.h"

namespace zpk::platform {

namespace {

RegStatus AppendTree(Registry& registry, const std::string& key, std::vector<std::string>* out) {
  out->push_back(key);
  std::vector<std::string> children;
  RegStatus status = registry.EnumSubkeys(key, &children);
  if (status != RegStatus::kOk)
    return status;
  for (const std::string& child : children) {
    status = AppendTree(registry, key + '\\' + child, out);
    if (status != RegStatus::kOk)
      return status == RegStatus::kNotFound ? RegStatus::kFailed : status;
  }
  return RegStatus::kOk;
}

}  // namespace

RegStatus ListKeyTree(Registry& registry, std::string_view key, std::vector<std::string>* out) {
  out->clear();
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(key, &parts))
    return RegStatus::kFailed;
  // Rebuild the path with the stored case of every component, as EnumSubkeys reports it.
  std::string path;
  // The first component keeps the caller's case because there is no parent to enumerate. Each
  // later component takes the stored case of a sibling that folds equal.
  for (std::string_view part : parts) {
    std::string folded = FoldName(part);
    std::string stored(part);
    if (!path.empty()) {
      std::vector<std::string> siblings;
      if (registry.EnumSubkeys(path, &siblings) != RegStatus::kOk)
        return RegStatus::kNotFound;
      for (const std::string& sibling : siblings) {
        if (FoldName(sibling) == folded)
          stored = sibling;
      }
      path += '\\';
    }
    path += stored;
  }
  if (!registry.KeyExists(path))
    return RegStatus::kNotFound;
  RegStatus status = AppendTree(registry, path, out);
  if (status != RegStatus::kOk)
    out->clear();
  return status;
}

RegStatus DeleteKeyTree(Registry& registry, std::string_view key) {
  // Checked before the transaction: a failed step inside would doom an enclosing transaction.
  if (!registry.KeyExists(key))
    return RegStatus::kNotFound;
  RegistryTransaction transaction(registry);
  if (!transaction.began())
    return RegStatus::kFailed;
  std::vector<std::string> keys;
  RegStatus status = ListKeyTree(registry, key, &keys);
  if (status != RegStatus::kOk)
    return status;
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    if (registry.DeleteKey(*it) != RegStatus::kOk)
      return RegStatus::kFailed;
  }
  return transaction.Commit();
}

}  // namespace zpk::platform
