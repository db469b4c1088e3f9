/*
 * Checks the registry contract on both stores and the SQLite store's own file handling. A
 * value-parameterised fixture builds either a MemoryRegistry or a SqliteRegistry, so every TEST_P
 * case runs on both, including case-insensitive names, the refusal to delete keys with subkeys,
 * and transaction rollback and nesting. The plain TEST cases cover SQLite only: file and directory
 * modes, refusing a non-database file, read-only stores, and two connections sharing one file. One
 * of them installs a counting VFS to show that Flush syncs the write-ahead log. The last case
 * covers the UTF-8 and UTF-16 conversion helpers.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/memory_registry.h"
#include "platform/sqlite_registry.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zpk::platform {
namespace {

// Lets a brace list of bytes compare directly against RegValue::data and pass as value data.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list) {
  return list;
}

// Both implementations must behave alike; every case runs on each.
class RegistryTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "memory") {
      registry_ = std::make_unique<MemoryRegistry>();
    } else {
      std::string error;
      // The "state" directory does not exist yet, so Open must create the missing parent directory
      // itself.
      registry_ = SqliteRegistry::Open((dir_ / "state" / "registry.db").string(), &error);
      ASSERT_NE(registry_, nullptr) << error;
    }
  }
  void TearDown() override { registry_.reset(); }

  zpk::testing::TempDir temp_;
  // Is initialised from temp_, so temp_ must stay declared above it.
  std::filesystem::path dir_ = temp_.path();
  std::unique_ptr<Registry> registry_;
};

// The second SetValue spells the name differently yet replaces the same value, so the data becomes
// 2. The stored name keeps the first spelling, "ActiveConfig", and the subkey keeps the case it
// was created with.
TEST_P(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirCase) {
  ASSERT_EQ(registry_->CreateKey("SYSTEM\\Parms\\Configs"), RegStatus::kOk);
  EXPECT_TRUE(registry_->KeyExists("system\\PARMS"));
  ASSERT_EQ(
      registry_->SetValue("system\\parms", "ActiveConfig", RegType::kDword, Bytes({1, 0, 0, 0})),
      RegStatus::kOk);
  ASSERT_EQ(
      registry_->SetValue("SYSTEM\\Parms", "ACTIVECONFIG", RegType::kDword, Bytes({2, 0, 0, 0})),
      RegStatus::kOk);
  RegValue value;
  ASSERT_EQ(registry_->QueryValue("System\\Parms", "activeconfig", &value), RegStatus::kOk);
  EXPECT_EQ(value.name, "ActiveConfig");
  EXPECT_EQ(value.data, Bytes({2, 0, 0, 0}));
  std::vector<std::string> subkeys;
  ASSERT_EQ(registry_->EnumSubkeys("system", &subkeys), RegStatus::kOk);
  EXPECT_EQ(subkeys, std::vector<std::string>{"Parms"});
}

// A value write on an absent key fails with kNotFound rather than creating the key on the way.
TEST_P(RegistryTest, WritesNeverCreateTheirKey) {
  EXPECT_EQ(registry_->SetValue("Missing", "v", RegType::kDword, Bytes({1, 0, 0, 0})),
            RegStatus::kNotFound);
  EXPECT_FALSE(registry_->KeyExists("Missing"));
}

// "A\\Bx" starts with the same characters as "A\\B" but is a sibling, not a child. It must neither
// block nor be swept up by deleting "A\\B", and it must survive that deletion.
TEST_P(RegistryTest, OnlyLeafKeysAreDeleted) {
  ASSERT_EQ(registry_->CreateKey("A\\B\\C"), RegStatus::kOk);
  ASSERT_EQ(registry_->CreateKey("A\\Bx"), RegStatus::kOk);
  EXPECT_EQ(registry_->DeleteKey("A\\B"), RegStatus::kHasSubkeys);
  EXPECT_EQ(registry_->DeleteKey("a\\b\\c"), RegStatus::kOk);
  EXPECT_EQ(registry_->DeleteKey("A\\B"), RegStatus::kOk);
  EXPECT_EQ(registry_->DeleteKey("A\\B"), RegStatus::kNotFound);
  EXPECT_TRUE(registry_->KeyExists("A\\Bx"));
}

// Recreating the key after deleting it must show no values, so the values go with the key rather
// than waiting under its name.
TEST_P(RegistryTest, DeletingAKeyTakesItsValuesWithIt) {
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  ASSERT_EQ(registry_->SetValue("K", "v", RegType::kBinary, Bytes({9})), RegStatus::kOk);
  ASSERT_EQ(registry_->DeleteKey("K"), RegStatus::kOk);
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  std::vector<RegValue> values;
  ASSERT_EQ(registry_->EnumValues("K", &values), RegStatus::kOk);
  EXPECT_TRUE(values.empty());
}

TEST_P(RegistryTest, InvalidPathsAreRefused) {
  // Rejected, in order: an empty path, a leading separator, a trailing separator, and an empty
  // component between two separators.
  for (const char* path : {"", "\\A", "A\\", "A\\\\B"}) {
    EXPECT_EQ(registry_->CreateKey(path), RegStatus::kFailed) << path;
  }
}

// A zero-length binary value must read back as empty with its type kept, not as missing.
TEST_P(RegistryTest, EmptyBinaryValueStaysEmpty) {
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  ASSERT_EQ(registry_->SetValue("K", "e", RegType::kBinary, {}), RegStatus::kOk);
  RegValue value;
  ASSERT_EQ(registry_->QueryValue("K", "e", &value), RegStatus::kOk);
  EXPECT_TRUE(value.data.empty());
  EXPECT_EQ(value.type, RegType::kBinary);
}

// The transaction goes out of scope without Commit, which must undo both the value write and the
// key creation.
TEST_P(RegistryTest, RolledBackTransactionLeavesNothing) {
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  {
    RegistryTransaction transaction(*registry_);
    ASSERT_TRUE(transaction.began());
    ASSERT_EQ(registry_->SetValue("K", "v", RegType::kBinary, Bytes({1})), RegStatus::kOk);
    ASSERT_EQ(registry_->CreateKey("K\\Child"), RegStatus::kOk);
  }
  RegValue value;
  EXPECT_EQ(registry_->QueryValue("K", "v", &value), RegStatus::kNotFound);
  EXPECT_FALSE(registry_->KeyExists("K\\Child"));
}

// The inner transaction ends without Commit. That marks the enclosing one as failed, so the outer
// Commit returns kFailed and the outer write is gone too.
TEST_P(RegistryTest, InnerRollbackDoomsTheOuterTransaction) {
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  RegistryTransaction outer(*registry_);
  ASSERT_EQ(registry_->SetValue("K", "v", RegType::kBinary, Bytes({1})), RegStatus::kOk);
  { RegistryTransaction inner(*registry_); }
  EXPECT_EQ(outer.Commit(), RegStatus::kFailed);
  RegValue value;
  EXPECT_EQ(registry_->QueryValue("K", "v", &value), RegStatus::kNotFound);
}

// Status results such as kNotFound and kHasSubkeys are ordinary answers, not errors, so the
// transaction still commits and "C" is kept.
TEST_P(RegistryTest, RefusedDeletionDoesNotFailTheTransaction) {
  ASSERT_EQ(registry_->CreateKey("A\\B"), RegStatus::kOk);
  RegistryTransaction transaction(*registry_);
  ASSERT_TRUE(transaction.began());
  EXPECT_EQ(registry_->DeleteKey("Missing"), RegStatus::kNotFound);
  EXPECT_EQ(registry_->DeleteKey("A"), RegStatus::kHasSubkeys);
  ASSERT_EQ(registry_->CreateKey("C"), RegStatus::kOk);
  EXPECT_EQ(transaction.Commit(), RegStatus::kOk);
  EXPECT_TRUE(registry_->KeyExists("C"));
}

TEST_P(RegistryTest, CommittedTransactionKeepsEverything) {
  RegistryTransaction transaction(*registry_);
  ASSERT_EQ(registry_->CreateKey("K"), RegStatus::kOk);
  ASSERT_EQ(registry_->SetValue("K", "v", RegType::kBinary, Bytes({1})), RegStatus::kOk);
  ASSERT_EQ(transaction.Commit(), RegStatus::kOk);
  EXPECT_TRUE(registry_->KeyExists("K"));
}

// Each string reaches SetUp through GetParam; anything other than "memory" opens the SQLite store.
INSTANTIATE_TEST_SUITE_P(Implementations, RegistryTest, ::testing::Values("memory", "sqlite"));

// Masking with 0777 drops the file-type bits, so the comparison sees only permissions. The missing
// "new" directory must be created owner-only, and the file readable and writable by its owner
// alone.
TEST(SqliteRegistryTest, CreatesOwnerOnlyFileAndDirectory) {
  zpk::testing::TempDir temp;
  const std::filesystem::path dir = temp.path();
  std::string error;
  auto path = dir / "new" / "registry.db";
  ASSERT_NE(SqliteRegistry::Open(path.string(), &error), nullptr) << error;
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(path.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Open must fail with nullptr, and its error text must name the offending file.
TEST(SqliteRegistryTest, RefusesAFileThatIsNotARegistry) {
  zpk::testing::TempDir temp;
  const std::filesystem::path dir = temp.path();
  auto path = dir / "junk.db";
  std::ofstream(path) << "this is not a database, just some text that is long enough";
  std::string error;
  EXPECT_EQ(SqliteRegistry::Open(path.string(), &error), nullptr);
  EXPECT_NE(error.find("junk.db"), std::string::npos) << error;
}

// The store is first created and written, then made read-only for its owner. Reopening must still
// succeed and read "K", while the first write is refused with kFailed.
TEST(SqliteRegistryTest, ReadOnlyStoreReadsButRefusesWrites) {
  zpk::testing::TempDir temp;
  const std::filesystem::path dir = temp.path();
  zpk::testing::RunUnprivileged(dir, [&] {
    auto path = dir / "registry.db";
    std::string error;
    {
      auto registry = SqliteRegistry::Open(path.string(), &error);
      ASSERT_NE(registry, nullptr) << error;
      ASSERT_EQ(registry->CreateKey("K"), RegStatus::kOk);
    }
    chmod(path.c_str(), 0400);
    auto registry = SqliteRegistry::Open(path.string(), &error);
    ASSERT_NE(registry, nullptr) << error;
    EXPECT_TRUE(registry->KeyExists("K"));
    EXPECT_EQ(registry->CreateKey("L"), RegStatus::kFailed);
  });
}

// Two separate connections to one file: the second sees the first's committed write, and the
// lookup with "V" also exercises case-insensitive value names.
TEST(SqliteRegistryTest, TwoConnectionsSeeEachOthersWrites) {
  zpk::testing::TempDir temp;
  const std::filesystem::path dir = temp.path();
  auto path = (dir / "registry.db").string();
  std::string error;
  auto first = SqliteRegistry::Open(path, &error);
  auto second = SqliteRegistry::Open(path, &error);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(first->CreateKey("K"), RegStatus::kOk);
  ASSERT_EQ(first->SetValue("K", "v", RegType::kBinary, Bytes({7})), RegStatus::kOk);
  RegValue value;
  ASSERT_EQ(second->QueryValue("K", "V", &value), RegStatus::kOk);
  EXPECT_EQ(value.data, Bytes({7}));
}

// A file system layer over the default one that counts the syncs of write-ahead logs: what a
// power loss cannot take away.
class WalSyncCounter {
 public:
  // Copies the default VFS, overrides only xOpen, and registers the copy as the new default, so
  // connections opened afterwards go through it.
  WalSyncCounter() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "zpk-wal-sync-counter";
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // The real VFS is made the default again before the copy is unregistered, so later opens never
  // land on a removed VFS.
  ~WalSyncCounter() {
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&vfs_);
  }
  // The count is never reset, so callers compare a before and after reading rather than an
  // absolute number.
  static int syncs() { return syncs_; }

 private:
  // Opens through the real VFS. Only for a successfully opened WAL file does it swap in a copy of
  // that file's method table whose xSync counts before delegating.
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    int rc = real_->xOpen(real_, name, file, flags, outFlags);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_WAL) != 0 && file->pMethods != nullptr) {
      realWalMethods_ = file->pMethods;
      walMethods_ = *file->pMethods;
      walMethods_.xSync = Sync;
      file->pMethods = &walMethods_;
    }
    return rc;
  }
  static int Sync(sqlite3_file* file, int flags) {
    ++syncs_;
    return realWalMethods_->xSync(file, flags);
  }

  // All state is static because SQLite calls Open and Sync through plain function pointers with no
  // instance. Every instance therefore shares one counter and one saved WAL method table.
  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline const sqlite3_io_methods* realWalMethods_ = nullptr;
  static inline sqlite3_io_methods walMethods_{};
  static inline int syncs_ = 0;
};

// The counter is declared before the registry, so the registry is destroyed first and its
// connection never outlives the VFS it was opened through.
TEST(SqliteRegistryTest, FlushedWritesAreSyncedWhileAReaderHoldsTheLog) {
  zpk::testing::TempDir temp;
  const std::filesystem::path dir = temp.path();
  auto path = (dir / "registry.db").string();
  {
    WalSyncCounter counter;
    std::string error;
    auto registry = SqliteRegistry::Open(path, &error);
    ASSERT_NE(registry, nullptr) << error;
    ASSERT_EQ(registry->CreateKey("K"), RegStatus::kOk);
    ASSERT_EQ(registry->Flush("K"), RegStatus::kOk);  // the log holds nothing uncopied now
    // Another process reading the store keeps the checkpoint from copying the new write.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM reg_keys;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The first write after a checkpoint starts the log over, which syncs its header.
    ASSERT_EQ(registry->SetValue("K", "v", RegType::kDword, Bytes({1, 0, 0, 0})), RegStatus::kOk);
    // Taken after the first write, so the header sync from restarting the log is excluded. Only
    // syncs from the second write and its Flush can raise the count.
    int before = WalSyncCounter::syncs();
    ASSERT_EQ(registry->SetValue("K", "v", RegType::kDword, Bytes({2, 0, 0, 0})), RegStatus::kOk);
    ASSERT_EQ(registry->Flush("K"), RegStatus::kOk);
    EXPECT_GT(WalSyncCounter::syncs(), before);
    // The reader's snapshot is released and its connection closed before the counter's destructor
    // restores the real VFS.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
  }
}

// Round trips must be exact, and malformed input becomes U+FFFD. That covers a lone lead byte, an
// overlong two-byte form (one replacement), and an unpaired surrogate unit, which comes out as the
// three-byte UTF-8 form of U+FFFD with the following "x" kept.
TEST(Utf16Test, ConversionsRoundTripAndReplaceMalformedInput) {
  EXPECT_EQ(UnitsFromUtf16(Utf16FromUnits(u"Caf\u00e9")), u"Caf\u00e9");
  EXPECT_EQ(Utf8FromUnits(UnitsFromUtf8("a\xF0\x9F\x98\x80z")), "a\xF0\x9F\x98\x80z");
  EXPECT_EQ(UnitsFromUtf8("\xC3"), u"\uFFFD");
  EXPECT_EQ(UnitsFromUtf8("\xC0\x80"), u"\uFFFD");  // overlong
  EXPECT_EQ(Utf8FromUnits(u"\xD800x"), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace zpk::platform
