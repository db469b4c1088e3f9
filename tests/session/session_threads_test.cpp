// What the window's threads share, used at once: a radio-switch worker toggling the radio while
// the window thread refreshes and reads the configuration cache and a poller takes status
// snapshots. Built with ZPK_TSAN this runs under ThreadSanitizer (see README.md); in the normal
// suite under AddressSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "adapter/driver_channel.h"
#include "platform/memory_registry.h"
#include "session/session.h"

namespace zpk::session {
namespace {

constexpr uint32_t kQueryDriverVersion = 0x00010110;
constexpr uint8_t kNdisMajor = 6;
constexpr uint8_t kNdisMinor = 20;  // service level 4: the radio state is read live
constexpr int kToggles = 6;

// A driver device that any thread may use: it keeps the radio state and counts what it serves.
class SharedDevice : public platform::DeviceIo {
 public:
  std::unique_ptr<platform::DeviceHandle> Open(std::string_view) override {
    return std::make_unique<Handle>(*this);
  }
  uint32_t radio() const { return radio_.load(); }
  int versionQueries() const { return versionQueries_.load(); }

 private:
  class Handle : public platform::DeviceHandle {
   public:
    explicit Handle(SharedDevice& device) : device_(device) {}
    bool Control(uint32_t controlCode, uint8_t* buffer, uint32_t size,
                 uint32_t* bytesReturned) override {
      *bytesReturned = device_.Serve(controlCode == adapter::kControlCodeSet, buffer, size);
      return true;
    }

   private:
    SharedDevice& device_;
  };

  uint32_t Serve(bool set, uint8_t* buffer, uint32_t size) {
    uint32_t code;
    std::memcpy(&code, buffer, sizeof code);
    if (code == kQueryDriverVersion && size >= adapter::kDriverVersionSize) {
      ++versionQueries_;
      buffer[8] = kNdisMinor;
      buffer[9] = kNdisMajor;
    } else if (code == adapter::kCmdRadioControl && size >= adapter::kRadioControlSize) {
      uint32_t state = radio_.load();
      if (set)
        std::memcpy(&state, buffer + adapter::kCommandHeaderSize, sizeof state);
      radio_.store(state);
      std::memcpy(buffer + adapter::kCommandHeaderSize, &state, sizeof state);
    } else if (code == adapter::kCmdAdapterStatus && size >= adapter::kAdapterStatusSize) {
      uint32_t state =
          radio_.load() != 0 ? adapter::kCardNotAssociated : adapter::kCardRadioDisabled;
      std::memcpy(buffer + adapter::kCommandHeaderSize, &state, sizeof state);
    }
    return size;
  }

  std::atomic<uint32_t> radio_{1};
  std::atomic<int> versionQueries_{0};
};

class NobodyWaits : public platform::NamedEvents {
 public:
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view) override {
    return nullptr;
  }
};

class NoAdapters : public platform::NetworkAdapters {
 public:
  bool List(std::vector<platform::NetworkAdapter>* adapters) override {
    adapters->clear();
    return true;
  }
};

// The radio switch's settle time passes at once.
class InstantClock : public platform::Clock {
 public:
  TimePoint Now() override { return TimePoint{}; }
  void SleepFor(Duration) override {}
};

// The product's driver channel over the shared device, with a bridge that declines everything.
class Channel : public adapter::DriverChannel {
 public:
  explicit Channel(SharedDevice& device) : DriverChannel(device, events_, bridge_, AnyOsVersion) {}

 private:
  static bool AnyOsVersion(platform::OsVersion* version) {
    version->major = 6;
    version->minor = 1;
    return true;
  }
  NobodyWaits events_;
  adapter::DecliningBridge bridge_;
};

class SessionThreadsTest : public ::testing::Test {
 protected:
  SessionThreadsTest() {
    SessionParts parts;
    parts.registry = std::make_unique<platform::MemoryRegistry>();
    parts.driver = std::make_unique<Channel>(device_);
    parts.adapters = std::make_unique<NoAdapters>();
    parts.events = std::make_unique<NobodyWaits>();
    parts.clock = &clock_;
    session_ = std::make_unique<Session>(std::move(parts));
    session_->store().BootstrapConfigStore();
  }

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
