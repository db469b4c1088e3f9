// The product's store shared by processes: a writer killed at any moment leaves each profile
// wholly old or wholly new, writers running at once all succeed, and profile operations racing
// in several processes leave a whole profile list.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "adapter/adapter_status.h"
#include "platform/sqlite_registry.h"
#include "store/config_store.h"
#include "store/fake_driver.h"
#include "store/global_settings.h"
#include "store/record_io.h"
#include "store/store_results.h"
#include "support/temp_dir.h"

namespace zpk::store {
namespace {

constexpr ConfigIndex kProfile = 3;

ProfileRecord Profile(char fill, uint32_t number) {
  ProfileRecord record{};
  std::memset(record.ConfigName, fill, sizeof record.ConfigName - 1);
  std::memset(record.SSID, fill, 10);
  std::memset(record.ClientName, fill, 5);
  record.TxPower = number;
  record.AuthType = number + 1;
  record.EAPType = number + 2;
  record.PowerSave = number + 3;
  record.WEPType = number + 4;
  record.BitRate = number + 5;
  record.RadioMode = number + 6;
  for (auto* block : {record.Save1, record.Save2, record.Save3, record.Save4})
    std::memset(block, fill, kSecretBlockSize);
  return record;
}

class RegistryProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = (dir_ / "registry.db").string(); }

  std::unique_ptr<platform::SqliteRegistry> Open() {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(path_, &error);
    EXPECT_NE(registry, nullptr) << error;
    return registry;
  }

  zpk::testing::TempDir temp_;
  std::filesystem::path dir_ = temp_.path();
  std::string path_;
};

// Runs `work` in a child process on its own connection; the child exits with work's result.
template <typename Work>
pid_t Spawn(const std::string& path, Work work) {
  pid_t pid = fork();
  if (pid == 0) {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(path, &error);
    _exit(registry ? work(*registry) : 100);
  }
  return pid;
}

// Spawn, with the child waiting for its byte on the `start` pipe first, so that all start at once.
template <typename Work>
pid_t SpawnWaiting(const std::string& path, int start[2], Work work) {
  return Spawn(path, [start, work](platform::Registry& registry) {
    char go;
    if (read(start[0], &go, 1) != 1)
      return 2;
    return work(registry);
  });
}

// Lets the children waiting on the `start` pipe go (one byte each) and waits until every one has
// exited with 0.
template <size_t N>
void StartAndWait(int start[2], const pid_t (&children)[N]) {
  close(start[0]);
  const std::string go(N, 'g');
  ASSERT_EQ(write(start[1], go.data(), N), static_cast<ssize_t>(N));
  close(start[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  }
}

TEST_F(RegistryProcessTest, KilledProfileWriterLeavesOldOrNewRecord) {
  const ProfileRecord first = Profile('a', 10);
  const ProfileRecord second = Profile('b', 20);
  {
    auto registry = Open();
    ASSERT_NE(registry, nullptr);
    RegistryAccess access(*registry);
    ASSERT_EQ(WriteProfileValues(access, kProfile, first), 0);
  }
  // Every third run the writer stops after writing the second record, and the next after writing
  // the first again, so both outcomes are seen whatever the scheduling; the other runs kill it at
  // varied moments in the middle of its writes.
  constexpr int kRuns = 30;
  for (int run = 0; run < kRuns; ++run) {
    const int settledWrites = run % 3 == 2 ? 0 : run % 3 + 1;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = Spawn(path_, [&](platform::Registry& registry) {
      RegistryAccess access(registry);
      for (int i = 0;; ++i) {
        if (WriteProfileValues(access, kProfile, i % 2 ? first : second) != 0)
          return 1;
        if (i + 1 == std::max(settledWrites, 1))
          (void)!write(ready[1], "r", 1);
        if (i + 1 == settledWrites)
          pause();  // waits for the kill
      }
    });
    ASSERT_GT(child, 0);
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer never finished a record";
    close(ready[0]);
    // Unsettled runs stop at varied moments within the writes; each commit waits for the disk,
    // so the window spans several of them.
    if (settledWrites == 0)
      usleep(static_cast<useconds_t>(run * 3371 % 60000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    auto registry = Open();
    ASSERT_NE(registry, nullptr);
    RegistryAccess access(*registry);
    ProfileRecord read{};  // every field of both records is nonzero, so a missing value shows
    ASSERT_EQ(ReadProfileValues(access, kProfile, &read), 0);
    bool isFirst = std::memcmp(&read, &first, sizeof read) == 0;
    bool isSecond = std::memcmp(&read, &second, sizeof read) == 0;
    if (settledWrites == 1)
      EXPECT_TRUE(isSecond) << "run " << run << ": the last record written is lost";
    else if (settledWrites == 2)
      EXPECT_TRUE(isFirst) << "run " << run << ": the last record written is lost";
    else
      EXPECT_TRUE(isFirst || isSecond) << "run " << run << ": a mix of two records";
  }
}

TEST_F(RegistryProcessTest, TwoWritersAtOnceBothSucceed) {
  {
    auto registry = Open();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(RegistryAccess(*registry).CreateConfigKey(kConfigsKey), 0);
  }
  constexpr int kWrites = 150;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = SpawnWaiting(path_, start, [&, w](platform::Registry& registry) {
      RegistryAccess access(registry);
      int failures = 0;
      for (int i = 0; i < kWrites; ++i) {
        std::string name = "W" + std::to_string(w) + "_" + std::to_string(i);
        failures += access.WriteDwordValue(kConfigsKey, name, static_cast<uint32_t>(i));
        if (i % 10 == 0)
          failures += WriteProfileValues(access, 1 + w, Profile(static_cast<char>('p' + w), i));
      }
      return failures == 0 ? 0 : 1;
    });
    ASSERT_GT(writers[w], 0);
  }
  StartAndWait(start, writers);

  auto registry = Open();
  ASSERT_NE(registry, nullptr);
  RegistryAccess access(*registry);
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < kWrites; ++i) {
      uint32_t value = 0;
      std::string name = "W" + std::to_string(w) + "_" + std::to_string(i);
      ASSERT_EQ(access.ReadDwordValue(kConfigsKey, name, &value), 0) << name;
      EXPECT_EQ(value, static_cast<uint32_t>(i));
    }
    ProfileRecord read{};
    ProfileRecord last = Profile(static_cast<char>('p' + w), (kWrites - 1) / 10 * 10);
    ASSERT_EQ(ReadProfileValues(access, 1 + w, &read), 0);
    EXPECT_EQ(std::memcmp(&read, &last, sizeof read), 0);
  }
}

// A profile store of its own over one registry connection, as each process of the product has.
struct ProcessStore {
  explicit ProcessStore(platform::Registry& registry) : access(registry) {}
  RegistryAccess access;
  testing::FakeDriver driver;
  testing::NoNetworkAdapters adapters;
  adapter::AdapterStatus status{driver, access, adapters};
  GlobalSettings globals{access, driver, status};
  ConfigStore store{access, globals, driver, status};
};

ProfileRecord NamedProfile(const std::string& name) {
  ProfileRecord record{};
  std::memcpy(record.ConfigName, name.data(), std::min(name.size(), sizeof record.ConfigName - 1));
  record.PowerSave = 2;
  record.RadioMode = 10;
  return record;
}

// One process's round: add a profile, rename it, activate it and the base profile again, delete
// it. Returns the number of steps that did not do what they do alone.
int ProfileRound(ConfigStore& store, const std::string& name) {
  const std::string renamed = name + "r";
  ProfileRecord added = NamedProfile(name);
  ProfileRecord edited = NamedProfile(renamed);
  int wrong = store.AddProfile(&added) != kResultDone;
  wrong += store.CommitProfile(name.c_str(), &edited) != kResultDone;
  wrong += store.ActivateConfig(renamed.c_str()) != kResultDone;
  wrong += store.ActivateConfig("Base") != kResultDone;
  wrong += store.DeleteProfile(renamed.c_str()) != kResultDone;
  return wrong;
}

TEST_F(RegistryProcessTest, RacingProfileOperationsLeaveAWholeProfileList) {
  {
    auto registry = Open();
    ASSERT_NE(registry, nullptr);
    ProcessStore base(*registry);
    ASSERT_EQ(base.store.BootstrapConfigStore(), kResultDone);
    ProfileRecord record = NamedProfile("Base");
    ASSERT_EQ(base.store.CommitProfile(kDefaultProfileName, &record), kResultDone);
  }
  constexpr int kProcesses = 3;
  constexpr auto kRunTime = std::chrono::milliseconds(1500);
  // However slow the machine, each process races through this many whole rounds (each with its
  // activations) after the run time, if it has not done so within it.
  constexpr int kMinimumRounds = 5;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t workers[kProcesses];
  for (int w = 0; w < kProcesses; ++w) {
    workers[w] = SpawnWaiting(path_, start, [&, w](platform::Registry& registry) {
      ProcessStore own(registry);
      int wrong = 0;
      auto end = std::chrono::steady_clock::now() + kRunTime;
      for (int round = 0; round < kMinimumRounds || std::chrono::steady_clock::now() < end; ++round)
        wrong += ProfileRound(own.store, "W" + std::to_string(w) + "_" + std::to_string(round));
      return wrong == 0 ? 0 : 1;
    });
    ASSERT_GT(workers[w], 0);
  }
  StartAndWait(start, workers);

  // Every round undid itself: the base profile alone is left, counted once, active.
  auto registry = Open();
  ASSERT_NE(registry, nullptr);
  ProcessStore check(*registry);
  uint32_t count = 0;
  ASSERT_EQ(check.store.GetProfileCount(&count), kResultDone);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(check.store.GetConfigIndex("Base"), 1);
  ConfigIndex active = -1;
  check.store.GetActiveConfig(&active, nullptr);
  EXPECT_EQ(active, 1);
  std::vector<std::string> keys;
  ASSERT_EQ(registry->EnumSubkeys(kConfigsKey, &keys), platform::RegStatus::kOk);
  std::set<std::string> profileKeys;
  for (const std::string& key : keys) {
    if (key.rfind("Config", 0) == 0)
      profileKeys.insert(key);
  }
  EXPECT_EQ(profileKeys, std::set<std::string>{"Config01"});
}

}  // namespace
}  // namespace zpk::store
