// The product's store shared by processes: a writer killed at any moment leaves each profile
// wholly old or wholly new, and writers running at once all succeed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sqlite_registry.h"
#include "store/record_io.h"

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

class RegistryProcessTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zpk-processes-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = (dir_ / "registry.db").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<platform::SqliteRegistry> Open() {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(path_, &error);
    EXPECT_NE(registry, nullptr) << error;
    return registry;
  }

  std::filesystem::path dir_;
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
    if (settledWrites == 0)
      usleep(static_cast<useconds_t>(run * 337 % 5000));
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
    writers[w] = Spawn(path_, [&, w](platform::Registry& registry) {
      char go;
      if (read(start[0], &go, 1) != 1)
        return 2;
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
  close(start[0]);
  ASSERT_EQ(write(start[1], "gg", 2), 2);
  close(start[1]);
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
  }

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

}  // namespace
}  // namespace zpk::store
