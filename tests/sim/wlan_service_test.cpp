/*
 * Checks the WLAN service that serves a WLAN API backend over a Unix socket, and the socket client
 * SocketWlanApi that talks to it. A FakeWlanApi backend is filled in before the service starts.
 * Each client call is then checked to arrive at the backend and bring its data back unchanged,
 * including error codes and handle lifetime. Further tests cover a missing service, where the
 * client fails and WlanBridge declines commands, and the wire decoders, which reject payloads
 * whose counts or lengths do not match.
 */
#include "adapterside/wlan_service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adapter/wlan_bridge.h"
#include "platform/fake_wlan_api.h"
#include "platform/named_event.h"
#include "platform/wlan_wire.h"
#include "support/temp_dir.h"

namespace zpk::sim {
namespace {

using adapterside::WlanService;
using platform::testing::FakeWlanApi;

class WlanServiceTest : public ::testing::Test {
 protected:
  // Tests configure backend_ first and start the service afterwards. A failed start reports the
  // service's error text.
  void StartService() {
    service_ = std::make_unique<WlanService>(dir_, backend_);
    std::string error;
    ASSERT_TRUE(service_->Start(&error)) << error;
  }

  FakeWlanApi backend_;
  zpk::testing::TempDir temp_;
  // dir_ refers to temp_'s path string. That is only valid because temp_ is declared, and so
  // built, before it.
  const std::string& dir_ = temp_.path();
  // service_ is declared after backend_ and temp_, so it is destroyed before the backend it serves
  // and before the directory holding its socket.
  std::unique_ptr<WlanService> service_;
  std::string socketPath_ = platform::WlanServiceSocketPath(dir_);
};

TEST_F(WlanServiceTest, ClientReachesTheBackendThroughTheSocket) {
  platform::WlanBssEntry bss;
  bss.ssid.length = 6;
  std::memcpy(bss.ssid.bytes.data(), "Office", 6);
  bss.bssid = {1, 2, 3, 4, 5, 6};
  bss.phyType = platform::kPhyTypeHt;
  bss.rssi = -58;
  bss.timestamp = 0x1122334455667788;
  bss.capabilityInformation = 0x11;
  bss.centerFrequencyKhz = 5180000;
  bss.rates = {0x8c, 0x12};
  bss.ies = {0x30, 0x02, 0x01, 0x00};
  // A default-constructed entry comes second so the round trip is also checked with an empty SSID
  // and no elements.
  backend_.bssList = {bss, platform::WlanBssEntry{}};
  backend_.interfaces.push_back({FakeWlanApi::Guid(2), "second", platform::kInterfaceDisconnected});
  backend_.phys = {{0, platform::kRadioOff, platform::kRadioOff}, {1, platform::kRadioOn, 1}};
  platform::WlanConnection connection;
  connection.ssid.length = 5;
  backend_.connection = connection;
  StartService();

  platform::SocketWlanApi api(socketPath_);
  uint32_t version = 0;
  platform::WlanHandle handle = 0;
  ASSERT_EQ(api.OpenHandle(platform::kWlanClientVersion, &version, &handle), 0u);
  // The service answers the client's version request with version 2.
  EXPECT_EQ(version, 2u);
  std::vector<platform::WlanInterfaceInfo> interfaces;
  ASSERT_EQ(api.EnumInterfaces(handle, &interfaces), 0u);
  ASSERT_EQ(interfaces.size(), 2u);
  EXPECT_EQ(interfaces[1].description, "second");
  EXPECT_EQ(interfaces[1].guid, FakeWlanApi::Guid(2));
  std::vector<platform::WlanPhyRadioState> phys;
  ASSERT_EQ(api.QueryRadioState(handle, interfaces[0].guid, &phys), 0u);
  ASSERT_EQ(phys.size(), 2u);
  EXPECT_EQ(phys[0].softwareState, platform::kRadioOff);
  platform::WlanConnection got;
  ASSERT_EQ(api.QueryCurrentConnection(handle, interfaces[0].guid, &got), 0u);
  EXPECT_EQ(got.ssid.length, 5u);
  // The radio state passes through as given, hardware state 2 included, and the fake records each
  // set it receives.
  EXPECT_EQ(api.SetRadioState(handle, interfaces[0].guid, {0, 2, 2}), 0u);
  ASSERT_EQ(backend_.radioSets.size(), 1u);
  EXPECT_EQ(backend_.radioSets[0].hardwareState, 2u);
  EXPECT_EQ(api.Scan(handle, interfaces[0].guid), 0u);
  std::vector<platform::WlanBssEntry> list;
  ASSERT_EQ(api.GetNetworkBssList(handle, interfaces[0].guid, platform::kBssTypeAny, &list), 0u);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(backend_.lastBssType, platform::kBssTypeAny);
  EXPECT_EQ(list[0].ssid.length, 6u);
  EXPECT_EQ(list[0].bssid, bss.bssid);
  EXPECT_EQ(list[0].rssi, -58);
  EXPECT_EQ(list[0].timestamp, bss.timestamp);
  EXPECT_EQ(list[0].centerFrequencyKhz, 5180000u);
  EXPECT_EQ(list[0].rates, bss.rates);
  EXPECT_EQ(list[0].ies, bss.ies);
  EXPECT_TRUE(list[1].ies.empty());
  EXPECT_EQ(api.CloseHandle(handle), 0u);
  // After CloseHandle the same handle is refused.
  EXPECT_EQ(api.Scan(handle, interfaces[0].guid), platform::kWlanInvalidHandle);
}

TEST_F(WlanServiceTest, BackendErrorsAndNotConnectedReachTheClient) {
  StartService();
  platform::SocketWlanApi api(socketPath_);
  uint32_t version = 0;
  platform::WlanHandle handle = 0;
  ASSERT_EQ(api.OpenHandle(platform::kWlanClientVersion, &version, &handle), 0u);
  platform::WlanConnection connection;
  // The fake has no connection, so the backend's invalid-state code reaches the client unchanged.
  EXPECT_EQ(api.QueryCurrentConnection(handle, FakeWlanApi::Guid(1), &connection),
            platform::kWlanInvalidState);
  backend_.scanStatus = platform::kWlanNotFound;
  // A scan error set on the backend comes back as the client's own result.
  EXPECT_EQ(api.Scan(handle, FakeWlanApi::Guid(1)), platform::kWlanNotFound);
}

TEST_F(WlanServiceTest, AbsentServiceFailsEveryCallAndTheBridgeDeclines) {
  platform::SocketWlanApi api(socketPath_);
  uint32_t version = 0;
  platform::WlanHandle handle = 0;
  // With nothing listening on the socket, OpenHandle reports the service as missing.
  EXPECT_EQ(api.OpenHandle(platform::kWlanClientVersion, &version, &handle),
            platform::kWlanServiceMissing);
  platform::SocketNamedEvents events(dir_);
  adapter::WlanBridge bridge(api, events);
  std::vector<uint8_t> buffer(adapter::kBssidListInitialSize, 0);
  // Without a reachable service, the bridge declines both the BSSID list query and the
  // SettingsChanged set, leaving them to the driver path.
  EXPECT_EQ(bridge.Offer(adapter::Direction::kQuery, adapter::kOid80211BssidList, buffer.data(),
                         adapter::kBssidListInitialSize),
            adapter::kBridgeDeclined);
  EXPECT_EQ(bridge.Offer(adapter::Direction::kSet, adapter::kCmdSettingsChanged, buffer.data(),
                         adapter::kSettingsChangedProfileSize),
            adapter::kBridgeDeclined);
}

TEST(WlanWire, DecodersRefuseInconsistentPayloads) {
  namespace wire = platform::wlan_wire;
  std::vector<platform::WlanPhyRadioState> phys;
  auto two = wire::EncodeRadioState({{0, 1, 1}, {1, 2, 2}});
  // Two entries decode. The same bytes plus one extra byte fail, because decoding must consume the
  // payload exactly.
  EXPECT_TRUE(wire::DecodeRadioState(two, &phys));
  auto leftover = two;
  leftover.push_back(0);
  EXPECT_FALSE(wire::DecodeRadioState(leftover, &phys));
  auto countTooLarge = two;
  // Byte 0 carries the entry count, and claiming 3 entries when only 2 are present is refused.
  countTooLarge[0] = 3;
  EXPECT_FALSE(wire::DecodeRadioState(countTooLarge, &phys));
  std::vector<platform::WlanBssEntry> list;
  auto bssList = wire::EncodeBssList({platform::WlanBssEntry{}});
  bssList.pop_back();
  EXPECT_FALSE(wire::DecodeBssList(bssList, &list));
  auto huge = wire::EncodeBssList({});
  // Raising byte 3 of the count makes it far larger than the bytes that follow, so decoding fails
  // without trying to read them.
  huge[3] = 0x7F;
  EXPECT_FALSE(wire::DecodeBssList(huge, &list));
  auto request = wire::EncodeRequest({});
  // The first four bytes are skipped and the request proper starts after them. Its byte 4 names
  // the operation, and 9 is not one.
  EXPECT_TRUE(wire::DecodeRequest(std::span(request).subspan(4)));
  request[4] = 9;  // no such op
  EXPECT_FALSE(wire::DecodeRequest(std::span(request).subspan(4)));
}

}  // namespace
}  // namespace zpk::sim
