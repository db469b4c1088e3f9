// Profile store operations on the SQLite registry, each beside the bare SQLite work it implies:
// the same number of point reads and writes on the same table, in one transaction.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adapter/adapter_status.h"
#include "adapter/driver_commands.h"
#include "platform/network_adapters.h"
#include "platform/sqlite_registry.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "support/temp_dir.h"

namespace zpk {
namespace {

// A driver that takes nothing: the benchmarks measure the store, not the transport.
class SilentDriver : public adapter::DriverCommands {
 public:
  // Returns 0 for every command, so no call made through this driver gets anything back and the
  // timings cover the store's registry work only.
  uint32_t SendCommand(adapter::Direction, uint32_t, uint8_t*, uint32_t) override { return 0; }
  int GetServiceLevel() override { return 1; }
  bool SignalAutoProfileEvent() override { return false; }
};

// Reports an empty adapter list as a successful lookup, so the status code built over it finds no
// adapter without failing.
class NoAdapters : public platform::NetworkAdapters {
 public:
  bool List(std::vector<platform::NetworkAdapter>* adapters) override {
    // Cleared first so whatever the caller passed in comes back empty.
    adapters->clear();
    return true;
  }
};

// Counts the point reads and writes an operation makes, to size the bare comparison.
class CountingRegistry : public platform::Registry {
 public:
  // Every call is forwarded to `inner_`: key and value lookups and subkey listings count as reads,
  // and creating or deleting keys and setting or deleting values count as writes.
  explicit CountingRegistry(platform::Registry& inner) : inner_(inner) {}
  bool KeyExists(std::string_view key) override {
    ++reads;
    return inner_.KeyExists(key);
  }
  platform::RegStatus CreateKey(std::string_view key) override {
    ++writes;
    return inner_.CreateKey(key);
  }
  platform::RegStatus DeleteKey(std::string_view key) override {
    ++writes;
    return inner_.DeleteKey(key);
  }
  platform::RegStatus QueryValue(std::string_view key, std::string_view name,
                                 platform::RegValue* out) override {
    ++reads;
    return inner_.QueryValue(key, name, out);
  }
  platform::RegStatus SetValue(std::string_view key, std::string_view name, platform::RegType type,
                               std::span<const uint8_t> data) override {
    ++writes;
    return inner_.SetValue(key, name, type, data);
  }
  platform::RegStatus DeleteValue(std::string_view key, std::string_view name) override {
    ++writes;
    return inner_.DeleteValue(key, name);
  }
  platform::RegStatus EnumValues(std::string_view key,
                                 std::vector<platform::RegValue>* out) override {
    // Reading a key's values at once stands for one point read per value.
    platform::RegStatus status = inner_.EnumValues(key, out);
    // An enumeration counts one read per value returned, and at least one, so a key with 14 values
    // adds 14 and an empty key still adds 1 for the lookup itself.
    reads += std::max<int>(1, static_cast<int>(out->size()));
    return status;
  }
  platform::RegStatus EnumSubkeys(std::string_view key, std::vector<std::string>* out) override {
    ++reads;
    return inner_.EnumSubkeys(key, out);
  }
  // Flushes and transaction control are forwarded without counting, because BareWork always wraps
  // its work in a single transaction of its own.
  platform::RegStatus Flush(std::string_view key) override { return inner_.Flush(key); }
  platform::RegStatus BeginTransaction() override { return inner_.BeginTransaction(); }
  platform::RegStatus CommitTransaction() override { return inner_.CommitTransaction(); }
  void RollbackTransaction() override { inner_.RollbackTransaction(); }

  // Public so that Fixture::Count can zero them before each measured operation.
  int reads = 0;
  int writes = 0;

 private:
  // Must outlive this wrapper, since every call goes through this reference.
  platform::Registry& inner_;
};

// A registry file holding 20 profiles, profile 1 active, and the store over it.
struct Fixture {
  // Each tag gets its own database file. The store reaches the registry only through `counting`,
  // so every read and write it makes is tallied. Seeding happens here, so every benchmark starts
  // on the same data.
  explicit Fixture(const char* tag) : path(dir.path() + "/" + tag + ".db") {
    std::string error;
    registry = platform::SqliteRegistry::Open(path, &error);
    counting = std::make_unique<CountingRegistry>(*registry);
    access = std::make_unique<store::RegistryAccess>(*counting);
    status = std::make_unique<adapter::AdapterStatus>(driver, *access, adapters);
    globals = std::make_unique<store::GlobalSettings>(*access, driver, *status);
    configStore = std::make_unique<store::ConfigStore>(*access, *globals, driver, *status);
    Seed();
  }
  // The store is released before the registry it reads and writes through is closed.
  ~Fixture() {
    configStore.reset();
    registry.reset();
  }

  // Writes profiles 1 to kMaxProfiles, sets the profile count and makes profile 1 active, all in
  // one registry transaction. BM_DeleteFirstOfTwenty calls it again to restore the deleted
  // profile.
  void Seed() {
    platform::RegistryTransaction transaction(*registry);
    for (store::ConfigIndex index = 1; index <= store::kMaxProfiles; ++index) {
      store::ProfileRecord record{};
      // With "%02d", index 1 gives "Profile 01" and index 20 gives "Profile 20", the names the
      // benchmarks below look up.
      std::snprintf(record.ConfigName, sizeof record.ConfigName, "Profile %02d", index);
      std::strcpy(record.SSID, "Network");
      record.PowerSave = 2;
      record.RadioMode = 10;
      // Fills 20 bytes of Save1 past its first four, so that block is not all zero when it is
      // written.
      std::memset(record.Save1 + 4, 'u', 20);
      configStore->WriteProfile(index, &record);
    }
    access->WriteDwordValue(store::kConfigsKey, store::kNumConfigsValue, store::kMaxProfiles);
    access->WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 1);
    transaction.Commit();
  }

  // Runs `op` once and returns the reads and writes it made.
  std::pair<int, int> Count(const std::function<void()>& op) {
    // Both counters start at zero, so the pair covers exactly this one run of `op` and nothing
    // done before it, seeding included.
    counting->reads = counting->writes = 0;
    op();
    return {counting->reads, counting->writes};
  }

  testing::TempDir dir;
  std::string path;
  SilentDriver driver;
  NoAdapters adapters;
  std::unique_ptr<platform::SqliteRegistry> registry;
  std::unique_ptr<CountingRegistry> counting;
  std::unique_ptr<store::RegistryAccess> access;
  std::unique_ptr<adapter::AdapterStatus> status;
  std::unique_ptr<store::GlobalSettings> globals;
  std::unique_ptr<store::ConfigStore> configStore;
};

// The fourteen profile value names, in the form the bare statements bind against the value table's
// fold column.
constexpr const char* kProfileValueNames[] = {
    "configname", "ssid",    "clientname", "txpower", "authtype", "eaptype", "powersave",
    "weptype",    "bitrate", "radiomode",  "save1",   "save2",    "save3",   "save4"};
// Must match the number of names above, because NameOfRow and KeyOfRow both divide rows by it.
constexpr int kProfileValueCount = 14;

// For example, row 15 gives 15 % 14 = 1, which is "ssid".
const char* NameOfRow(int row) {
  return kProfileValueNames[row % kProfileValueCount];
}

// The folded key paths of profiles 1 to kMaxProfiles, built once on the first call. Row 30 gives
// 30 / 14 = 2, then 2 % 20 = 2, which is the key of profile 3.
const char* KeyOfRow(int row) {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> folded;
    for (store::ConfigIndex index = 1; index <= store::kMaxProfiles; ++index)
      folded.push_back(platform::FoldName(*store::ConfigKeyPath(index)));
    return folded;
  }();
  // The returned pointer stays valid for the whole run because the vector is static, and Run
  // relies on that when it binds it with SQLITE_STATIC.
  return keys[static_cast<size_t>(row / kProfileValueCount % store::kMaxProfiles)].c_str();
}

// The bare work: `reads` primary-key lookups and `writes` upserts of 128-byte values into the
// registry's value table, spread over the profile keys, in one transaction, with the store's
// settings (a log synced at every commit) unless told otherwise.
class BareWork {
 public:
  explicit BareWork(const std::string& path, const char* synchronous = "FULL") {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    std::string settings =
        std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + synchronous + ";";
    sqlite3_exec(db_, settings.c_str(), nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "SELECT data FROM reg_values WHERE path=?1 AND fold=?2", -1, &read_,
                       nullptr);
    // An upsert keyed on path and fold, with the name set equal to the fold. A row that already
    // exists has only its data replaced.
    sqlite3_prepare_v2(db_,
                       "INSERT INTO reg_values(path, fold, name, type, data) VALUES(?1,?2,?2,3,?3)"
                       " ON CONFLICT(path, fold) DO UPDATE SET data=excluded.data",
                       -1, &write_, nullptr);
  }
  ~BareWork() {
    sqlite3_finalize(read_);
    sqlite3_finalize(write_);
    sqlite3_close(db_);
  }

  // Row i is value i % 14 of profile key (i / 14) % 20: the operations read and write rows all
  // over the profile keys, so the bare work touches as many rows (and pages) as they do.
  void Run(int reads, int writes) {
    // The same 128 zero bytes are written on every call.
    uint8_t blob[128] = {};
    // IMMEDIATE takes the write lock at the start, so all the reads and writes share one
    // transaction and one commit, as one store operation does.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < reads; ++i) {
      sqlite3_bind_text(read_, 1, KeyOfRow(i), -1, SQLITE_STATIC);
      sqlite3_bind_text(read_, 2, NameOfRow(i), -1, SQLITE_STATIC);
      // Rows that are not stored return no row and are simply passed over.
      if (sqlite3_step(read_) == SQLITE_ROW)
        benchmark::DoNotOptimize(sqlite3_column_blob(read_, 0));
      // Resetting here lets the statement be bound again for the next row.
      sqlite3_reset(read_);
    }
    // Writes start at row 0 again, so they land on the same rows the reads touched first.
    for (int i = 0; i < writes; ++i) {
      sqlite3_bind_text(write_, 1, KeyOfRow(i), -1, SQLITE_STATIC);
      sqlite3_bind_text(write_, 2, NameOfRow(i), -1, SQLITE_STATIC);
      sqlite3_bind_blob(write_, 3, blob, sizeof blob, SQLITE_STATIC);
      sqlite3_step(write_);
      sqlite3_reset(write_);
    }
    // With synchronous=FULL, this commit waits for the log to reach the disk, once per call.
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
};

// Puts the counts beside each timing, so that an operation and its bare counterpart can be checked
// to be doing the same amount of work.
void ReportCounts(benchmark::State& state, std::pair<int, int> counts) {
  state.counters["reads"] = counts.first;
  state.counters["writes"] = counts.second;
}

void BM_ReadAllProfiles(benchmark::State& state) {
  Fixture fixture("readall");
  store::ProfileRecord records[store::kMaxProfiles];
  uint32_t count = 0;
  auto op = [&] { fixture.configStore->ReadAllProfiles(records, &count); };
  // This counted run is made before timing starts, so every timed run finds the state it left
  // behind.
  ReportCounts(state, fixture.Count(op));
  for (auto _ : state)
    op();
}

void BM_GetConfigIndexOfLast(benchmark::State& state) {
  Fixture fixture("index");
  // "Profile 20" is the last profile Seed writes.
  auto op = [&] { benchmark::DoNotOptimize(fixture.configStore->GetConfigIndex("Profile 20")); };
  ReportCounts(state, fixture.Count(op));
  for (auto _ : state)
    op();
}

// After the counted run, profile 20 is already active, so each timed run repeats the same
// activation from the same state.
void BM_ActivateConfig(benchmark::State& state) {
  Fixture fixture("activate");
  auto op = [&] { fixture.configStore->ActivateConfig("Profile 20"); };
  ReportCounts(state, fixture.Count(op));
  for (auto _ : state)
    op();
}

void BM_DeleteFirstOfTwenty(benchmark::State& state) {
  Fixture fixture("delete");
  // The global profile key is removed directly on the registry, bypassing the counter, before
  // anything is counted.
  fixture.registry->DeleteKey(*store::ConfigKeyPath(store::kGlobalIndex));
  auto op = [&] { fixture.configStore->DeleteProfile("Profile 01"); };
  // Profile 2 is made active before each delete, so the profile removed is never the active one.
  fixture.access->WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 2);
  ReportCounts(state, fixture.Count(op));
  for (auto _ : state) {
    // Reseeding runs with the timer paused, so only DeleteProfile is timed and each run finds all
    // profiles present again.
    state.PauseTiming();
    fixture.Seed();
    fixture.access->WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 2);
    state.ResumeTiming();
    op();
  }
}

// Durability: what a flush (a checkpoint that never waits) adds to an activation.
void BM_ActivateConfigAndFlush(benchmark::State& state) {
  // Reports no read and write counts. It times the activation and the flush together.
  Fixture fixture("flush");
  for (auto _ : state) {
    fixture.configStore->ActivateConfig("Profile 20");
    fixture.configStore->FlushConfigs();
  }
}

// The bare counterparts take their counts from one run of the operation.
void BareFor(benchmark::State& state, const char* tag, const std::function<void(Fixture&)>& op,
             const char* synchronous = "FULL") {
  // The operation runs once on a fresh file to get its counts. BareWork then repeats that many
  // reads and writes on the same file through its own connection, while the fixture's connection
  // stays open.
  Fixture fixture(tag);
  auto counts = fixture.Count([&] { op(fixture); });
  ReportCounts(state, counts);
  BareWork bare(fixture.path, synchronous);
  for (auto _ : state)
    bare.Run(counts.first, counts.second);
}

void BM_Bare_ReadAllProfiles(benchmark::State& state) {
  BareFor(state, "bare-readall", [](Fixture& f) {
    store::ProfileRecord records[store::kMaxProfiles];
    uint32_t count = 0;
    f.configStore->ReadAllProfiles(records, &count);
  });
}

void BM_Bare_GetConfigIndexOfLast(benchmark::State& state) {
  BareFor(state, "bare-index", [](Fixture& f) { f.configStore->GetConfigIndex("Profile 20"); });
}

void BM_Bare_ActivateConfig(benchmark::State& state) {
  BareFor(state, "bare-activate", [](Fixture& f) { f.configStore->ActivateConfig("Profile 20"); });
}

// Durability: the activation's bare work with a log synced only at checkpoints, which a power
// loss may take back.
void BM_Bare_ActivateConfig_SynchronousNormal(benchmark::State& state) {
  // synchronous=NORMAL with WAL syncs only at checkpoints, so this measures the commit without the
  // wait for the disk.
  BareFor(
      state, "bare-activate-normal",
      [](Fixture& f) { f.configStore->ActivateConfig("Profile 20"); }, "NORMAL");
}

void BM_Bare_DeleteFirstOfTwenty(benchmark::State& state) {
  // DeleteKey goes to the registry directly and is not counted, while the active-profile write
  // goes through the counter and is included in the counts.
  BareFor(state, "bare-delete", [](Fixture& f) {
    f.registry->DeleteKey(*store::ConfigKeyPath(store::kGlobalIndex));
    f.access->WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 2);
    f.configStore->DeleteProfile("Profile 01");
  });
}

// Each operation is registered right before its bare counterpart, so they appear side by side in
// the report.
BENCHMARK(BM_ReadAllProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_ReadAllProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetConfigIndexOfLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_GetConfigIndexOfLast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivateConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_ActivateConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteFirstOfTwenty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_DeleteFirstOfTwenty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare_ActivateConfig_SynchronousNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActivateConfigAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zpk

BENCHMARK_MAIN();
