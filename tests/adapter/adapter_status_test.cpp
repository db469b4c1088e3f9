/*
 * Tests AdapterStatus against an in-memory registry, a fake driver whose replies are keyed by
 * command, and a fake host adapter list. Each fixture test seeds the registry through the store's
 * writers and primitives and sets canned driver replies built from a StatusRecord's raw bytes. It
 * then checks how GetAdapterStatus merges the two sources: stored profile values override the
 * driver's, while the third-party record or a missing ActiveConfig keeps the driver's EAP type.
 * The client IP comes from a host adapter whose name matches a prefix. Free tests cover IPv4
 * parsing and the radio capability rules.
 */
#include "adapter/adapter_status.h"

#include <gtest/gtest.h>

#include <cstring>

#include "adapter/fake_driver.h"
#include "platform/memory_registry.h"
#include "store/record_io.h"

namespace zpk::adapter {
namespace {

using testing::FakeDriver;

class FakeAdapters : public platform::NetworkAdapters {
 public:
  // Copies the canned adapters out and returns works, so a case can make listing fail while still
  // offering adapters.
  bool List(std::vector<platform::NetworkAdapter>* out) override {
    *out = adapters;
    return works;
  }
  std::vector<platform::NetworkAdapter> adapters;
  bool works = true;
};

std::vector<uint8_t> StatusBytes(const StatusRecord& status) {
  // The driver's reply is the record's raw bytes, exactly as laid out in memory.
  std::vector<uint8_t> bytes(sizeof(status));
  std::memcpy(bytes.data(), &status, sizeof(status));
  return bytes;
}

std::string Text(const char* field, size_t width) {
  // A field may fill its whole width with no terminator, so the read is bounded by the width.
  return std::string(field, strnlen(field, width));
}

class AdapterStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both keys exist before each test, so the ActiveConfig and Driver values written later have a
    // key to land in.
    ASSERT_EQ(access_.CreateConfigKey(store::kConfigsKey), 0);
    ASSERT_EQ(access_.CreateConfigKey(store::kSupplicantKey), 0);
  }

  void StoreProfile(store::ConfigIndex index, const char* name, const char* client,
                    uint32_t eapType) {
    store::ProfileRecord record{};
    std::strcpy(record.ConfigName, name);
    std::strcpy(record.ClientName, client);
    record.EAPType = eapType;
    ASSERT_EQ(store::WriteProfileValues(access_, index, record), 0);
  }

  StatusRecord DriverStatus() {
    StatusRecord status{};
    // The AP address is nonzero. Every text and number set here differs from what the stored
    // records hold, so each expectation shows which source won.
    status.cardState = kCardAssociated;
    std::strcpy(status.configName, "driver's name");
    std::strcpy(status.clientName, "driver client");
    const uint8_t ap[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::memcpy(status.apMac, ap, 6);
    const uint8_t ip[4] = {192, 168, 1, 7};
    std::memcpy(status.clientIp, ip, 4);
    status.eapType = 4;
    status.rssi = -61;
    status.driverVersion = 0x00030411;
    return status;
  }

  platform::MemoryRegistry registry_;
  store::RegistryAccess access_{registry_};
  FakeDriver driver_;
  FakeAdapters adapters_;
  AdapterStatus status_{driver_, access_, adapters_};
};

TEST_F(AdapterStatusTest, DriverAbsentFillsOnlyHostFieldsAndStoredVersion) {
  ASSERT_EQ(access_.WriteDwordValue(store::kParmsKey, store::kDriverVersionValue, 0x00030411), 0);
  StoreProfile(2, "Office", "laptop-7", 3);
  ASSERT_EQ(access_.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 2), 0);

  StatusRecord record;
  // Filling with 0xAB shows that each checked field was written, not merely left as found.
  std::memset(&record, 0xAB, sizeof(record));
  EXPECT_EQ(status_.GetAdapterStatus(&record), kStatusFilled);
  // With no driver reply, the version comes from Parms; the name, client and EAP type come from
  // active profile 2, and the radio fields are zeroed.
  EXPECT_EQ(uint32_t{record.cardState}, kCardDown);
  EXPECT_EQ(uint32_t{record.driverVersion}, 0x00030411u);
  EXPECT_EQ(Text(record.configName, sizeof(record.configName)), "Office");
  EXPECT_EQ(Text(record.clientName, sizeof(record.clientName)), "laptop-7");
  EXPECT_EQ(uint32_t{record.eapType}, 3u);
  EXPECT_EQ(int32_t{record.rssi}, 0);
  EXPECT_EQ(record.apMac[0] | record.clientIp[0], 0);
}

TEST_F(AdapterStatusTest, NoRecordIsRefused) {
  EXPECT_EQ(status_.GetAdapterStatus(nullptr), kStatusNoRecord);
}

TEST_F(AdapterStatusTest, ThirdPartyConfigKeepsTheDriversEapType) {
  // The EAP type is expected from the driver, since the third-party record has no EAPType field.
  ASSERT_EQ(access_.CreateConfigKey(*store::ConfigKeyPath(store::kThirdPartyIndex)), 0);
  ASSERT_EQ(access_.WriteRecordText(store::kThirdPartyIndex, "ClientName", "tp-client", 16), 0);
  ASSERT_EQ(access_.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 0), 0);
  driver_.replies[kCmdAdapterStatus] = StatusBytes(DriverStatus());

  StatusRecord record;
  status_.GetAdapterStatus(&record);
  EXPECT_EQ(Text(record.configName, sizeof(record.configName)), "ThirdPartyConfig");
  EXPECT_EQ(Text(record.clientName, sizeof(record.clientName)), "tp-client");
  EXPECT_EQ(uint32_t{record.eapType}, 4u);
  EXPECT_EQ(int32_t{record.rssi}, -61);
}

TEST_F(AdapterStatusTest, UnreadableActiveConfigCountsAsThirdParty) {
  // There is no ActiveConfig value, so the active record counts as third-party. With no
  // ThirdPartyConfig key either, the client name is empty rather than the driver's.
  driver_.replies[kCmdAdapterStatus] = StatusBytes(DriverStatus());
  StatusRecord record;
  status_.GetAdapterStatus(&record);
  EXPECT_EQ(Text(record.configName, sizeof(record.configName)), "ThirdPartyConfig");
  EXPECT_EQ(Text(record.clientName, sizeof(record.clientName)), "");
}

TEST_F(AdapterStatusTest, ProfileWithoutStoredNameKeepsTheDriversText) {
  // Profile 3's key exists but holds no ConfigName, so the driver's name text is kept instead of
  // being blanked.
  ASSERT_EQ(access_.CreateConfigKey(*store::ConfigKeyPath(3)), 0);
  ASSERT_EQ(access_.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 3), 0);
  driver_.replies[kCmdAdapterStatus] = StatusBytes(DriverStatus());
  StatusRecord record;
  status_.GetAdapterStatus(&record);
  EXPECT_EQ(Text(record.configName, sizeof(record.configName)), "driver's name");
}

TEST_F(AdapterStatusTest, IpLookupByTheSupplicantsAdapterPrefix) {
  struct Case {
    const char* driverValue;  // nullptr: missing
    std::vector<platform::NetworkAdapter> adapters;
    bool listWorks;
    std::array<uint8_t, 4> expected;
  };
  const std::array<uint8_t, 4> driverIp{192, 168, 1, 7};
  const Case cases[] = {
      // Default prefix "Pelvar", compared without case; the first match wins.
      {nullptr,
       {{"eth0", "10.1.1.1"}, {"PELVAR wireless", "10.0.0.300"}, {"Pelvar 2", "9.9.9.9"}},
       true,
       {10, 0, 0, 44}},
      // A one-character Driver value falls back to "Pelvar".
      {"M", {{"MRW card", "10.2.2.2"}, {"pelvar x", "10.3.3.3"}}, true, {10, 3, 3, 3}},
      {"MRW", {{"MRW card", "10.2.2.2"}}, true, {10, 2, 2, 2}},
      // No matching adapter, a failed list or a match without an address: the driver's value.
      {"MRW", {{"eth0", "10.1.1.1"}}, true, driverIp},
      {nullptr, {{"Pelvar", "10.1.1.1"}}, false, driverIp},
      {nullptr, {{"Pelvar", ""}}, true, driverIp},
      // Parts without digits give 0; a short text leaves the rest 0.
      {nullptr, {{"Pelvar", "10..5"}}, true, {10, 0, 5, 0}},
  };
  driver_.replies[kCmdAdapterStatus] = StatusBytes(DriverStatus());
  // Each case writes or deletes the Driver value and resets both adapter fields, so nothing
  // carries over from the previous case.
  for (const Case& c : cases) {
    if (c.driverValue)
      ASSERT_EQ(access_.WriteTextValue(store::kSupplicantKey, "Driver", c.driverValue), 0);
    else
      registry_.DeleteValue(store::kSupplicantKey, "Driver");
    adapters_.adapters = c.adapters;
    adapters_.works = c.listWorks;
    StatusRecord record;
    status_.GetAdapterStatus(&record);
    std::array<uint8_t, 4> ip;
    std::memcpy(ip.data(), record.clientIp, 4);
    EXPECT_EQ(ip, c.expected) << (c.driverValue ? c.driverValue : "(missing)");
  }
}

TEST_F(AdapterStatusTest, NoLookupWhileNotAssociated) {
  StatusRecord driverStatus = DriverStatus();
  // A zero AP address means not associated, so the host list is not consulted and the driver's 192
  // stays.
  std::memset(driverStatus.apMac, 0, sizeof(driverStatus.apMac));
  driver_.replies[kCmdAdapterStatus] = StatusBytes(driverStatus);
  adapters_.adapters = {{"Pelvar", "10.9.9.9"}};
  StatusRecord record;
  status_.GetAdapterStatus(&record);
  EXPECT_EQ(record.clientIp[0], 192);
}

TEST(ParseIpv4OctetsTest, KeepsLowBitsAndTreatsEmptyPartsAsZero) {
  struct Case {
    const char* text;
    std::array<uint8_t, 4> octets;
  };
  // Each part is expected to be reduced to its low byte (300 gives 44). An empty text gives all
  // zeros, and parts past the fourth are ignored.
  for (Case c :
       {Case{"10.0.0.300", {10, 0, 0, 44}}, Case{"1.2.3.4", {1, 2, 3, 4}}, Case{"", {0, 0, 0, 0}},
        Case{"1.2.3.4.5", {1, 2, 3, 4}}, Case{"99999999999.1", {0xFF, 1, 0, 0}}}) {
    EXPECT_EQ(ParseIpv4Octets(c.text), c.octets) << c.text;
  }
}

TEST_F(AdapterStatusTest, CurrentSsidIsLimitedTo32Bytes) {
  struct Case {
    uint32_t length;
    uint8_t expectedLength;
  };
  // The first 4 reply bytes are the length in native order. ssid[0] holds it capped at 32, the
  // bytes follow from ssid[1], and a zero comes after them when there is room.
  for (Case c : {Case{5, 5}, Case{32, 32}, Case{40, 32}, Case{0xFFFFFFFF, 32}}) {
    std::vector<uint8_t> reply(40, 'x');
    std::memcpy(reply.data(), &c.length, 4);
    driver_.replies[kOid80211Ssid] = reply;
    uint8_t ssid[kCurrentSsidSize];
    EXPECT_EQ(status_.GetCurrentSsid(ssid), 0u);
    EXPECT_EQ(ssid[0], c.expectedLength);
    EXPECT_EQ(ssid[c.expectedLength], 'x');
    if (c.expectedLength < kMaxSsidLength) {
      EXPECT_EQ(ssid[c.expectedLength + 1], 0);
    }
  }
  // With no reply at all, the call still returns 0 and reports an empty SSID by writing a zero
  // length.
  driver_.replies.clear();
  uint8_t ssid[kCurrentSsidSize];
  std::memset(ssid, 0x77, sizeof(ssid));
  EXPECT_EQ(status_.GetCurrentSsid(ssid), 0u);
  EXPECT_EQ(ssid[0], 0);
}

TEST_F(AdapterStatusTest, RegulatoryDomainCodesLettersAndGarbage) {
  struct Case {
    std::vector<uint8_t> reply;  // empty: the command fails
    int32_t expected;
  };
  // The expectations give the rule: a code below 64 passes through, and 64 itself or any pair that
  // is not two letters gives 64. Two letters of either case give their little-endian word, so
  // 'U','S' gives 0x5355.
  const Case cases[] = {
      {{0, 0}, 0},          {{10, 0}, 10},        {{63, 0}, 63},    {{64, 0}, 64},
      {{'U', 'S'}, 0x5355}, {{'A', 0x01}, 64},    {{'1', 'A'}, 64}, {{0xFF, 0xFF}, 64},
      {{'g', 'b'}, 0x6267}, {{}, kRegDomainNone},
  };
  for (const Case& c : cases) {
    driver_.replies.clear();
    if (!c.reply.empty())
      driver_.replies[kCmdRegulatoryDomain] = c.reply;
    EXPECT_EQ(status_.GetRegulatoryDomain(), c.expected);
  }
}

TEST_F(AdapterStatusTest, RadioStateReadOrLeftAlone) {
  // The starting 7 must survive the failed read, showing the value is written only on success.
  uint32_t state = 7;
  EXPECT_EQ(status_.GetRadioState(&state), kRadioStateFailed);
  EXPECT_EQ(state, 7u);
  driver_.replies[kCmdRadioControl] = {1, 0, 0, 0};
  EXPECT_EQ(status_.GetRadioState(&state), kRadioStateRead);
  EXPECT_EQ(state, 1u);
}

TEST_F(AdapterStatusTest, RadioChipSetFromGlobalConfig) {
  // The GlobalConfig key does not exist yet, so the chip set reads as 0.
  EXPECT_EQ(status_.GetRadioChipSet(), 0u);
  ASSERT_EQ(access_.CreateConfigKey(*store::ConfigKeyPath(store::kGlobalIndex)), 0);
  ASSERT_EQ(access_.WriteRecordDword(store::kGlobalIndex, kRadioChipSetValue, 5), 0);
  EXPECT_EQ(status_.GetRadioChipSet(), 5u);
}

TEST(RadioCapabilityTest, BandsAndChipSetRule) {
  struct Case {
    uint32_t radioType;
    bool fiveGhz, n, nForEditorChip5, nForEditorChip0;
  };
  // Per the cases, types 1 and 3 (alone or with 0x100) support 5 GHz, and types 2 and 3 support
  // 802.11n, while 7 supports neither. With chip set 5 the editor also offers n for type 1 but not
  // for 0x101; with chip set 0 it follows Supports80211n.
  const Case cases[] = {
      {0, false, false, false, false},     {1, true, false, true, false},
      {2, false, true, true, true},        {3, true, true, true, true},
      {0x100, false, false, false, false}, {0x101, true, false, false, false},
      {0x102, false, true, true, true},    {0x103, true, true, true, true},
      {7, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Supports5GHz(c.radioType), c.fiveGhz) << c.radioType;
    EXPECT_EQ(Supports80211n(c.radioType), c.n) << c.radioType;
    EXPECT_EQ(SupportsNForEditor(c.radioType, 5), c.nForEditorChip5) << c.radioType;
    EXPECT_EQ(SupportsNForEditor(c.radioType, 0), c.nForEditorChip0) << c.radioType;
  }
}

}  // namespace
}  // namespace zpk::adapter
