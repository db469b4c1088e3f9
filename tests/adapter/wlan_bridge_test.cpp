/*
 * Tests WlanBridge, which either serves a driver command (direction, code and buffer passed to
 * Offer) through a fake WLAN API or declines it. It also tests TranslateBssList, which writes WLAN
 * BSS entries into the driver's flat list layout. The fixture wires one bridge to a FakeWlanApi
 * and FakeEvents; tests set the fakes' fields (interfaces, statuses, phys, connection) and then
 * check counters such as opens, closes and radioSets. The fake's hook runs test code inside a fake
 * call, which lets tests make nested and concurrent callers. The last test reads translated bytes
 * back through ConvertBssList.
 */
#include "adapter/wlan_bridge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "adapter/bss_list.h"
#include "adapter/bss_translation.h"
#include "adapter/scan.h"
#include "bss_list_builder.h"
#include "fake_platform.h"
#include "platform/byte_cursor.h"
#include "platform/fake_wlan_api.h"

namespace zpk::adapter {
namespace {

using platform::WlanBssEntry;
using platform::testing::FakeWlanApi;

// Yields 0xDEADBEEF when the cursor gives no value, so a read past the buffer fails the comparison
// instead of being read out of range.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) {
  return platform::ByteCursor::At(bytes, offset).ReadU32().value_or(0xDEADBEEF);
}

// Every entry gets the same BSSID, RSSI, beacon period, time stamp and four rates. Element bytes
// are all 0xAB so tests can find them in the output. Capability 0x0011 is what EntryFields expects
// to give privacy 1; the Guest entry's 0x0001 gives 0.
WlanBssEntry Bss(const std::string& ssid, size_t ieBytes = 0) {
  WlanBssEntry bss;
  bss.ssid.length = static_cast<uint32_t>(ssid.size());
  std::memcpy(bss.ssid.bytes.data(), ssid.data(), ssid.size());
  bss.bssid = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  bss.phyType = platform::kPhyTypeErp;
  bss.rssi = -58;
  bss.beaconPeriod = 100;
  bss.timestamp = 0x0102030405060708;
  bss.capabilityInformation = 0x0011;
  bss.centerFrequencyKhz = 2437000;
  bss.rates = {0x82, 0x84, 0x8b, 0x96};
  bss.ies.assign(ieBytes, 0xAB);
  return bss;
}

class WlanBridgeTest : public ::testing::Test {
 protected:
  FakeWlanApi api_;
  testing::FakeEvents events_;
  // Declared after api_ and events_, so both are built before the bridge that is given them.
  WlanBridge bridge_{api_, events_};

  // Passes the whole vector size as the buffer length, so a test picks the length by sizing the
  // vector.
  uint32_t Offer(Direction direction, uint32_t code, std::vector<uint8_t>& buffer) {
    return bridge_.Offer(direction, code, buffer.data(), static_cast<uint32_t>(buffer.size()));
  }
};

// Settings-changed is served only as a set, through the events object and never through the WLAN
// API (api_.opens stays 0).
TEST_F(WlanBridgeTest, SettingsChangedSetsTheServiceEvent) {
  std::vector<uint8_t> buffer(kSettingsChangedProfileSize, 0);
  EXPECT_EQ(Offer(Direction::kSet, kCmdSettingsChanged, buffer), kBridgeServed);
  EXPECT_EQ(events_.lastName, kSettingsChangedEventName);
  EXPECT_EQ(events_.sets, 1);
  // A failed set of the event is declined but still counts as a set, which makes sets 2 at the
  // end.
  events_.setSucceeds = false;
  EXPECT_EQ(Offer(Direction::kSet, kCmdSettingsChanged, buffer), kBridgeDeclined);
  // With no waiter the event is opened but never set, so opens reaches 3 while sets stays 2.
  events_.waiting = false;
  EXPECT_EQ(Offer(Direction::kSet, kCmdSettingsChanged, buffer), kBridgeDeclined);
  // A query is declined before any event is opened: four offers, three opens.
  EXPECT_EQ(Offer(Direction::kQuery, kCmdSettingsChanged, buffer), kBridgeDeclined);
  EXPECT_EQ(events_.opens, 3);
  EXPECT_EQ(events_.sets, 2);
  EXPECT_EQ(api_.opens, 0);
}

TEST_F(WlanBridgeTest, DeclinesCommandsItDoesNotServe) {
  struct Row {
    Direction direction;
    uint32_t code;
    uint32_t size;
  };
  // Each row pairs a served code with the wrong direction or a size the bridge will not take. None
  // of them may open a WLAN client.
  for (Row row :
       {Row{Direction::kQuery, kCmdAdapterStatus, kAdapterStatusSize},
        Row{Direction::kQuery, kCmdRegulatoryDomain, 12},
        Row{Direction::kQuery, kOidGenDriverVersion, 12}, Row{Direction::kSet, kOid80211Ssid, 48},
        Row{Direction::kQuery, kOid80211BssidListScan, 16384},
        Row{Direction::kSet, kOid80211BssidList, 16384},
        Row{Direction::kQuery, kCmdRadioControl, 10}, Row{Direction::kSet, kCmdRadioControl, 8},
        Row{Direction::kQuery, kOid80211BssidList, 0}}) {
    std::vector<uint8_t> buffer(row.size, 0);
    EXPECT_EQ(bridge_.Offer(row.direction, row.code, buffer.data(), row.size), kBridgeDeclined)
        << std::hex << row.code << " " << std::dec << row.size;
  }
  EXPECT_EQ(api_.opens, 0);
}

// Byte 8 holds the requested switch state; both the software and hardware states of phy 0 follow
// it.
TEST_F(WlanBridgeTest, RadioSwitchSetsEveryStateOfPhyZero) {
  std::vector<uint8_t> buffer(kRadioControlSize, 0);
  buffer[8] = 1;
  EXPECT_EQ(Offer(Direction::kSet, kCmdRadioControl, buffer), kBridgeServed);
  buffer[8] = 0;
  EXPECT_EQ(Offer(Direction::kSet, kCmdRadioControl, buffer), kBridgeServed);
  ASSERT_EQ(api_.radioSets.size(), 2u);
  EXPECT_EQ(api_.radioSets[0].phyIndex, 0u);
  EXPECT_EQ(api_.radioSets[0].softwareState, platform::kRadioOn);
  EXPECT_EQ(api_.radioSets[0].hardwareState, platform::kRadioOn);
  EXPECT_EQ(api_.radioSets[1].softwareState, platform::kRadioOff);
  EXPECT_EQ(api_.radioSets[1].hardwareState, platform::kRadioOff);
}

// A phy counts as on only when its software and hardware states are both on. In the second row
// each phy has one state off, so the result is 0; an empty phy list also gives 0.
TEST_F(WlanBridgeTest, RadioStateIsOnWhenAnyPhyIsOn) {
  using platform::kRadioOff;
  using platform::kRadioOn;
  struct Row {
    std::vector<platform::WlanPhyRadioState> phys;
    uint32_t state;
  };
  const Row rows[] = {
      {{{0, kRadioOff, kRadioOff}, {1, kRadioOn, kRadioOn}}, 1},
      {{{0, kRadioOn, kRadioOff}, {1, kRadioOff, kRadioOn}}, 0},
      {{{0, kRadioOn, kRadioOn}}, 1},
      {{}, 0},
  };
  for (const auto& row : rows) {
    api_.phys = row.phys;
    // Filled with 0xFF so that a written 0 is seen.
    std::vector<uint8_t> buffer(kRadioControlSize, 0xFF);
    EXPECT_EQ(Offer(Direction::kQuery, kCmdRadioControl, buffer), kBridgeServed);
    EXPECT_EQ(U32At(buffer, 8), row.state);
  }
}

// Without a connection in the fake the query is declined. When served, the SSID length is at
// offset 8 and its bytes at 12.
TEST_F(WlanBridgeTest, CurrentSsidNeedsAConnectionAndRoom) {
  std::vector<uint8_t> buffer(kSsidQuerySize, 0);
  EXPECT_EQ(Offer(Direction::kQuery, kOid80211Ssid, buffer), kBridgeDeclined);
  platform::WlanConnection connection;
  connection.ssid.length = 6;
  std::memcpy(connection.ssid.bytes.data(), "Office", 6);
  api_.connection = connection;
  EXPECT_EQ(Offer(Direction::kQuery, kOid80211Ssid, buffer), kBridgeServed);
  EXPECT_EQ(U32At(buffer, 8), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&buffer[12]), 6), "Office");
  // Refused although "Office" needs only 6 bytes, so the room check is against a fixed size and
  // not the SSID length.
  std::vector<uint8_t> small(43, 0);  // 35 bytes of room
  EXPECT_EQ(Offer(Direction::kQuery, kOid80211Ssid, small), kBridgeDeclined);
}

// A scan, a radio query and a list query each use the first interface, Guid(7), three times in
// all. The scan asks for any BSS type.
TEST_F(WlanBridgeTest, UsesOnlyTheFirstInterface) {
  api_.interfaces = {{FakeWlanApi::Guid(7), "first", platform::kInterfaceConnected},
                     {FakeWlanApi::Guid(8), "second", platform::kInterfaceConnected}};
  std::vector<uint8_t> scan(kBssidListInitialSize, 0);
  std::vector<uint8_t> radio(kRadioControlSize, 0);
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, scan), kBridgeServed);
  EXPECT_EQ(Offer(Direction::kQuery, kCmdRadioControl, radio), kBridgeServed);
  EXPECT_EQ(Offer(Direction::kQuery, kOid80211BssidList, scan), kBridgeServed);
  EXPECT_EQ(api_.scans, 1);
  EXPECT_EQ(api_.lastBssType, platform::kBssTypeAny);
  EXPECT_EQ(api_.usedInterfaces, std::vector<platform::WlanGuid>(3, FakeWlanApi::Guid(7)));
}

// Each step adds an earlier failure point: scan, then interface listing, then opening the client.
// Four offers open four times, but the last open fails, so there are only three closes and no
// handle is left.
TEST_F(WlanBridgeTest, FailuresAreDeclinedAndLeaveNoClientOpen) {
  std::vector<uint8_t> buffer(kBssidListInitialSize, 0);
  api_.interfaces.clear();
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeDeclined);
  api_.interfaces = {{FakeWlanApi::Guid(1), "a", platform::kInterfaceConnected}};
  api_.scanStatus = platform::kWlanInvalidState;
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeDeclined);
  api_.enumStatus = platform::kWlanNotFound;
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeDeclined);
  api_.openStatus = platform::kWlanServiceMissing;
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeDeclined);
  EXPECT_TRUE(api_.openHandles.empty());
  EXPECT_EQ(api_.opens, 4);
  EXPECT_EQ(api_.closes, 3);
  EXPECT_EQ(bridge_.users(), 0);
}

// The hook makes a radio query from inside the scan call. The nested caller shares the open client
// (users stays 1, one open), and the client is closed when the outer call ends. The next offer
// opens it again, so no client is kept between calls.
TEST_F(WlanBridgeTest, OverlappingCallersShareOneClient) {
  std::vector<uint8_t> inner(kRadioControlSize, 0);
  int innerResult = -1;
  api_.hook = [&](const char* call) {
    if (std::string(call) == "scan" && innerResult < 0) {
      EXPECT_EQ(bridge_.users(), 1);
      innerResult = static_cast<int>(Offer(Direction::kQuery, kCmdRadioControl, inner));
      EXPECT_EQ(bridge_.users(), 1);
    }
  };
  std::vector<uint8_t> buffer(kBssidListInitialSize, 0);
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeServed);
  EXPECT_EQ(innerResult, 1);
  EXPECT_EQ(api_.opens, 1);
  EXPECT_EQ(api_.closes, 1);
  EXPECT_EQ(bridge_.users(), 0);
  EXPECT_EQ(Offer(Direction::kSet, kOid80211BssidListScan, buffer), kBridgeServed);
  EXPECT_EQ(api_.opens, 2);
}

// The bridge is given a 50 ms wait limit. The holder thread blocks inside open while it holds the
// bridge. The main thread's radio query must give up and be declined instead of waiting for the
// holder.
TEST(WlanBridgeLock, CallerGivesUpWhenTheLockIsHeldTooLong) {
  FakeWlanApi api;
  testing::FakeEvents events;
  WlanBridge bridge(api, events, std::chrono::milliseconds(50));
  std::promise<void> inOpen;
  std::promise<void> letGo;
  auto letGoFuture = letGo.get_future().share();
  api.hook = [&](const char* call) {
    if (std::string(call) == "open") {
      inOpen.set_value();
      letGoFuture.wait();
    }
  };
  std::thread holder([&] {
    std::vector<uint8_t> buffer(kBssidListInitialSize, 0);
    bridge.Offer(Direction::kSet, kOid80211BssidListScan, buffer.data(), kBssidListInitialSize);
  });
  // Waits until the holder is inside open, so the bridge is surely busy before the second caller
  // tries.
  inOpen.get_future().wait();
  std::vector<uint8_t> radio(kRadioControlSize, 0);
  EXPECT_EQ(bridge.Offer(Direction::kQuery, kCmdRadioControl, radio.data(), kRadioControlSize),
            kBridgeDeclined);
  letGo.set_value();
  holder.join();
  EXPECT_EQ(bridge.users(), 0);
}

// The translation of the WLAN BSS list into the driver's list.

std::vector<uint8_t> Translate(const std::vector<WlanBssEntry>& entries, size_t room,
                               uint32_t* result = nullptr) {
  // Filled with 0xEE so bytes the translation leaves alone stay visible.
  std::vector<uint8_t> bytes(room, 0xEE);
  uint32_t r = TranslateBssList(entries, bytes);
  if (result)
    *result = r;
  return bytes;
}

// A bare entry is 120 bytes long. B's 40 element bytes follow 12 fixed bytes, so its element
// length is 52; its entry length is 171, one less than 120 + 52. The third entry starts right
// after: 4 + 120 + 171.
TEST(TranslateBssList, LengthsWithAndWithoutElements) {
  auto list = Translate({Bss("A"), Bss("B", 40), Bss("C")}, 4096);
  EXPECT_EQ(U32At(list, 0), 3u);
  EXPECT_EQ(U32At(list, 4 + kBssLengthOffset), 120u);
  EXPECT_EQ(U32At(list, 4 + kBssIeLengthOffset), 0u);
  const size_t second = 4 + 120;
  EXPECT_EQ(U32At(list, second + kBssLengthOffset), 171u);
  EXPECT_EQ(U32At(list, second + kBssIeLengthOffset), 52u);
  EXPECT_EQ(list[second + kBssIesOffset + 12], 0xAB);
  EXPECT_EQ(list[second + kBssIesOffset + 51], 0xAB);
  const size_t third = second + 171;
  EXPECT_EQ(list[third + kBssSsidOffset], 'C');
  EXPECT_EQ(U32At(list, third + kBssLengthOffset), 120u);
}

// Ten rates are given but only eight are kept, each stored as 16 bits: 0x8c then 0x00. Element
// length 16 is the 12 fixed bytes plus the 4 element bytes.
TEST(TranslateBssList, EntryFields) {
  WlanBssEntry bss = Bss("Office", 4);
  bss.rates = {0x8c, 0x12, 0x98, 0x24, 0xb0, 0x48, 0x60, 0x6c, 0x82, 0x84};  // 20 bytes
  auto list = Translate({bss}, 1024);
  const size_t e = 4;
  EXPECT_EQ(std::vector<uint8_t>(&list[e + kBssMacOffset], &list[e + kBssMacOffset + 6]),
            (std::vector<uint8_t>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
  EXPECT_EQ(U32At(list, e + 10) & 0xFFFF, 0u);  // reserved
  EXPECT_EQ(U32At(list, e + kBssSsidLengthOffset), 6u);
  // Comes from the 0x0011 capability that Bss sets.
  EXPECT_EQ(U32At(list, e + kBssPrivacyOffset), 1u);
  EXPECT_EQ(static_cast<int32_t>(U32At(list, e + kBssRssiOffset)), -58);
  EXPECT_EQ(U32At(list, e + kBssNetworkTypeOffset), kNetworkTypeOfdm24);
  EXPECT_EQ(U32At(list, e + kBssConfigLengthOffset), 32u);
  EXPECT_EQ(U32At(list, e + kBssBeaconPeriodOffset), 100u);
  EXPECT_EQ(U32At(list, e + 68), 0u);  // ATIM window
  EXPECT_EQ(U32At(list, e + kBssDsConfigOffset), 2437000u);
  EXPECT_EQ(U32At(list, e + 76), 0u);  // FHConfig.Length
  EXPECT_EQ(U32At(list, e + kBssInfrastructureOffset), kInfrastructureBss);
  // The first 16 bytes of the rate set, raw: eight 16-bit rates.
  EXPECT_EQ(list[e + kBssRatesOffset], 0x8c);
  EXPECT_EQ(list[e + kBssRatesOffset + 1], 0x00);
  EXPECT_EQ(list[e + kBssRatesOffset + 14], 0x6c);
  EXPECT_EQ(U32At(list, e + kBssIeLengthOffset), 16u);
  // Fixed bytes: time stamp, beacon interval, capabilities.
  EXPECT_EQ(list[e + kBssIesOffset], 0x08);
  EXPECT_EQ(list[e + kBssIesOffset + 7], 0x01);
  EXPECT_EQ(list[e + kBssIesOffset + 8], 100);
  EXPECT_EQ(list[e + kBssIesOffset + 10], 0x11);
}

// The expected network types map FHSS to 0, DSSS and HR/DSSS to 1, OFDM to 2, ERP to 3, and HT, IR
// baseband and unknown to 4. An infrastructure BSS gives mode 1; independent and any give 0.
TEST(TranslateBssList, NetworkTypeAndModeFromPhyAndBssType) {
  struct Row {
    uint32_t phyType;
    uint32_t bssType;
    uint32_t networkType;
    uint32_t mode;
  };
  for (Row row : {Row{platform::kPhyTypeFhss, platform::kBssTypeInfrastructure, 0, 1},
                  Row{platform::kPhyTypeDsss, platform::kBssTypeIndependent, 1, 0},
                  Row{platform::kPhyTypeHrDsss, platform::kBssTypeAny, 1, 0},
                  Row{platform::kPhyTypeOfdm, platform::kBssTypeInfrastructure, 2, 1},
                  Row{platform::kPhyTypeErp, platform::kBssTypeInfrastructure, 3, 1},
                  Row{platform::kPhyTypeHt, platform::kBssTypeInfrastructure, 4, 1},
                  Row{platform::kPhyTypeIrBaseband, platform::kBssTypeInfrastructure, 4, 1},
                  Row{platform::kPhyTypeUnknown, platform::kBssTypeInfrastructure, 4, 1}}) {
    WlanBssEntry bss = Bss("X");
    bss.phyType = row.phyType;
    bss.bssType = row.bssType;
    auto list = Translate({bss}, 200);
    EXPECT_EQ(U32At(list, 4 + kBssNetworkTypeOffset), row.networkType) << row.phyType;
    EXPECT_EQ(U32At(list, 4 + kBssInfrastructureOffset), row.mode) << row.bssType;
  }
}

TEST(TranslateBssList, RoomAccounting) {
  uint32_t result = 0;
  // 123 bytes is one short of the 4-byte count plus a 120-byte entry, so the result is 0.
  Translate({Bss("A")}, 123, &result);
  EXPECT_EQ(result, 0u);

  // An empty list still succeeds and writes a count of 0.
  auto empty = Translate({}, 124, &result);
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(U32At(empty, 0), 0u);

  // 4 + 120 + 12 bytes: the fixed bytes fit, the 40 element bytes do not.
  auto fixedOnly = Translate({Bss("A", 40)}, 136, &result);
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(U32At(fixedOnly, 4 + kBssIeLengthOffset), 12u);
  EXPECT_EQ(U32At(fixedOnly, 4 + kBssLengthOffset), 131u);

  // Less than 12 bytes after the entry: no elements at all.
  auto bare = Translate({Bss("A", 40)}, 135);
  EXPECT_EQ(U32At(bare, 4 + kBssIeLengthOffset), 0u);
  EXPECT_EQ(U32At(bare, 4 + kBssLengthOffset), 120u);

  // Two bare entries need 244 bytes with the count; one byte less holds only one.
  EXPECT_EQ(U32At(Translate({Bss("A"), Bss("B")}, 244), 0), 2u);
  EXPECT_EQ(U32At(Translate({Bss("A"), Bss("B")}, 243), 0), 1u);
}

// The translated list is read back by the scan code. Office's elements and its 5180000 kHz
// frequency must come back as security type 5 and channel 36. Guest, without the privacy bit,
// comes back with privacy and security type 0.
TEST(TranslateBssList, ScanReadsWhatTheBridgeWrites) {
  WlanBssEntry office = Bss("Office");
  office.ies =
      testing::Hex("00 06 4f6666696365 30 14 0100 000fac04 0100 000fac04 0100 000fac02 0000");
  office.centerFrequencyKhz = 5180000;
  WlanBssEntry guest = Bss("Guest");
  guest.capabilityInformation = 0x0001;
  auto list = Translate({office, guest}, 16384 - 8);
  std::vector<ScanEntry> entries;
  EXPECT_EQ(ConvertBssList(list, 10, &entries), 2u);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[0].ssid, "Office");
  EXPECT_EQ(entries[0].securityType, 5u);
  EXPECT_EQ(entries[0].channel, 36u);
  EXPECT_STREQ(entries[1].ssid, "Guest");
  EXPECT_EQ(entries[1].privacy, 0u);
  EXPECT_EQ(entries[1].securityType, 0u);
}

}  // namespace
}  // namespace zpk::adapter
