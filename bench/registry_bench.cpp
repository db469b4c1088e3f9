// The registry primitives beside the same work done with bare prepared SQLite statements on the
// same database file. Run from a release build.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sqlite_registry.h"
#include "store/record_fields.h"
#include "store/record_io.h"
#include "store/secret_scrambler.h"
#include "support/temp_dir.h"

namespace zpk {
namespace {

using store::ProfileRecord;

// The profile the fixture writes and ReadProfile reads back.
constexpr store::ConfigIndex kProfile = 1;
// The DWORD written under the configs key and read by ReadDwordValue and BareReadDword.
constexpr std::string_view kDwordName = "ActiveConfig";

// One store shared by every benchmark, with a profile and a DWORD in place.
struct Fixture {
  // Writes the profile and the DWORD through the store first, then opens the bare connection on
  // the same file. Any failure aborts, because none of the benchmarks can run without these
  // values.
  Fixture() {
    path = dir / "registry.db";
    std::string error;
    registry = platform::SqliteRegistry::Open(path, &error);
    if (!registry) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    access = std::make_unique<store::RegistryAccess>(*registry);
    ProfileRecord record{};
    std::strcpy(record.ConfigName, "Office");
    std::strcpy(record.SSID, "Office-5G");
    std::strcpy(record.ClientName, "laptop");
    record.TxPower = 50;
    record.WEPType = 6;
    // Nine bytes copied exactly, embedded zeros included, and compared byte for byte by
    // IsStoredProfile.
    std::memcpy(record.Save1, "\x05\0\0\0alice", 9);
    if (store::WriteProfileValues(*access, kProfile, record) != 0 ||
        access->WriteDwordValue(store::kConfigsKey, kDwordName, 1) != 0) {
      std::abort();
    }
    // NOMUTEX is used because this connection is only driven from the benchmark thread. The busy
    // timeout makes a bare statement wait up to 10 seconds for a lock held by the store's
    // connection, instead of failing at once with SQLITE_BUSY.
    sqlite3_open_v2(path.c_str(), &bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(bare, 10000);
    // The store's own connection settings: a write waits for the disk alike.
    if (sqlite3_exec(bare, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
      std::abort();
  }
  ~Fixture() {
    sqlite3_close(bare);
    access.reset();
    registry.reset();
  }

  testing::TempDir dir;
  std::string path;
  std::unique_ptr<platform::SqliteRegistry> registry;
  std::unique_ptr<store::RegistryAccess> access;
  sqlite3* bare = nullptr;
};

// A function-local static, built on the first call and shared by every benchmark. Prepare uses its
// bare connection too.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

sqlite3_stmt* Prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  // Statements are prepared once per benchmark and reused across iterations. A failure to prepare
  // aborts the run.
  if (sqlite3_prepare_v3(Shared().bare, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
      SQLITE_OK) {
    std::abort();
  }
  return stmt;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the strings FoldName
  // returns are temporaries that die right after the call.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// What the bare reader does per value: look the row up by folded key path and name.
bool BareQuery(sqlite3_stmt* stmt, std::string_view key, std::string_view name,
               std::vector<uint8_t>* data) {
  // Both the key path and the value name are folded, as the path and fold columns are stored.
  BindText(stmt, 1, platform::FoldName(key));
  BindText(stmt, 2, platform::FoldName(name));
  bool found = sqlite3_step(stmt) == SQLITE_ROW;
  if (found) {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, 0));
    // Copied out because the column pointer is no longer valid after the reset below.
    data->assign(bytes, bytes + sqlite3_column_bytes(stmt, 0));
  }
  // Reset on both the found and the not-found paths, so the statement can be bound again on the
  // next call.
  sqlite3_reset(stmt);
  return found;
}

constexpr const char* kBareSelect = "SELECT data FROM reg_values WHERE path=?1 AND fold=?2";

void ReadDwordValue(benchmark::State& state) {
  store::RegistryAccess& access = *Shared().access;
  uint32_t value = 0;
  for (auto _ : state) {
    if (access.ReadDwordValue(store::kConfigsKey, kDwordName, &value) != 0)
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(value);
  }
}

// Requires exactly 4 bytes, the size of a DWORD, before decoding the value.
void BareReadDword(benchmark::State& state) {
  sqlite3_stmt* stmt = Prepare(kBareSelect);
  std::vector<uint8_t> data;
  for (auto _ : state) {
    if (!BareQuery(stmt, store::kConfigsKey, kDwordName, &data) || data.size() != 4)
      state.SkipWithError("read failed");
    uint32_t value;
    std::memcpy(&value, data.data(), 4);
    benchmark::DoNotOptimize(value);
  }
  sqlite3_finalize(stmt);
}

void WriteDwordValue(benchmark::State& state) {
  store::RegistryAccess& access = *Shared().access;
  uint32_t value = 0;
  for (auto _ : state) {
    // The value changes on every iteration, so each write really replaces the stored data.
    if (access.WriteDwordValue(store::kConfigsKey, "BenchValue", ++value) != 0)
      state.SkipWithError("write failed");
  }
}

// The same work as WriteDwordValue: the value is written only where its key exists, and a write
// that changed no row counts as failed.
void BareWriteDword(benchmark::State& state) {
  // Written as INSERT ... SELECT ... WHERE EXISTS, so no row is inserted when the configs key is
  // missing. The upsert replaces both the type and the data, as a store write of a DWORD does.
  sqlite3_stmt* stmt = Prepare(
      "INSERT INTO reg_values(path, fold, name, type, data)"
      " SELECT ?1, ?2, ?3, 4, ?4 WHERE EXISTS(SELECT 1 FROM reg_keys WHERE path=?1)"
      " ON CONFLICT(path, fold) DO UPDATE SET type=excluded.type, data=excluded.data");
  uint32_t value = 0;
  for (auto _ : state) {
    ++value;
    BindText(stmt, 1, platform::FoldName(store::kConfigsKey));
    BindText(stmt, 2, platform::FoldName("BenchValue"));
    BindText(stmt, 3, "BenchValue");
    sqlite3_bind_blob(stmt, 4, &value, 4, SQLITE_TRANSIENT);
    // Both a fresh insert and an update count as one change. A missing key gives zero changes and
    // is reported as a failure.
    if (sqlite3_step(stmt) != SQLITE_DONE || sqlite3_changes(Shared().bare) != 1)
      state.SkipWithError("write failed");
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

// The profile the fixture stored, read back whole (a text, a number and a secret block).
bool IsStoredProfile(const ProfileRecord& record) {
  // Checks one text field, one number and the secret block, so a decoding error in any of the
  // three kinds shows up as a failure.
  return std::strcmp(record.SSID, "Office-5G") == 0 && record.TxPower == 50 &&
         std::memcmp(record.Save1, "\x05\0\0\0alice", 9) == 0;
}

void ReadProfile(benchmark::State& state) {
  store::RegistryAccess& access = *Shared().access;
  for (auto _ : state) {
    ProfileRecord record{};
    if (store::ReadProfileValues(access, kProfile, &record) != 0 || !IsStoredProfile(record))
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(record);
  }
}

// Decodes one stored value into its record field, as the profile reader does.
void DecodeField(const store::RecordField& field, const uint8_t* data, size_t size,
                 ProfileRecord* record) {
  switch (field.kind) {
    case store::FieldKind::kText: {
      char* dest = store::TextField(record, field);
      size_t length = 0;
      // Text is stored at two bytes per character and only the first byte of each pair is kept.
      // Copying stops at a zero pair, at the end of the data, or at width - 1 characters, so the
      // bytes "O\0f\0\0\0" give "Of", always terminated.
      for (size_t i = 0; i + 1 < size && length + 1 < field.width && (data[i] | data[i + 1]);
           i += 2) {
        dest[length++] = static_cast<char>(data[i]);
      }
      dest[length] = '\0';
      break;
    }
    case store::FieldKind::kDword: {
      uint32_t value = 0;
      // Copies at most 4 bytes. A shorter value fills only the first bytes and the rest stays
      // zero.
      std::memcpy(&value, data, std::min<size_t>(size, 4));
      store::SetNumber(record, field, value);
      break;
    }
    case store::FieldKind::kSecret: {
      // A block of any other size is skipped, leaving the field as the zeroed record had it.
      if (size != store::kSecretBlockSize)
        break;
      uint8_t* dest = store::SecretField(record, field);
      std::memcpy(dest, data, store::kSecretBlockSize);
      // The block is unscrambled in place, using the key that belongs to this field's name.
      store::SecretScrambler::Unscramble(
          store::SecretScrambler::Block(dest, store::kSecretBlockSize),
          *store::FieldKeyFor(field.name));
      break;
    }
  }
}

// The same work as ReadProfile: the key's existence, one query for the key's values, each
// matched to its field and decoded, the four secret blocks unscrambled.
void BareReadProfile(benchmark::State& state) {
  // Statements for the key's existence and for all of the key's values, mirroring ReadProfile's
  // one existence check and one enumeration.
  sqlite3_stmt* exists = Prepare("SELECT 1 FROM reg_keys WHERE path=?1");
  sqlite3_stmt* select = Prepare("SELECT fold, data FROM reg_values WHERE path=?1");
  // The folded key is computed once, outside the timed loop.
  const std::string key = platform::FoldName(*store::ConfigKeyPath(kProfile));
  for (auto _ : state) {
    ProfileRecord record{};
    BindText(exists, 1, key);
    if (sqlite3_step(exists) != SQLITE_ROW)
      state.SkipWithError("no profile");
    sqlite3_reset(exists);
    BindText(select, 1, key);
    while (sqlite3_step(select) == SQLITE_ROW) {
      std::string_view fold(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
      // Each row is matched by a linear search over the profile fields, comparing folded names. A
      // row whose name matches no field is ignored.
      for (const store::RecordField& field : store::kProfileFields) {
        if (platform::FoldName(field.name) == fold) {
          DecodeField(field, static_cast<const uint8_t*>(sqlite3_column_blob(select, 1)),
                      static_cast<size_t>(sqlite3_column_bytes(select, 1)), &record);
          break;
        }
      }
    }
    // Reset only once the rows are used up, ready for the next iteration.
    sqlite3_reset(select);
    if (!IsStoredProfile(record))
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(record);
  }
  sqlite3_finalize(exists);
  sqlite3_finalize(select);
}

// Each registry primitive is registered next to its bare SQLite counterpart.
BENCHMARK(ReadDwordValue);
BENCHMARK(BareReadDword);
BENCHMARK(WriteDwordValue);
BENCHMARK(BareWriteDword);
BENCHMARK(ReadProfile);
BENCHMARK(BareReadProfile);

}  // namespace
}  // namespace zpk

BENCHMARK_MAIN();
