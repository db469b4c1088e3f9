/*
 * Keeps a registry tree in an ordered map keyed by folded path, each key holding its stored-case
 * path and its values keyed by folded name. Every public call locks one recursive mutex.
 * BeginTransaction leaves that mutex locked and snapshots the tree; the outermost commit or
 * rollback restores the snapshot if any rollback happened inside, and each of them then releases
 * the lock. Writes pass through WriteAllowed, which lets tests make all writes fail or make one
 * write fail after a count.
 */
#include "platform/memory_registry.h"

namespace zpk::platform {

namespace {

// Folded path of a key and of its parent, or false for an invalid path.
bool FoldPath(std::string_view key, std::string* folded) {
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(key, &parts))
    return false;
  *folded = FoldName(key);
  return true;
}

// Matches any descendant, not only direct children. With parent "a", both "a\b" and "a\b\c"
// qualify, while "ab" does not and neither does "a\", which has no name after the separator.
bool IsBelow(const std::string& child, const std::string& parent) {
  return child.size() > parent.size() + 1 && child.compare(0, parent.size(), parent) == 0 &&
         child[parent.size()] == '\\';
}

}  // namespace

// Called with the mutex held, and writesFail_ takes precedence. failAfter_ counts successful
// writes down, fails once on reaching 0 and then resets to -1 so later writes pass. For example,
// after FailWriteAfter(2) two writes pass, the third fails and the fourth passes.
bool MemoryRegistry::WriteAllowed() {
  if (writesFail_)
    return false;
  if (failAfter_ == 0) {
    failAfter_ = -1;
    return false;
  }
  if (failAfter_ > 0)
    --failAfter_;
  return true;
}

void MemoryRegistry::SetWritesFail(bool fail) {
  std::lock_guard lock(mutex_);
  writesFail_ = fail;
}

void MemoryRegistry::FailWriteAfter(int count) {
  std::lock_guard lock(mutex_);
  failAfter_ = count;
}

bool MemoryRegistry::KeyExists(std::string_view key) {
  std::lock_guard lock(mutex_);
  std::string folded;
  return FoldPath(key, &folded) && keys_.count(folded) != 0;
}

RegStatus MemoryRegistry::CreateKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(key, &parts))
    return RegStatus::kFailed;
  // An existing key succeeds without counting as a write, so it does not use up a FailWriteAfter
  // count.
  if (keys_.count(FoldName(key)) != 0)
    return RegStatus::kOk;
  if (!WriteAllowed())
    return RegStatus::kFailed;
  std::string path;
  // Also creates each missing ancestor. try_emplace leaves existing entries, and the spelling
  // stored for them, as they were.
  for (std::string_view part : parts) {
    if (!path.empty())
      path += '\\';
    path += part;
    keys_.try_emplace(FoldName(path), Key{path, {}});
  }
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  std::string folded;
  if (!FoldPath(key, &folded))
    return RegStatus::kFailed;
  auto it = keys_.find(folded);
  if (it == keys_.end())
    return RegStatus::kNotFound;
  auto next = std::next(it);
  if (next != keys_.end() && IsBelow(next->first, folded))
    return RegStatus::kHasSubkeys;
  // Checked after the existence and subkey tests, so kNotFound and kHasSubkeys come back without
  // using up a FailWriteAfter count.
  if (!WriteAllowed())
    return RegStatus::kFailed;
  keys_.erase(it);
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::QueryValue(std::string_view key, std::string_view name, RegValue* out) {
  std::lock_guard lock(mutex_);
  auto it = keys_.find(FoldName(key));
  if (it == keys_.end())
    return RegStatus::kNotFound;
  auto value = it->second.values.find(FoldName(name));
  if (value == it->second.values.end())
    return RegStatus::kNotFound;
  *out = value->second;
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::SetValue(std::string_view key, std::string_view name, RegType type,
                                   std::span<const uint8_t> data) {
  std::lock_guard lock(mutex_);
  auto it = keys_.find(FoldName(key));
  if (it == keys_.end())
    return RegStatus::kNotFound;
  if (!WriteAllowed())
    return RegStatus::kFailed;
  // The first spelling of a value's name is kept: a later SetValue with a name that folds the same
  // replaces only the type and the data.
  auto [value, inserted] = it->second.values.try_emplace(FoldName(name));
  if (inserted)
    value->second.name = std::string(name);
  value->second.type = type;
  value->second.data.assign(data.begin(), data.end());
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::DeleteValue(std::string_view key, std::string_view name) {
  std::lock_guard lock(mutex_);
  auto it = keys_.find(FoldName(key));
  if (it == keys_.end())
    return RegStatus::kNotFound;
  auto value = it->second.values.find(FoldName(name));
  if (value == it->second.values.end())
    return RegStatus::kNotFound;
  if (!WriteAllowed())
    return RegStatus::kFailed;
  it->second.values.erase(value);
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::EnumValues(std::string_view key, std::vector<RegValue>* out) {
  std::lock_guard lock(mutex_);
  out->clear();
  auto it = keys_.find(FoldName(key));
  if (it == keys_.end())
    return RegStatus::kNotFound;
  for (const auto& [folded, value] : it->second.values)
    out->push_back(value);
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::EnumSubkeys(std::string_view key, std::vector<std::string>* out) {
  std::lock_guard lock(mutex_);
  out->clear();
  std::string folded = FoldName(key);
  auto it = keys_.find(folded);
  if (it == keys_.end())
    return RegStatus::kNotFound;
  // Reports only direct children, each taken in stored case from its entry's path; the separator
  // test skips deeper descendants.
  for (++it; it != keys_.end() && IsBelow(it->first, folded); ++it) {
    std::string_view rest = std::string_view(it->second.path).substr(folded.size() + 1);
    if (rest.find('\\') == std::string_view::npos)
      out->emplace_back(rest);
  }
  return RegStatus::kOk;
}

// There is nothing to persist in memory, so Flush only reports whether the key exists.
RegStatus MemoryRegistry::Flush(std::string_view key) {
  return KeyExists(key) ? RegStatus::kOk : RegStatus::kNotFound;
}

RegStatus MemoryRegistry::BeginTransaction() {
  mutex_.lock();  // held until the outermost commit or rollback: other threads wait
  // Only the outermost Begin takes the snapshot and clears doomed_. A nested Begin deepens the
  // count and locks the recursive mutex again, so each Begin needs its own Commit or Rollback.
  if (depth_++ == 0) {
    snapshot_ = keys_;
    doomed_ = false;
  }
  return RegStatus::kOk;
}

RegStatus MemoryRegistry::CommitTransaction() {
  // With no open transaction there is no lock to release, so it fails before unlocking.
  if (depth_ == 0)
    return RegStatus::kFailed;
  RegStatus status = RegStatus::kOk;
  if (--depth_ == 0) {
    // A rollback anywhere inside dooms the whole outer transaction: its commit restores the
    // snapshot and returns kFailed.
    if (doomed_) {
      keys_ = std::move(*snapshot_);
      status = RegStatus::kFailed;
    }
    snapshot_.reset();
  }
  mutex_.unlock();
  return status;
}

void MemoryRegistry::RollbackTransaction() {
  if (depth_ == 0)
    return;
  // Set for a nested rollback too; the tree stays as it is until the outermost commit or rollback
  // restores the snapshot.
  doomed_ = true;
  if (--depth_ == 0) {
    keys_ = std::move(*snapshot_);
    snapshot_.reset();
  }
  mutex_.unlock();
}

}  // namespace zpk::platform
