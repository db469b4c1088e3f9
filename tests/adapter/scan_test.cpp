/*
 * Tests the scan path. ScanNetworks asks the driver to scan, polls the BSS list query once a
 * second and grows the query buffer while the list does not fit. It then copies walked entries
 * into a caller-sized ScanResult, filling in channel and security. FakeScanDriver plays the
 * driver: its list appears after a set number of empty answers and needs a minimum buffer.
 * Separate tables cover ChannelFromFrequency and the two wait-time rules. The last test runs
 * adapter status, the stored profile and global settings through GetScanWaitTime.
 */
#include "adapter/scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adapter/channel_table.h"
#include "adapter/fake_driver.h"
#include "bss_list_builder.h"
#include "platform/memory_registry.h"
#include "store/record_io.h"

namespace zpk::adapter {
namespace {

using testing::BssSpec;
using testing::BuildBssList;
using testing::Hex;
using testing::WithFixedBytes;

// A driver whose BSS list appears after a number of polls and needs a minimum buffer.
class FakeScanDriver : public DriverCommands {
 public:
  // A set of the scan OID starts a scan. Only a query of the BSS list OID is answered, and only
  // when the room past the header holds the whole list; that failure is what drives the buffer
  // growth.
  uint32_t SendCommand(Direction direction, uint32_t code, uint8_t* buffer,
                       uint32_t size) override {
    if (direction == Direction::kSet && code == kOid80211BssidListScan) {
      ++scans;
      return acceptScan ? 1 : 0;
    }
    if (direction != Direction::kQuery || code != kOid80211BssidList)
      return 0;
    querySizes.push_back(size);
    if (size - kCommandHeaderSize < list.size())
      return 0;
    ++answered;
    // The first emptyAnswers fitting queries return the header plus a zero item count, 12 bytes in
    // all.
    if (answered <= emptyAnswers) {
      std::memset(buffer + kCommandHeaderSize, 0, 4);
      return 12;
    }
    std::memcpy(buffer + kCommandHeaderSize, list.data(), list.size());
    return kCommandHeaderSize + static_cast<uint32_t>(list.size());
  }
  int GetServiceLevel() override { return 1; }
  bool SignalAutoProfileEvent() override { return false; }

  bool acceptScan = true;
  int emptyAnswers = 0;
  // By default the list holds only a zero count.
  std::vector<uint8_t> list = BuildBssList({});
  int scans = 0;
  int answered = 0;
  std::vector<uint32_t> querySizes;
};

class ScanNetworksTest : public ::testing::Test {
 protected:
  // capacity is in and out: it gives the room in result_ and receives the number of networks
  // found. The wait time reaches ScanNetworks through the context's callback.
  uint32_t Scan(uint32_t capacity = 50, uint32_t waitTime = kScanWaitShort) {
    capacity_ = capacity;
    ScanContext context{driver_, clock_, [waitTime] { return waitTime; }};
    return ScanNetworks(context, &result_, &capacity_);
  }

  FakeScanDriver driver_;
  platform::FakeClock clock_;
  ScanResult result_;
  uint32_t capacity_ = 0;
};

TEST_F(ScanNetworksTest, RejectsMissingArgumentsWithoutScanning) {
  ScanContext context{driver_, clock_, [] { return kScanWaitShort; }};
  uint32_t capacity = 5;
  uint32_t zero = 0;
  EXPECT_EQ(ScanNetworks(context, nullptr, &capacity), kScanBadArgument);
  EXPECT_EQ(ScanNetworks(context, &result_, nullptr), kScanBadArgument);
  // A zero capacity is rejected like a missing pointer.
  EXPECT_EQ(ScanNetworks(context, &result_, &zero), kScanBadArgument);
  EXPECT_EQ(driver_.scans, 0);
}

TEST_F(ScanNetworksTest, NoScanWithoutWaitTimeOrWhenRefused) {
  EXPECT_EQ(Scan(50, kScanWaitNone), kScanNotPossible);
  EXPECT_EQ(driver_.scans, 0);
  driver_.acceptScan = false;
  // A refused scan request ends before any list query.
  EXPECT_EQ(Scan(), kScanNotPossible);
  EXPECT_TRUE(driver_.querySizes.empty());
}

TEST_F(ScanNetworksTest, PollsOncePerSecondUntilTheListFills) {
  BssSpec office;
  office.ssid = "Office";
  driver_.list = BuildBssList({office});
  driver_.emptyAnswers = 1;
  EXPECT_EQ(Scan(50, kScanWaitLong), kScanDone);
  // One empty answer, then the list: two polls with one second of sleep each.
  EXPECT_EQ(driver_.answered, 2);
  EXPECT_EQ(clock_.slept(), std::chrono::milliseconds(2000));
  ASSERT_EQ(result_.count, 1u);
  EXPECT_STREQ(result_.entries[0].ssid, "Office");
}

TEST_F(ScanNetworksTest, EmptyListPollsWaitTimeInSeconds) {
  EXPECT_EQ(Scan(50, kScanWaitMedium), kScanDone);
  // With an empty list, polling lasts for the wait time in seconds: kScanWaitMedium gives five
  // polls and 5000 ms.
  EXPECT_EQ(driver_.answered, 5);
  EXPECT_EQ(clock_.slept(), std::chrono::milliseconds(5000));
  EXPECT_EQ(result_.count, 0u);
}

TEST_F(ScanNetworksTest, ShortWaitStillPollsOnce) {
  // Less than a second still gives one poll.
  EXPECT_EQ(Scan(50, 400), kScanDone);
  EXPECT_EQ(driver_.answered, 1);
}

TEST_F(ScanNetworksTest, GrowsTheBufferWhileTheQueryFails) {
  std::vector<BssSpec> specs(330);  // 4 + 330 * 120 = 39604 bytes
  driver_.list = BuildBssList(specs);
  EXPECT_EQ(Scan(400), kScanDone);
  // Sizes start at 16384 and grow by a quarter each time. 40000 is the first whose 39992 bytes
  // past the 8-byte header hold 39604.
  EXPECT_EQ(driver_.querySizes, (std::vector<uint32_t>{16384, 20480, 25600, 32000, 40000}));
  EXPECT_EQ(result_.count, 330u);
}

TEST_F(ScanNetworksTest, ListTooLargeForEveryBufferGivesNoNetworks) {
  std::vector<BssSpec> specs(600);
  driver_.list = BuildBssList(specs);
  EXPECT_EQ(Scan(), kScanDone);
  EXPECT_EQ(result_.count, 0u);
  // 600 entries need 72004 bytes. Growth stops at 62500, and after nine queries the scan gives up,
  // still reporting done, with no networks.
  EXPECT_EQ(driver_.querySizes,
            (std::vector<uint32_t>{16384, 20480, 25600, 32000, 40000, 50000, 62500, 62500, 62500}));
}

TEST_F(ScanNetworksTest, MoreNetworksThanCapacity) {
  std::vector<BssSpec> specs(60);
  for (size_t i = 0; i < specs.size(); ++i)
    specs[i].ssid = "net" + std::to_string(i);
  driver_.list = BuildBssList(specs);
  // Sixty networks into room for 50: the first 50 are kept in list order, and capacity_ receives
  // the full count.
  EXPECT_EQ(Scan(50), kScanMoreNetworks);
  EXPECT_EQ(result_.count, 50u);
  EXPECT_EQ(capacity_, 60u);
  EXPECT_STREQ(result_.entries[49].ssid, "net49");
}

TEST_F(ScanNetworksTest, FillsEntryFields) {
  BssSpec office;
  office.mac = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
  // An 11-byte SSID with a zero inside; the entry keeps only the part before the zero.
  office.ssid = std::string("Office\0junk", 11);
  office.privacy = 1;
  office.rssi = -58;
  office.dsConfigKhz = 5180000;
  office.ies = WithFixedBytes(Hex("30 14 0100 000fac04 0100 000fac04 0100 000fac01 0000"));
  BssSpec adHoc;
  adHoc.ssid = "Peer";
  adHoc.dsConfigKhz = 5185000;
  adHoc.infrastructure = kInfrastructureIbss;
  BssSpec shortIes;
  shortIes.ssid = "Short";
  shortIes.privacy = 1;
  // Twelve fixed bytes, of which the IE length field claims only 8.
  shortIes.ies = Hex("0000000000000000 6400 1100");
  shortIes.ieLength = 8;  // fewer than the fixed bytes: not classified
  driver_.list = BuildBssList({office, adHoc, shortIes});
  ASSERT_EQ(Scan(), kScanDone);
  ASSERT_EQ(result_.count, 3u);
  const ScanEntry& a = result_.entries[0];
  EXPECT_STREQ(a.ssid, "Office");
  EXPECT_STREQ(a.bssidText, "00:11:22:aa:bb:cc");
  EXPECT_EQ(a.frequencyKhz, 5180000u);
  // 5180000 kHz is 5180 MHz, which maps to channel 36.
  EXPECT_EQ(a.channel, 36u);
  EXPECT_EQ(a.rssi, -58);
  EXPECT_EQ(a.privacy, 1u);
  EXPECT_EQ(a.securityType, 6u);
  EXPECT_EQ(a.eapRequired, 1u);
  EXPECT_EQ(a.adHoc, 0u);
  const ScanEntry& b = result_.entries[1];
  // 5185 MHz is not a channel centre, so 0.
  EXPECT_EQ(b.channel, 0u);
  EXPECT_EQ(b.adHoc, 1u);
  EXPECT_EQ(b.securityType, 0u);
  // Privacy without classified IEs leaves the WEP value 1.
  EXPECT_EQ(result_.entries[2].securityType, 1u);
}

TEST(ChannelFromFrequency, StandardCentreFrequencies) {
  struct Row {
    uint32_t mhz;
    uint32_t channel;
  };
  // 2477 and 5185 lie between channel centres and give 0, as do 5250 and 0.
  for (Row row :
       {Row{2412, 1}, Row{2472, 13}, Row{2484, 14}, Row{5170, 34}, Row{5180, 36}, Row{5320, 64},
        Row{5500, 100}, Row{5710, 142}, Row{5745, 149}, Row{5825, 165}, Row{4920, 184},
        Row{5080, 216}, Row{2477, 0}, Row{5185, 0}, Row{5200, 40}, Row{5250, 0}, Row{0, 0}}) {
    EXPECT_EQ(ChannelFromFrequency(row.mhz), row.channel) << row.mhz;
  }
}

TEST(ScanWait, StatusDecidesFirst) {
  struct Row {
    bool statusRead;
    uint32_t cardState;
    uint32_t radioType;
    std::optional<uint32_t> wait;
  };
  // A failed status read or card state 6 gives 0. Radio types 0, 2 and 0x102 fix 3000 ms. All
  // other rows return nothing, which leaves the choice to the profile.
  const Row rows[] = {
      {false, 2, 3, 0},
      {true, 6, 3, 0},
      {true, 2, 0, 3000},
      {true, 2, 2, 3000},
      {true, 0, 0x102, 3000},
      {true, 2, 1, std::nullopt},
      {true, 0, 3, std::nullopt},
      {true, 3, 0x101, std::nullopt},
      {true, 1, 0x103, std::nullopt},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ScanWaitByStatus(row.statusRead, row.cardState, row.radioType), row.wait)
        << row.statusRead << " " << row.cardState << " " << row.radioType;
  }
}

TEST(ScanWait, ProfileDecidesForFiveGigahertz) {
  struct Row {
    uint32_t radioMode;
    uint32_t dfsChannels;
    uint32_t wait;
  };
  // For radio modes 4, 5 and 6 any nonzero DFS value adds 2000 ms; other modes give 3000
  // regardless.
  for (Row row : {Row{4, 0, 3000}, Row{4, 1, 5000}, Row{5, 0, 5000}, Row{5, 1, 7000},
                  Row{6, 0, 5000}, Row{6, 2, 7000}, Row{0, 1, 3000}, Row{10, 1, 3000}}) {
    EXPECT_EQ(ScanWaitByProfile(row.radioMode, row.dfsChannels), row.wait)
        << row.radioMode << " " << row.dfsChannels;
  }
}

class NoAdapters : public platform::NetworkAdapters {
 public:
  // An adapter list that always fails.
  bool List(std::vector<platform::NetworkAdapter>*) override { return false; }
};

// The wait time from a fresh status, the active profile and the stored global settings.
TEST(GetScanWaitTime, ReadsStatusProfileAndGlobals) {
  platform::MemoryRegistry registry;
  store::RegistryAccess access(registry);
  ASSERT_EQ(access.CreateConfigKey(store::kConfigsKey), 0);
  store::ProfileRecord profile{};
  std::strcpy(profile.ConfigName, "Work");
  std::strcpy(profile.SSID, "Office");
  // Profile 1 uses radio mode 5 and is made active below; the globals enable DFS channels.
  profile.RadioMode = 5;
  ASSERT_EQ(store::WriteProfileValues(access, 1, profile), 0);
  ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kNumConfigsValue, 1), 0);
  ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 1), 0);
  store::GlobalConfig global{};
  global.DFSchannels = 1;
  ASSERT_EQ(store::WriteGlobalValues(access, global), 0);

  testing::FakeDriver driver;
  NoAdapters adapters;
  AdapterStatus status(driver, access, adapters);
  store::GlobalSettings globals(access, driver, status);
  store::ConfigStore configs(access, globals, driver, status);
  // Scripts the adapter-status reply as a raw StatusRecord with the given radio type.
  auto setRadio = [&](uint32_t radioType) {
    StatusRecord record{};
    record.cardState = kCardNotAssociated;
    record.radioType = radioType;
    std::vector<uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    driver.replies[kCmdAdapterStatus] = bytes;
  };

  // Radio type 3 defers to the profile: mode 5 with DFS gives 7000.
  setRadio(3);
  EXPECT_EQ(GetScanWaitTime(status, configs, globals), 7000u);
  ASSERT_EQ(access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 0), 0);
  EXPECT_EQ(GetScanWaitTime(status, configs, globals), 3000u);  // ThirdPartyConfig: mode 0
  setRadio(2);
  // Radio type 2 settles the wait from status alone.
  EXPECT_EQ(GetScanWaitTime(status, configs, globals), 3000u);
}

}  // namespace
}  // namespace zpk::adapter
