#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/registry.h"

namespace zpk::platform {

// The registry held in memory, for unit tests. Same semantics as the SQLite store.
class MemoryRegistry : public Registry {
 public:
  bool KeyExists(std::string_view key) override;
  RegStatus CreateKey(std::string_view key) override;
  RegStatus DeleteKey(std::string_view key) override;
  RegStatus QueryValue(std::string_view key, std::string_view name, RegValue* out) override;
  RegStatus SetValue(std::string_view key, std::string_view name, RegType type,
                     std::span<const uint8_t> data) override;
  RegStatus DeleteValue(std::string_view key, std::string_view name) override;
  RegStatus EnumValues(std::string_view key, std::vector<RegValue>* out) override;
  RegStatus EnumSubkeys(std::string_view key, std::vector<std::string>* out) override;
  RegStatus Flush(std::string_view key) override;
  RegStatus BeginTransaction() override;
  RegStatus CommitTransaction() override;
  void RollbackTransaction() override;

  // Makes every later write fail (kFailed), for the error paths of callers.
  void SetWritesFail(bool fail);
  // Makes the write after `count` more successful writes fail, once.
  void FailWriteAfter(int count);

 private:
  struct Key {
    std::string path;                        // stored case
    std::map<std::string, RegValue> values;  // by folded name
  };
  using Tree = std::map<std::string, Key>;  // by folded path

  bool WriteAllowed();

  std::recursive_mutex mutex_;
  Tree keys_;
  std::optional<Tree> snapshot_;  // the tree before the outermost open transaction
  int depth_ = 0;
  bool doomed_ = false;
  bool writesFail_ = false;
  int failAfter_ = -1;
};

}  // namespace zpk::platform
