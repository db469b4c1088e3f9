// What the window's threads share, used at once: a radio-switch worker toggling the radio while
// the window thread refreshes and reads the configuration cache and a poller takes status
// snapshots. Built with ZPK_TSAN this runs under ThreadSanitizer (see README.md); in the normal
// suite under AddressSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "session/shared_session.h"

namespace zpk::session {
namespace {

constexpr int kToggles = 6;

using testing::Channel;
using testing::InstantClock;
using testing::SharedDevice;

class SessionThreadsTest : public ::testing::Test {
 protected:
  SessionThreadsTest() : session_(testing::SharedSession(device_, clock_)) {}

  SharedDevice device_;
  InstantClock clock_;
  std::unique_ptr<Session> session_;
};

TEST_F(SessionThreadsTest, RadioToggledWhileTheCacheIsRefreshedAndRead) {
  wifiManager& cache = session_->cache();
  const std::string firstName = cache.GetProfile(1).ConfigName;
  ASSERT_FALSE(firstName.empty());
  std::atomic<bool> toggling{true};

  std::thread radioWorker([&] {
    for (int i = 0; i < kToggles; ++i)
      cache.ToggleRadio();
    toggling = false;
  });
  std::thread poller([&] {
    while (toggling) {
      adapter::StatusRecord status = session_->ReadStatus();
      EXPECT_TRUE(status.cardState == adapter::kCardNotAssociated ||
                  status.cardState == adapter::kCardRadioDisabled);
      EXPECT_EQ(session_->driver().GetServiceLevel(), 4);
    }
  });
  int refreshes = 0;
  while (toggling || refreshes == 0) {
    EXPECT_EQ(cache.ReloadConfigs(), 0);
    EXPECT_EQ(cache.GetProfile(1).ConfigName, firstName);
    EXPECT_EQ(cache.profileCount(), 1u);
    cache.GetThirdPartyConfig();
    uint32_t copied = cache.globalCopy().RadioState;
    EXPECT_LE(copied, 1u);
    cache.IsRadioEnabled();
    ++refreshes;
  }
  radioWorker.join();
  poller.join();

  // An even number of toggles leaves the radio as it was, live and stored.
  EXPECT_EQ(device_.radio(), 1u);
  EXPECT_TRUE(cache.IsRadioEnabled());
  store::GlobalConfig stored;
  session_->globals().ReadGlobalConfig(&stored);
  EXPECT_EQ(uint32_t{stored.RadioState}, 1u);
  // The level was probed once, however many threads asked first.
  EXPECT_EQ(device_.versionQueries(), 1);
}

TEST(DriverChannelThreadsTest, ThreadsAskingTheLevelFirstAllSeeTheProbedLevel) {
  SharedDevice device;
  Channel channel(device);
  std::atomic<int> stale{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      if (channel.GetServiceLevel() != 4)
        ++stale;
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(stale.load(), 0);
  EXPECT_EQ(device.versionQueries(), 1);
}

}  // namespace
}  // namespace zpk::session
