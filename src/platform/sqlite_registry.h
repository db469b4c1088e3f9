#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/registry.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zpk::platform {

// The product's registry: one SQLite database file shared by every process of the product
// (WAL journal, a busy timeout so that concurrent writers wait rather than fail).
class SqliteRegistry : public Registry {
 public:
  // Opens or creates the store at `path`; a new file is created 0600 and a missing directory
  // 0700. Returns nullptr with a message in *error when the file cannot be opened or is not a
  // registry database.
  static std::unique_ptr<SqliteRegistry> Open(const std::string& path, std::string* error);
  ~SqliteRegistry() override;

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

 private:
  enum Statement {
    kKeyExists,
    kInsertKey,
    kFirstChild,
    kDeleteKeyValues,
    kDeleteKey,
    kQueryValue,
    kUpsertValue,
    kDeleteValue,
    kEnumValues,
    kEnumChildren,
    kBegin,
    kCommit,
    kRollback,
    kStatementCount
  };

  explicit SqliteRegistry(sqlite3* db);
  bool Prepare(std::string* error);
  sqlite3_stmt* Bind(Statement which);
  bool KeyExistsLocked(std::string_view folded);
  // Runs a write statement, inside the open transaction if there is one.
  RegStatus Step(sqlite3_stmt* stmt);
  // Runs `work` in a transaction of its own (nested in the caller's, if any). Work that returns
  // kNotFound or kHasSubkeys must have written nothing; kFailed rolls back.
  RegStatus InAutoTransaction(const std::function<RegStatus()>& work);

  sqlite3* db_;
  sqlite3_stmt* statements_[kStatementCount] = {};
  std::recursive_mutex mutex_;
  // Folded key path and value name of the call in progress, kept to reuse their storage.
  std::string foldedKey_;
  std::string foldedName_;
  int depth_ = 0;
  bool doomed_ = false;
};

}  // namespace zpk::platform
