/*
 * Tests platform services that live on the filesystem and on Unix sockets: the runtime directory
 * checks, OS version parsing with its environment override, named events, published adapter
 * entries and device I/O. Each test works in its own TempDir, and every service takes that base
 * directory, so tests share no state. Device tests pair a SocketDeviceIo client with OneShotPeer.
 * The peer is a background thread that plays the device's side of a single framed request and
 * reply.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <thread>

#include "platform/device_frame.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/network_adapters.h"
#include "platform/os_version.h"
#include "platform/paths.h"
#include "platform/unix_socket.h"
#include "support/temp_dir.h"
#include "support/untrusted_dir.h"

namespace zpk::platform {
namespace {

using zpk::testing::TempDir;

TEST(RuntimeDirTest, AFolderOfThisUserAloneIsUsedOrMade) {
  TempDir made;  // mkdtemp's folder, as the tests' own runtime folders are
  std::string error;
  // An existing directory made by this user with mode 0700 is accepted as it is.
  EXPECT_TRUE(PrepareRuntimeDir(made.path(), &error)) << error;
  const std::string missing = made.path() + "/zpk";
  // A missing last component is created, and the checks below require it to be a real directory
  // with mode exactly 0700.
  EXPECT_TRUE(PrepareRuntimeDir(missing, &error)) << error;
  struct stat info {};
  ASSERT_EQ(lstat(missing.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Missing parents are not created. The error text must name the full path that was asked for.
  EXPECT_FALSE(PrepareRuntimeDir(made.path() + "/no/such/parent", &error));
  EXPECT_NE(error.find("cannot create the runtime directory " + made.path() + "/no/such/parent"),
            std::string::npos)
      << error;
}

TEST(RuntimeDirTest, AFolderOthersCouldHavePreparedIsRefused) {
  using zpk::testing::UntrustedDir;
  struct Case {
    UntrustedDir kind;
    const char* fault;
  };
  // Each case is one way another user could have planted or opened the directory. The fault text
  // is the exact reason placed between the path and the refusal.
  const Case cases[] = {
      {UntrustedDir::kOpenToAll, "grants access to group or others (mode 0777)"},
      {UntrustedDir::kOtherOwner, "belongs to user 65534, not to user 0"},
      {UntrustedDir::kSymbolicLink, "is a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(zpk::testing::UntrustedDirName(c.kind));
    TempDir base;
    const std::string dir = zpk::testing::MakeUntrustedDir(c.kind, base.path());
    // An empty path means the case could not be built here. That is accepted for the other-owner
    // case alone.
    if (dir.empty()) {
      ASSERT_EQ(c.kind, UntrustedDir::kOtherOwner) << "only another owner may need root";
      continue;
    }
    // The path with and without a trailing slash must be refused alike, and the message repeats it
    // exactly as given.
    for (const std::string& named : {dir, dir + "/"}) {
      std::string error;
      EXPECT_FALSE(PrepareRuntimeDir(named, &error));
      EXPECT_EQ(error, "the runtime directory " + named + " " + c.fault + "; refusing to use it");
    }
  }
}

TEST(OsVersionTest, ParsesMajorAndMinor) {
  struct Case {
    const char* text;
    bool ok;
    uint32_t major, minor;
  };
  // Only one or two non-negative decimal parts are accepted, and a missing minor becomes 0. A
  // dangling dot, a third part, a sign or letters all fail.
  for (Case c : {Case{"6.1", true, 6, 1}, Case{"10", true, 10, 0}, Case{"6.", false, 0, 0},
                 Case{"", false, 0, 0}, Case{"six", false, 0, 0}, Case{"6.1.2", false, 0, 0},
                 Case{"-6.1", false, 0, 0}}) {
    OsVersion version;
    EXPECT_EQ(ParseOsVersion(c.text, &version), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(version.major, c.major);
      EXPECT_EQ(version.minor, c.minor);
    }
  }
}

TEST(OsVersionTest, SettingOrDefault) {
  OsVersion version;
  // With the variable unset, the query reports 6.1. A set value overrides it, and an unparsable
  // one makes the query fail.
  unsetenv("ZPK_OS_VERSION");
  ASSERT_TRUE(QueryOsVersion(&version));
  EXPECT_EQ(version.major, 6u);
  EXPECT_EQ(version.minor, 1u);
  setenv("ZPK_OS_VERSION", "10.0", 1);
  ASSERT_TRUE(QueryOsVersion(&version));
  EXPECT_EQ(version.major, 10u);
  setenv("ZPK_OS_VERSION", "garbage", 1);
  EXPECT_FALSE(QueryOsVersion(&version));
  // Unset again so later tests in the process see the default.
  unsetenv("ZPK_OS_VERSION");
}

TEST(NamedEventTest, OpenFailsWhileNobodyWaits) {
  TempDir dir;
  SocketNamedEvents events(dir.path());
  // Opening an event succeeds only while a waiter is bound to its name, so with none it fails.
  EXPECT_FALSE(events.OpenForModify("Global\\Test"));
  {
    EventWaiter waiter(dir.path(), "Global\\Test");
    ASSERT_TRUE(waiter.valid());
    EXPECT_FALSE(waiter.Wait(std::chrono::milliseconds(0)));
    auto event = events.OpenForModify("Global\\Test");
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->Set());
    EXPECT_TRUE(event->Set());
    EXPECT_TRUE(waiter.Wait(std::chrono::milliseconds(1000)));
    EXPECT_FALSE(waiter.Wait(std::chrono::milliseconds(0)));  // both sets consumed at once
  }
  // The waiter was destroyed at the end of the block, so opening fails again.
  EXPECT_FALSE(events.OpenForModify("Global\\Test"));
  // A socket file left behind by a waiter that died is not a waiter.
  std::string path = EventSocketPath(dir.path(), "Global\\Stale");
  {
    // The socket closes when this Fd leaves the block, but its file stays on disk, as the exists
    // check confirms. That leaves a stale file with nothing bound to it.
    Fd stale = BindDatagram(path);
    ASSERT_TRUE(stale.valid());
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(events.OpenForModify("Global\\Stale"));
}

TEST(AdapterEntryTest, ParseTable) {
  struct Case {
    const char* text;
    bool ok;
    const char* description;
    const char* address;
  };
  // An entry is a description line followed by an address line. The address may be empty, the
  // description may not, and the description must end in a newline. A given address must be valid
  // dotted IPv4, so 300 is refused.
  for (Case c : {Case{"Pelvar MRW\n10.20.0.113\n", true, "Pelvar MRW", "10.20.0.113"},
                 Case{"Pelvar MRW\n\n", true, "Pelvar MRW", ""},
                 Case{"Pelvar MRW\n", true, "Pelvar MRW", ""}, Case{"Pelvar MRW", false, "", ""},
                 Case{"\n10.0.0.1\n", false, "", ""}, Case{"X\n10.0.0.300\n", false, "", ""},
                 Case{"X\nabc\n", false, "", ""}}) {
    auto adapter = ParseAdapterEntry(c.text);
    ASSERT_EQ(adapter.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(adapter->description, c.description);
      EXPECT_EQ(adapter->firstIpv4, c.address);
    }
  }
}

TEST(AdapterEntryTest, PublishedEntriesFollowTheMachinesInterfaces) {
  TempDir dir;
  // The entry is expected after the machine's own interfaces, so the test looks at the last
  // adapter listed.
  ASSERT_TRUE(PublishAdapterEntry(dir.path(), "mrw0", {"Pelvar MRW", "10.1.2.3"}));
  SystemNetworkAdapters adapters(dir.path());
  std::vector<NetworkAdapter> list;
  ASSERT_TRUE(adapters.List(&list));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back().description, "Pelvar MRW");
  EXPECT_EQ(list.back().firstIpv4, "10.1.2.3");
  // After removal, no listed adapter may still carry that description.
  ASSERT_TRUE(RemoveAdapterEntry(dir.path(), "mrw0"));
  ASSERT_TRUE(adapters.List(&list));
  for (const auto& adapter : list)
    EXPECT_NE(adapter.description, "Pelvar MRW");
}

// A device peer that reads one request and answers with the given bytes (or nothing).
class OneShotPeer {
 public:
  // The listener is bound here, before the test opens the device, so the client never reaches a
  // socket that does not exist yet. The thread accepts one connection and reads the 8-byte header
  // and the body length it declares. It then sends the reply bytes as given, malformed ones
  // included.
  OneShotPeer(const std::string& dir, std::vector<uint8_t> reply, bool answer = true)
      : ready_(EnsureRuntimeDir(dir, "device")),
        listener_(ListenStream(DeviceSocketPath(dir, "\\\\.\\dev"))) {
    EXPECT_TRUE(ready_ && listener_.valid());
    thread_ = std::thread([this, reply, answer] {
      WaitReadable(listener_.get(), DeadlineIn(std::chrono::seconds(5)));
      Fd connection(accept(listener_.get(), nullptr, nullptr));
      std::array<uint8_t, 8> header{};
      ReceiveAll(connection.get(), header.data(), 8, DeadlineIn(std::chrono::seconds(5)));
      auto decoded = DecodeFrameHeader(header);
      // A header that does not decode gives an empty body, so the peer still reaches its reply
      // step.
      std::vector<uint8_t> body(decoded ? decoded->length : 0);
      ReceiveAll(connection.get(), body.data(), body.size(), DeadlineIn(std::chrono::seconds(5)));
      // The silent peer keeps the connection open until the client hangs up, which makes the
      // socket readable at end of stream, or until 30 seconds pass.
      if (answer)
        SendAll(connection.get(), reply.data(), reply.size(), DeadlineIn(std::chrono::seconds(5)));
      else  // silent until the client gives up and hangs up
        WaitReadable(connection.get(), DeadlineIn(std::chrono::seconds(30)));
    });
  }
  // Declared before devices in the test loop, the peer is destroyed after the client. The client's
  // hang-up is what ends the silent case's wait before this join.
  ~OneShotPeer() { thread_.join(); }

 private:
  bool ready_;
  Fd listener_;
  std::thread thread_;
};

TEST(SocketDeviceTest, HostileRepliesFailWithoutTouchingTheBuffer) {
  struct Case {
    const char* what;
    std::vector<uint8_t> reply;
    bool answer;
    bool ok;
  };
  auto frame = [](uint32_t status, std::vector<uint8_t> payload) {
    return EncodeFrame(status, payload);
  };
  // Drops the last two payload bytes, so the header promises more than arrives.
  std::vector<uint8_t> cut = frame(kDeviceReplyDone, {1, 2, 3, 4});
  cut.resize(cut.size() - 2);
  // A 13-byte payload aimed at a 12-byte buffer.
  std::vector<uint8_t> oversized = frame(kDeviceReplyDone, std::vector<uint8_t>(13, 9));
  const Case cases[] = {
      {"good reply", frame(kDeviceReplyDone, {7, 7, 7, 7}), true, true},
      {"rejected", frame(kDeviceReplyRejected, {}), true, false},
      {"unknown status", frame(5, {}), true, false},
      {"reply cut short", cut, true, false},
      {"header cut short", {0, 0, 0}, true, false},
      {"more bytes than the buffer holds", oversized, true, false},
      {"no answer within the wait", {}, false, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    OneShotPeer peer(dir.path(), c.reply, c.answer);
    // A peer that answers gets a wait no loaded machine outlasts; silence costs a short one.
    SocketDeviceIo devices(
        dir.path(), c.answer ? std::chrono::milliseconds(30000) : std::chrono::milliseconds(300));
    auto device = devices.Open("\\\\.\\dev");
    ASSERT_TRUE(device) << c.what;
    std::array<uint8_t, 12> buffer{};
    uint32_t returned = 0;
    EXPECT_EQ(device->Control(0x00120804, buffer.data(), 12, &returned), c.ok) << c.what;
    if (c.ok) {
      // Success reports the 4 payload bytes, which are all 7.
      EXPECT_EQ(returned, 4u);
      EXPECT_EQ(buffer[3], 7);
    } else {
      // A failed call must copy nothing. The oversized payload's bytes are 9, so even a partial
      // copy would show up here.
      EXPECT_EQ(buffer[0], 0) << c.what;
    }
  }
}

TEST(SocketDeviceTest, NoSocketMeansNoDevice) {
  TempDir dir;
  SocketDeviceIo devices(dir.path());
  // With nothing listening at the device path, Open itself fails instead of returning a device.
  EXPECT_FALSE(devices.Open("\\\\.\\mrwIOCTL"));
}

}  // namespace
}  // namespace zpk::platform
