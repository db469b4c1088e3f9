/*
 * Exercises DriverChannel, which sends commands to the driver device and ranks the driver by a
 * service level. The level starts at 1. It is set by a probe that runs on the first command or on
 * GetServiceLevel. The OS-version callback must succeed; a major of 6 (kWindows7) leads to an NDIS
 * version query to the device, while 10 skips it. At level 2 or more, each command is first
 * offered to the bridge and reaches the device only when the bridge returns 0. The fakes record
 * opens, requests, offers and event sets so the tests can count them.
 */
#include "adapter/driver_channel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "adapter/fake_platform.h"

namespace zpk::adapter {
namespace {

using testing::FakeBridge;
using testing::FakeDevice;
using testing::FakeEvents;
using testing::NdisDriver;

platform::OsVersion kWindows7{6, 1};

class DriverChannelTest : public ::testing::Test {
 protected:
  // The callback writes `os` and reports osQueryWorks. The fixture's fakes are handed in so each
  // test can inspect what the channel did with them.
  DriverChannel MakeChannel(platform::OsVersion os = kWindows7, bool osQueryWorks = true) {
    return DriverChannel(device_, events_, bridge_, [=](platform::OsVersion* version) {
      *version = os;
      return osQueryWorks;
    });
  }

  FakeDevice device_;
  FakeEvents events_;
  FakeBridge bridge_;
};

TEST_F(DriverChannelTest, NdisVersionSetsTheServiceLevel) {
  struct Case {
    uint8_t major, minor;
    int level;
  };
  // NDIS 6 minors 0, 10, 20, 30 and 40 give levels 2 to 6, while 6.21 falls back to 2. Any other
  // major stays at 1.
  for (Case c : {Case{6, 40, 6}, Case{6, 30, 5}, Case{6, 20, 4}, Case{6, 10, 3}, Case{6, 0, 2},
                 Case{6, 21, 2}, Case{5, 20, 1}, Case{10, 0, 1}}) {
    // A fresh channel per case, since a raised level is never lowered.
    device_.respond = NdisDriver(c.major, c.minor);
    DriverChannel channel = MakeChannel();
    EXPECT_EQ(channel.GetServiceLevel(), c.level) << int{c.major} << "." << int{c.minor};
  }
}

TEST_F(DriverChannelTest, FirstCommandProbesAndIsOfferedToTheBridgeAtLevelTwoOrMore) {
  device_.respond = NdisDriver(6, 20, 139);
  DriverChannel channel = MakeChannel();
  std::array<uint8_t, kAdapterStatusSize> buffer{};
  // The responder answers the status query with 139 bytes, and that count is returned.
  EXPECT_EQ(channel.QueryCommand(kCmdAdapterStatus, buffer.data(), kAdapterStatusSize), 139u);
  // The probe's own query ran at level 1 (device only); the status query went to the bridge
  // first, which declined, then to the device.
  ASSERT_EQ(bridge_.offers.size(), 1u);
  EXPECT_EQ(bridge_.offers[0].code, kCmdAdapterStatus);
  // Request 0 is the probe's version query.
  ASSERT_EQ(device_.requests.size(), 2u);
  EXPECT_EQ(device_.requests[1].controlCode, kControlCodeQuery);
  EXPECT_EQ(channel.GetServiceLevel(), 4);
  EXPECT_EQ(device_.lastName, kDeviceName);
}

TEST_F(DriverChannelTest, OtherOperatingSystemMajorKeepsLevelOneWithoutQuerying) {
  device_.respond = NdisDriver(6, 20);
  DriverChannel channel = MakeChannel({10, 0});
  std::array<uint8_t, 12> buffer{};
  // A successful request whose reply has no bytes still returns 1.
  EXPECT_EQ(channel.SendCommand(Direction::kSet, kCmdRadioControl, buffer.data(), 12), 1u);
  EXPECT_EQ(channel.GetServiceLevel(), 1);
  EXPECT_TRUE(bridge_.offers.empty());
  ASSERT_EQ(device_.requests.size(), 1u);  // no version query
  EXPECT_EQ(device_.requests[0].controlCode, kControlCodeSet);
}

TEST_F(DriverChannelTest, FailedOsVersionQueryLeavesTheLevel) {
  device_.respond = NdisDriver(6, 20);
  DriverChannel channel = MakeChannel(kWindows7, false);
  EXPECT_EQ(channel.GetServiceLevel(), 1);
  EXPECT_TRUE(device_.requests.empty());
}

TEST_F(DriverChannelTest, WritesTheCodeIntoTheHeaderAndReturnsTheByteCount) {
  device_.respond = [](uint32_t, uint8_t* buffer, uint32_t) {
    buffer[8] = 0x55;
    return 0;  // a reply with no bytes
  };
  DriverChannel channel = MakeChannel({10, 0});
  std::array<uint8_t, 12> buffer{};
  buffer.fill(0xEE);
  EXPECT_EQ(channel.QueryCommand(kCmdRegulatoryDomain, buffer.data(), 12), 1u);
  uint32_t code;
  // The command code goes into the first four bytes of the request sent to the device.
  std::memcpy(&code, device_.requests[0].buffer.data(), 4);
  EXPECT_EQ(code, kCmdRegulatoryDomain);
  EXPECT_EQ(buffer[0], 0x42);  // 0xFFFEDA42, little-endian
  EXPECT_EQ(buffer[3], 0xFF);
  // The byte the device wrote at offset 8 is seen in the caller's buffer.
  EXPECT_EQ(buffer[8], 0x55);
}

TEST_F(DriverChannelTest, ShortOrMissingBufferFailsWithoutDeviceIoButReachesTheBridge) {
  device_.respond = NdisDriver(6, 20);
  DriverChannel channel = MakeChannel();
  // Runs the probe first so that its version query is left out of the count below.
  channel.GetServiceLevel();
  size_t requestsBefore = device_.requests.size();
  std::array<uint8_t, 11> buffer{};
  // Too short by one byte, yet the bridge is still offered the call along with its size.
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 11), 0u);
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, nullptr, 12), 0u);
  EXPECT_EQ(device_.requests.size(), requestsBefore);
  EXPECT_EQ(bridge_.offers.size(), 2u);
  EXPECT_EQ(bridge_.offers[0].size, 11u);
}

TEST_F(DriverChannelTest, BridgeResultIsReturnedAndTheDeviceIsNotOpened) {
  device_.respond = NdisDriver(6, 30);
  DriverChannel channel = MakeChannel();
  channel.GetServiceLevel();
  int opensBefore = device_.opens;
  // A nonzero bridge result such as 1 ends the command before any device open.
  bridge_.result = 1;
  std::array<uint8_t, kSsidQuerySize> buffer{};
  EXPECT_EQ(channel.QueryCommand(kOid80211Ssid, buffer.data(), kSsidQuerySize), 1u);
  EXPECT_EQ(device_.opens, opensBefore);
}

TEST_F(DriverChannelTest, RejectedControlRequestFails) {
  // -1 makes Control fail, so the command returns 0.
  device_.respond = [](uint32_t, uint8_t*, uint32_t) { return -1; };
  DriverChannel channel = MakeChannel({10, 0});
  std::array<uint8_t, 12> buffer{};
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 12), 0u);
}

TEST_F(DriverChannelTest, FailedOpenMakesTheProbeDueAgain) {
  device_.present = false;
  DriverChannel channel = MakeChannel();
  std::array<uint8_t, 12> buffer{};
  // Each command re-runs the probe: its version query and the command's own open both fail.
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 12), 0u);
  // Two opens per command: one for the probe and one for the command itself.
  EXPECT_EQ(device_.opens, 2);
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 12), 0u);
  EXPECT_EQ(device_.opens, 4);
  EXPECT_EQ(channel.GetServiceLevel(), 1);

  // The driver appears: the next command's probe raises the level.
  device_.present = true;
  device_.respond = NdisDriver(6, 10);
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 12), 1u);
  // 6.10 gives level 3, and the reply with no bytes returns 1.
  EXPECT_EQ(channel.GetServiceLevel(), 3);
}

TEST_F(DriverChannelTest, LevelNeverReturnsToOneOnceRaised) {
  device_.respond = NdisDriver(6, 20);
  DriverChannel channel = MakeChannel();
  EXPECT_EQ(channel.GetServiceLevel(), 4);
  device_.present = false;
  std::array<uint8_t, 12> buffer{};
  EXPECT_EQ(channel.QueryCommand(kCmdRadioControl, buffer.data(), 12), 0u);
  device_.present = true;
  // A fresh probe would give level 1 here, but the raised level stays at 4.
  device_.respond = NdisDriver(5, 0);
  channel.QueryCommand(kCmdRadioControl, buffer.data(), 12);
  EXPECT_EQ(channel.GetServiceLevel(), 4);
}

TEST_F(DriverChannelTest, AutoProfileEventOnlyAtLevelTwoOrMore) {
  device_.respond = NdisDriver(5, 0);
  DriverChannel levelOne = MakeChannel();
  // At level 1 the named event is not even opened.
  EXPECT_FALSE(levelOne.SignalAutoProfileEvent());
  EXPECT_EQ(events_.opens, 0);

  device_.respond = NdisDriver(6, 20);
  DriverChannel levelFour = MakeChannel();
  EXPECT_TRUE(levelFour.SignalAutoProfileEvent());
  EXPECT_EQ(events_.sets, 1);
  EXPECT_EQ(events_.lastName, kAutoProfileEventName);

  events_.setSucceeds = false;
  EXPECT_FALSE(levelFour.SignalAutoProfileEvent());
  // OpenForModify now returns null, so the signal fails before any set.
  events_.waiting = false;
  EXPECT_FALSE(levelFour.SignalAutoProfileEvent());
}

TEST_F(DriverChannelTest, DecliningBridgeDeclinesEverything) {
  DecliningBridge bridge;
  std::array<uint8_t, 12> buffer{};
  EXPECT_EQ(bridge.Offer(Direction::kQuery, kCmdRadioControl, buffer.data(), 12), 0u);
}

}  // namespace
}  // namespace zpk::adapter
