/*
 * Keeps the registry in an SQLite database. reg_keys has one row per key, holding the folded full
 * path and its stored-case path. reg_values has one row per value, keyed by folded path and folded
 * name. Open creates owner-only directories and the file, falls back to read-only when only
 * reading is allowed, installs or checks the schema, and prepares every statement once. Writes
 * outside a caller's transaction run in their own through InAutoTransaction. BeginTransaction
 * keeps mutex_ locked until the outermost commit or rollback, counting levels in depth_ and
 * failing that commit when doomed_ is set.
 */
#include "platform/sqlite_registry.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zpk::platform {

namespace {

// InitialiseSchema refuses a database that has tables but a different id.
constexpr int kApplicationId = 0x5A504B52;  // "ZPKR": marks a database as a ZPK registry
constexpr int kBusyTimeoutMs = 10000;
constexpr const char* kConnectionSettings = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reg_keys(path TEXT PRIMARY KEY, name TEXT NOT NULL)"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS reg_values(path TEXT NOT NULL, fold TEXT NOT NULL,"
    " name TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY(path, fold)) WITHOUT ROWID;";

// Prepared in this order into statements_, which Bind indexes by Statement. The child queries take
// a half-open range of folded paths and so match descendants at every depth.
constexpr const char* kStatementText[] = {
    "SELECT 1 FROM reg_keys WHERE path=?1",
    "INSERT OR IGNORE INTO reg_keys(path, name) VALUES(?1, ?2)",
    "SELECT 1 FROM reg_keys WHERE path>=?1 AND path<?2 LIMIT 1",
    "DELETE FROM reg_values WHERE path=?1",
    "DELETE FROM reg_keys WHERE path=?1",
    "SELECT name, type, data FROM reg_values WHERE path=?1 AND fold=?2",
    "INSERT INTO reg_values(path, fold, name, type, data)"
    " SELECT ?1, ?2, ?3, ?4, ?5 WHERE EXISTS(SELECT 1 FROM reg_keys WHERE path=?1)"
    " ON CONFLICT(path, fold) DO UPDATE SET type=excluded.type, data=excluded.data",
    "DELETE FROM reg_values WHERE path=?1 AND fold=?2",
    "SELECT name, type, data FROM reg_values WHERE path=?1 ORDER BY fold",
    "SELECT name, path FROM reg_keys WHERE path>=?1 AND path<?2 ORDER BY path",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Creates the missing directories of `dir`, owner-only.
bool MakeOwnerOnlyDirs(const std::filesystem::path& dir, std::string* error) {
  // Recursion stops at an empty parent or at the first directory that exists. EEXIST covers a
  // directory created in the meantime.
  if (dir.empty() || std::filesystem::is_directory(dir))
    return true;
  if (!MakeOwnerOnlyDirs(dir.parent_path(), error))
    return false;
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = "cannot create directory " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// The length of the path made of the first `depth` components of `parts`, which point into one
// path text.
size_t PrefixLength(const std::vector<std::string_view>& parts, size_t depth) {
  const std::string_view& last = parts[depth - 1];
  // Measures from the start of the first part to the end of the last. For "A\Bc\D" at depth 2 this
  // is 4, the length of "A\Bc".
  return static_cast<size_t>(last.data() + last.size() - parts[0].data());
}

// The lower bound and the exclusive upper bound of the folded paths below `folded`.
std::pair<std::string, std::string> ChildRange(const std::string& folded) {
  // Every descendant at any depth sorts inside this range. For "a\b" it is ["a\b\", "a\b]"), so
  // callers must filter for direct children themselves.
  return {folded + "\\", folded + "]"};  // ']' is the character after '\'
}

// Binds without a copy: every statement is reset, and its bindings cleared, before the text
// it was given goes away (StatementScope, Step).
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Folds `text` into `buffer`, whose storage is reused from call to call.
const std::string& FoldInto(std::string& buffer, std::string_view text) {
  buffer.assign(text);
  for (char& c : buffer) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return buffer;
}

// Fills `value` from the row, reusing the storage it has.
void ReadRow(sqlite3_stmt* stmt, RegValue* value) {
  value->name.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  value->type = static_cast<RegType>(sqlite3_column_int(stmt, 1));
  const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, 2));
  value->data.assign(data, data + sqlite3_column_bytes(stmt, 2));
}

// Resets a statement when the scope ends, so that no read lock outlives the call.
struct StatementScope {
  sqlite3_stmt* stmt;
  ~StatementScope() {
    // Resetting ends the read and releases its lock. Clearing the bindings drops the pointers to
    // texts the caller is about to free.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

bool InitialiseSchema(sqlite3* db, std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  int appId = -1;
  int tables = -1;
  // appId or tables stays -1 when its query fails, and the check below treats that as unreadable.
  if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    appId = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    tables = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  if (appId < 0 || tables < 0) {
    // A read-only store in a directory we may not write cannot get its shared-memory file.
    *error = std::string("cannot read the store: ") + sqlite3_errmsg(db);
    return false;
  }
  // A matching id means the store is ready. Another id on a database with no schema entries means
  // a fresh file to set up. Another id with any schema entry is refused.
  if (appId != kApplicationId && tables != 0) {
    *error = "not a registry database";
    return false;
  }
  if (appId == kApplicationId)
    return true;
  char* message = nullptr;
  std::string setup =
      std::string(kSchema) + "PRAGMA application_id=" + std::to_string(kApplicationId) + ";";
  if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    *error = message ? message : "cannot create the registry tables";
    sqlite3_free(message);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SqliteRegistry> SqliteRegistry::Open(const std::string& path, std::string* error) {
  std::string reason;
  std::filesystem::path file(path);
  if (!MakeOwnerOnlyDirs(file.parent_path(), &reason)) {
    *error = "registry " + path + ": " + reason;
    return nullptr;
  }
  // Creating the file here with mode 0600 fixes its permissions before SQLite opens it; the
  // descriptor is closed straight away.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  bool readOnly = false;
  // EACCES or EROFS on a readable file means an existing store we may only read. Any other error,
  // or a file we cannot read, fails the open.
  if (fd < 0 && (errno == EACCES || errno == EROFS) && ::access(path.c_str(), R_OK) == 0) {
    readOnly = true;  // an existing store we may only read: queries work, writes fail
  } else if (fd < 0) {
    *error = "registry " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (fd >= 0)
    ::close(fd);

  sqlite3* db = nullptr;
  // NOMUTEX leaves serialisation to mutex_.
  int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    *error = "registry " + path + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  if (!readOnly) {
    // A configuration store is written seldom and must not lose a change it reported as made:
    // every commit syncs the log (synchronous=FULL), so a power loss keeps it even while a
    // reader holds back the checkpoint.
    sqlite3_exec(db, kConnectionSettings, nullptr, nullptr, nullptr);
  }
  if (!InitialiseSchema(db, &reason)) {
    *error = "registry " + path + ": " + reason;
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<SqliteRegistry> registry(new SqliteRegistry(db));
  // On failure, the registry's destructor finalizes whatever was prepared and closes db.
  if (!registry->Prepare(&reason)) {
    *error = "registry " + path + ": " + reason;
    return nullptr;
  }
  return registry;
}

SqliteRegistry::SqliteRegistry(sqlite3* db) : db_(db) {}

SqliteRegistry::~SqliteRegistry() {
  for (sqlite3_stmt* stmt : statements_)
    sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

bool SqliteRegistry::Prepare(std::string* error) {
  for (int i = 0; i < kStatementCount; ++i) {
    if (sqlite3_prepare_v3(db_, kStatementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK) {
      *error = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

sqlite3_stmt* SqliteRegistry::Bind(Statement which) {
  return statements_[which];
}

RegStatus SqliteRegistry::Step(sqlite3_stmt* stmt) {
  StatementScope scope{stmt};
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW)
    return RegStatus::kOk;
  // Any step error inside an open transaction dooms it, so the outermost commit rolls back instead
  // of storing part of the change.
  if (depth_ > 0)
    doomed_ = true;
  return RegStatus::kFailed;
}

RegStatus SqliteRegistry::InAutoTransaction(const std::function<RegStatus()>& work) {
  if (BeginTransaction() != RegStatus::kOk)
    return RegStatus::kFailed;
  RegStatus status = work();
  if (status == RegStatus::kFailed) {
    RollbackTransaction();
    return status;
  }
  // kNotFound and kHasSubkeys come before any write: an enclosing transaction must not fail
  // because of them (a rollback here would doom it).
  RegStatus committed = CommitTransaction();
  // A failed commit overrides the work's status. Otherwise kNotFound or kHasSubkeys passes through
  // unchanged.
  return committed == RegStatus::kOk ? status : committed;
}

bool SqliteRegistry::KeyExistsLocked(std::string_view folded) {
  sqlite3_stmt* stmt = Bind(kKeyExists);
  StatementScope scope{stmt};
  BindText(stmt, 1, folded);
  return sqlite3_step(stmt) == SQLITE_ROW;
}

bool SqliteRegistry::KeyExists(std::string_view key) {
  std::lock_guard lock(mutex_);
  // The shared buffer foldedKey_ is only written while mutex_ is held, which is why the lock comes
  // first.
  return KeyExistsLocked(FoldInto(foldedKey_, key));
}

RegStatus SqliteRegistry::CreateKey(std::string_view key) {
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(key, &parts))
    return RegStatus::kFailed;
  std::lock_guard lock(mutex_);
  const std::string& folded = FoldInto(foldedKey_, key);
  // An existing key returns before any transaction starts, so it costs no write lock.
  if (KeyExistsLocked(folded))
    return RegStatus::kOk;
  return InAutoTransaction([&] {
    // Below the deepest existing ancestor every key is inserted.
    size_t existing = parts.size() - 1;
    while (existing > 0 &&
           !KeyExistsLocked(std::string_view(folded).substr(0, PrefixLength(parts, existing))))
      --existing;
    for (size_t depth = existing + 1; depth <= parts.size(); ++depth) {
      size_t length = PrefixLength(parts, depth);
      sqlite3_stmt* stmt = Bind(kInsertKey);
      // Lengths taken from key's parts also fit folded, because ASCII folding keeps every byte in
      // place. Each new row stores the caller's case for that prefix, and INSERT OR IGNORE leaves
      // existing rows alone.
      BindText(stmt, 1, std::string_view(folded).substr(0, length));
      BindText(stmt, 2, key.substr(0, length));
      if (Step(stmt) != RegStatus::kOk)
        return RegStatus::kFailed;
    }
    return RegStatus::kOk;
  });
}

RegStatus SqliteRegistry::DeleteKey(std::string_view key) {
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(key, &parts))
    return RegStatus::kFailed;
  std::lock_guard lock(mutex_);
  const std::string& folded = FoldInto(foldedKey_, key);
  return InAutoTransaction([&] {
    // Existence and subkeys are checked before any write, so kNotFound or kHasSubkeys commits an
    // empty transaction instead of dooming an outer one.
    if (!KeyExistsLocked(folded))
      return RegStatus::kNotFound;
    {
      sqlite3_stmt* stmt = Bind(kFirstChild);
      StatementScope scope{stmt};
      auto [low, high] = ChildRange(folded);
      BindText(stmt, 1, low);
      BindText(stmt, 2, high);
      if (sqlite3_step(stmt) == SQLITE_ROW)
        return RegStatus::kHasSubkeys;
    }
    for (Statement which : {kDeleteKeyValues, kDeleteKey}) {
      sqlite3_stmt* stmt = Bind(which);
      BindText(stmt, 1, folded);
      if (Step(stmt) != RegStatus::kOk)
        return RegStatus::kFailed;
    }
    return RegStatus::kOk;
  });
}

RegStatus SqliteRegistry::QueryValue(std::string_view key, std::string_view name, RegValue* out) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* stmt = Bind(kQueryValue);
  StatementScope scope{stmt};
  BindText(stmt, 1, FoldInto(foldedKey_, key));
  BindText(stmt, 2, FoldInto(foldedName_, name));
  // path and fold form the primary key, so at most one row matches.
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE)
    return RegStatus::kNotFound;
  if (rc != SQLITE_ROW)
    return RegStatus::kFailed;
  ReadRow(stmt, out);
  return RegStatus::kOk;
}

RegStatus SqliteRegistry::SetValue(std::string_view key, std::string_view name, RegType type,
                                   std::span<const uint8_t> data) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* stmt = Bind(kUpsertValue);
  BindText(stmt, 1, FoldInto(foldedKey_, key));
  BindText(stmt, 2, FoldInto(foldedName_, name));
  BindText(stmt, 3, name);
  sqlite3_bind_int64(stmt, 4, static_cast<int64_t>(type));
  // A zero-length blob must still be a blob, not NULL.
  static const uint8_t kEmpty = 0;
  sqlite3_bind_blob(stmt, 5, data.empty() ? &kEmpty : data.data(), static_cast<int>(data.size()),
                    SQLITE_STATIC);
  if (Step(stmt) != RegStatus::kOk)
    return RegStatus::kFailed;
  // The upsert inserts only when the key row exists, so zero changed rows means the key is
  // missing. On a conflict only type and data change, and the stored name keeps its case.
  return sqlite3_changes(db_) == 0 ? RegStatus::kNotFound : RegStatus::kOk;
}

RegStatus SqliteRegistry::DeleteValue(std::string_view key, std::string_view name) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* stmt = Bind(kDeleteValue);
  BindText(stmt, 1, FoldInto(foldedKey_, key));
  BindText(stmt, 2, FoldInto(foldedName_, name));
  if (Step(stmt) != RegStatus::kOk)
    return RegStatus::kFailed;
  // Zero changed rows means there was no such value, or no such key.
  return sqlite3_changes(db_) == 0 ? RegStatus::kNotFound : RegStatus::kOk;
}

RegStatus SqliteRegistry::EnumValues(std::string_view key, std::vector<RegValue>* out) {
  std::lock_guard lock(mutex_);
  const std::string& folded = FoldInto(foldedKey_, key);
  if (!KeyExistsLocked(folded)) {
    out->clear();
    return RegStatus::kNotFound;
  }
  sqlite3_stmt* stmt = Bind(kEnumValues);
  StatementScope scope{stmt};
  BindText(stmt, 1, folded);
  // The caller's entries are refilled in place, so a reused vector costs no allocation.
  size_t count = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (count == out->size())
      out->emplace_back();
    ReadRow(stmt, &(*out)[count++]);
  }
  out->resize(count);
  // On a step error, the rows read so far stay in *out and kFailed is returned.
  return rc == SQLITE_DONE ? RegStatus::kOk : RegStatus::kFailed;
}

RegStatus SqliteRegistry::EnumSubkeys(std::string_view key, std::vector<std::string>* out) {
  std::lock_guard lock(mutex_);
  out->clear();
  const std::string& folded = FoldInto(foldedKey_, key);
  if (!KeyExistsLocked(folded))
    return RegStatus::kNotFound;
  sqlite3_stmt* stmt = Bind(kEnumChildren);
  StatementScope scope{stmt};
  auto [low, high] = ChildRange(folded);
  BindText(stmt, 1, low);
  BindText(stmt, 2, high);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Column 0 is the stored-case full path, which has the same length as the folded one. Cutting
    // folded.size() + 1 bytes leaves the tail below the key, and tails with another backslash
    // belong to deeper keys. Under "a", for example, "A\Bc\D" leaves "Bc\D", which is skipped.
    std::string_view name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    std::string_view rest = name.substr(folded.size() + 1);
    if (rest.find('\\') == std::string_view::npos)
      out->emplace_back(rest);
  }
  return rc == SQLITE_DONE ? RegStatus::kOk : RegStatus::kFailed;
}

RegStatus SqliteRegistry::Flush(std::string_view key) {
  std::lock_guard lock(mutex_);
  if (!KeyExistsLocked(FoldInto(foldedKey_, key)))
    return RegStatus::kNotFound;
  // Every commit is on stable storage already. The checkpoint only keeps the log short; it
  // never waits for readers, and one they hold back is no failure.
  if (depth_ > 0)
    return RegStatus::kOk;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return rc == SQLITE_OK || rc == SQLITE_BUSY ? RegStatus::kOk : RegStatus::kFailed;
}

RegStatus SqliteRegistry::BeginTransaction() {
  mutex_.lock();  // held until the outermost commit or rollback
  if (depth_ == 0) {
    // Only the outermost level issues BEGIN IMMEDIATE, which takes the write lock at once; inner
    // levels only count.
    if (Step(Bind(kBegin)) != RegStatus::kOk) {
      // The lock is given back only when no level began, so a failed begin leaves mutex_ as it
      // found it.
      mutex_.unlock();
      return RegStatus::kFailed;
    }
    // Each outermost transaction starts undoomed; a doom from an earlier one does not carry over.
    doomed_ = false;
  }
  ++depth_;
  return RegStatus::kOk;
}

RegStatus SqliteRegistry::CommitTransaction() {
  if (depth_ == 0)
    return RegStatus::kFailed;
  RegStatus status = RegStatus::kOk;
  if (--depth_ == 0) {
    // A doomed transaction is rolled back without trying COMMIT, and a failed COMMIT is rolled
    // back as well. Either way the outermost level reports kFailed.
    if (doomed_ || Step(Bind(kCommit)) != RegStatus::kOk) {
      Step(Bind(kRollback));
      status = RegStatus::kFailed;
    }
  }
  // Each level unlocks once, matching the lock its BeginTransaction took.
  mutex_.unlock();
  return status;
}

void SqliteRegistry::RollbackTransaction() {
  if (depth_ == 0)
    return;
  // Dooms the transaction even at an inner level, so the outermost commit will fail and roll back.
  doomed_ = true;
  if (--depth_ == 0)
    Step(Bind(kRollback));
  mutex_.unlock();
}

}  // namespace zpk::platform
