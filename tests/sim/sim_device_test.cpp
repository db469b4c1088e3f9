/*
 * Drives the adapter-side client code against a simulator running in the same process. Each test
 * reaches the simulated driver through the socket device, named-event and network-adapter clients
 * in a temporary directory. DriverChannel carries raw commands, and AdapterStatus builds status
 * records from the channel, the registry and the adapter list. Tests write profiles into the
 * simulator's registry, send SettingsChanged or radio commands, move the fake clock forward to
 * finish scans and count beacons, and switch in faults through the control socket. Assertions read
 * back status records, SSIDs and raw BSSID list buffers.
 */
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "adapter/adapter_status.h"
#include "adapter/driver_channel.h"
#include "platform/device_io.h"
#include "platform/named_event.h"
#include "platform/network_adapters.h"
#include "sim_fixture.h"

namespace zpk::sim {
namespace {

using namespace zpk::adapter;
using testing::InProcessSim;
using testing::OfficeProfile;
using testing::TempDir;

// Long enough for a simulator under the sanitizers on a loaded machine; only the silent-device
// case waits it out.
constexpr auto kClientTimeout = std::chrono::milliseconds(3000);

// Waits (with a generous bound) until `condition` holds.
template <typename Condition>
bool Eventually(Condition condition) {
  // Polls up to 100 times, 30 ms apart, so the bound is about 3 s. It returns false instead of
  // failing, so the caller decides whether that is fatal.
  for (int i = 0; i < 100; ++i) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return false;
}

class SimDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts a fresh simulator. The Parms key is created first because the driver
    // version and other per-device values are read from and written under it.
    ASSERT_TRUE(sim_.Start());
    ASSERT_EQ(store::RegistryAccess(sim_.registry_).CreateConfigKey(store::kParmsKey), 0);
  }

  StatusRecord Status() {
    StatusRecord record;
    // EXPECT rather than ASSERT, because an ASSERT cannot sit in a function that returns a value.
    // A fill that does not report kStatusFilled still marks the test failed.
    EXPECT_EQ(status_.GetAdapterStatus(&record), kStatusFilled);
    return record;
  }

  uint32_t SendSettingsChanged(store::ConfigIndex index, const store::ProfileRecord& record,
                               uint32_t size = kSettingsChangedProfileSize) {
    // The buffer is always the full profile size, with the index at offset 8 and the record at
    // offset 12. `size` only changes the length the command declares, which is how a test sends a
    // wrong-sized SettingsChanged.
    std::vector<uint8_t> buffer(kSettingsChangedProfileSize);
    std::memcpy(buffer.data() + 8, &index, 4);
    std::memcpy(buffer.data() + 12, &record, sizeof(record));
    return channel_.SendCommand(Direction::kSet, kCmdSettingsChanged, buffer.data(), size);
  }

  void SendControl(const std::string& message, Fault expected) {
    // Sends one datagram to the simulator's control socket, then waits until the shared state
    // shows the expected fault. The checks that follow therefore run with the fault already in
    // force, not racing its arrival.
    platform::Fd fd = platform::ConnectDatagram(ControlSocketPath(dir_.path()));
    ASSERT_TRUE(fd.valid());
    ASSERT_EQ(send(fd.get(), message.data(), message.size(), 0),
              static_cast<ssize_t>(message.size()));
    ASSERT_TRUE(Eventually([&] { return sim_.state_.Snapshot().fault == expected; }));
  }

  // Members are built in declaration order. dir_ exists before the simulator and clients that take
  // its path, and status_ comes after the channel, registry access and adapter list it uses.
  // Destruction runs in reverse, so the clients go before sim_ is stopped.
  TempDir dir_;
  InProcessSim sim_{dir_.path()};
  platform::SocketDeviceIo devices_{dir_.path(), kClientTimeout};
  platform::SocketNamedEvents events_{dir_.path()};
  DecliningBridge bridge_;
  // The injected OS-version query always reports 6.1 and succeeds, so the channel's behaviour does
  // not depend on the host.
  DriverChannel channel_{devices_, events_, bridge_, [](platform::OsVersion* version) {
                           *version = {6, 1};
                           return true;
                         }};
  store::RegistryAccess access_{sim_.registry_};
  platform::SystemNetworkAdapters adapters_{dir_.path()};
  AdapterStatus status_{channel_, access_, adapters_};
};

TEST_F(SimDeviceTest, SettingsChangedWithTheOfficeProfileConnects) {
  // The profile must be in the registry and active as well as sent, because the simulator joins
  // what the registry holds.
  sim_.StoreActiveProfile(2, OfficeProfile());
  ASSERT_NE(SendSettingsChanged(2, OfficeProfile()), 0u);
  EXPECT_EQ(channel_.GetServiceLevel(), 4);

  StatusRecord status = Status();
  EXPECT_EQ(uint32_t{status.cardState}, kCardAssociated);
  EXPECT_STREQ(status.configName, "Work");
  // The address comes through the adapter list lookup: the simulated adapter's entry.
  EXPECT_EQ(status.clientIp[0], 127);
  EXPECT_EQ(status.clientIp[1], 20);
  EXPECT_EQ(status.clientIp[2], 0);
  EXPECT_EQ(uint32_t{status.channel}, 36u);
  int32_t rssi = status.rssi;
  EXPECT_GE(rssi, -61);
  EXPECT_LE(rssi, -55);
  EXPECT_STREQ(status.apName, "AP-3F-East");
  EXPECT_EQ(status.apMac[5], 0x55);
  EXPECT_EQ(status.apIp[0], 127);
  EXPECT_EQ(uint32_t{status.driverVersion}, 0x00030411u);
  EXPECT_EQ(uint32_t{status.radioType}, 3u);
  EXPECT_EQ(uint32_t{status.beaconPeriod}, 100u);

  uint8_t ssid[kCurrentSsidSize];
  status_.GetCurrentSsid(ssid);
  // The current SSID comes back length-prefixed: byte 0 holds 6 and the six characters follow it.
  EXPECT_EQ(ssid[0], 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ssid + 1), 6), "Office");

  // Wrong credentials in a new SettingsChanged: not associated, address gone.
  store::ProfileRecord wrong = OfficeProfile();
  // Save3 holds the passphrase text from offset 4. Overwriting it keeps every other field of the
  // Office profile.
  std::strcpy(reinterpret_cast<char*>(wrong.Save3 + 4), "wrong horse");
  ASSERT_NE(SendSettingsChanged(2, wrong), 0u);
  status = Status();
  EXPECT_EQ(uint32_t{status.cardState}, kCardNotAssociated);
  EXPECT_EQ(status.clientIp[0], 0);
}

TEST_F(SimDeviceTest, SettingsChangedEventMakesTheServiceReadTheRegistry) {
  store::ProfileRecord corp{};
  std::strcpy(corp.ConfigName, "Corp access");
  std::strcpy(corp.SSID, "Corp");
  corp.WEPType = 6;
  corp.EAPType = 3;
  std::strcpy(reinterpret_cast<char*>(corp.Save1 + 4), "alice");
  std::strcpy(reinterpret_cast<char*>(corp.Save2 + 4), "s3cret");
  sim_.StoreActiveProfile(1, corp);
  // No command is sent here. Setting the named event alone makes the service reread the active
  // profile, and it answers nothing. So the test polls the status until the card reports
  // authenticated.
  auto event = events_.OpenForModify(kSettingsChangedEventName);
  ASSERT_TRUE(event);
  ASSERT_TRUE(event->Set());
  ASSERT_TRUE(Eventually([&] { return Status().cardState == kCardAuthenticated; }));
  StatusRecord status = Status();
  EXPECT_STREQ(status.configName, "Corp access");
  EXPECT_EQ(uint32_t{status.eapType}, 3u);
  EXPECT_EQ(status.clientIp[1], 30);
}

TEST_F(SimDeviceTest, RadioOffDisassociatesAndRadioOnJoinsAgain) {
  sim_.StoreActiveProfile(1, OfficeProfile());
  ASSERT_NE(SendSettingsChanged(1, OfficeProfile()), 0u);
  // A radio-control buffer with byte 8 as the requested state. All zeros means off, and 12 is the
  // length the command declares.
  std::array<uint8_t, kRadioControlSize> off{};
  ASSERT_NE(channel_.SendCommand(Direction::kSet, kCmdRadioControl, off.data(), 12), 0u);
  // Starting from 9 shows that GetRadioState really wrote 0.
  uint32_t radio = 9;
  EXPECT_EQ(status_.GetRadioState(&radio), kRadioStateRead);
  EXPECT_EQ(radio, 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardNotAssociated);
  uint8_t ssid[kCurrentSsidSize];
  status_.GetCurrentSsid(ssid);
  EXPECT_EQ(ssid[0], 0);

  std::array<uint8_t, kRadioControlSize> on{};
  on[8] = 1;
  ASSERT_NE(channel_.SendCommand(Direction::kSet, kCmdRadioControl, on.data(), 12), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardAssociated);

  std::array<uint8_t, kRadioControlSize> bad{};
  // Only 0 and 1 are accepted as states; 2 makes SendCommand return 0.
  bad[8] = 2;
  EXPECT_EQ(channel_.SendCommand(Direction::kSet, kCmdRadioControl, bad.data(), 12), 0u);
}

TEST_F(SimDeviceTest, BeaconsCountByPeriodAndByDtimUnderPowerSave) {
  sim_.StoreActiveProfile(1, OfficeProfile());
  ASSERT_NE(SendSettingsChanged(1, OfficeProfile()), 0u);
  sim_.clock_.Advance(std::chrono::milliseconds(1024));  // ten beacons of 100 TU
  // 1024 ms is 1000 TU of 1024 µs each, so exactly ten 100-TU beacon intervals have passed.
  EXPECT_EQ(uint32_t{Status().beaconCount}, 10u);

  store::ProfileRecord cafe{};
  std::strcpy(cafe.ConfigName, "Cafe");
  std::strcpy(cafe.SSID, "Cafe-Weak");
  cafe.WEPType = 3;
  cafe.PowerSave = 1;
  std::strcpy(reinterpret_cast<char*>(cafe.Save3 + 4), "espresso please");
  ASSERT_NE(SendSettingsChanged(1, cafe), 0u);
  sim_.clock_.Advance(std::chrono::milliseconds(4096));  // 20 beacons, every second one heard
  StatusRecord status = Status();
  // Ten, not twenty or thirty. The count starts again with the new association, and under power
  // save only every second of the twenty beacons is counted, matching DTIM period 2.
  EXPECT_EQ(uint32_t{status.beaconCount}, 10u);
  EXPECT_EQ(uint32_t{status.dtimPeriod}, 2u);
  EXPECT_EQ(uint32_t{status.bitRate}, 22u);
}

TEST_F(SimDeviceTest, RegulatoryDomainAndDriverVersion) {
  // The regulatory domain reads as 0 until the environment sets one.
  EXPECT_EQ(status_.GetRegulatoryDomain(), 0);
  sim_.environment_.adapter.regDomain = 'U' | 'S' << 8;
  // 'U' (0x55) sits in the low byte and 'S' (0x53) in the next, giving 0x5355.
  EXPECT_EQ(status_.GetRegulatoryDomain(), 0x5355);
  std::array<uint8_t, kDriverVersionSize> version{};
  ASSERT_EQ(channel_.QueryCommand(kOidGenDriverVersion, version.data(), kDriverVersionSize),
            kDriverVersionSize);
  EXPECT_EQ(version[8], 20);
  EXPECT_EQ(version[9], 6);
}

TEST_F(SimDeviceTest, BssidListHasEveryNetworkAndNeedsRoom) {
  std::vector<uint8_t> list(kBssidListInitialSize);
  // Starting a scan is a set with the scan OID. Results only appear once the fake clock has moved
  // past kScanDuration.
  ASSERT_NE(channel_.SendCommand(Direction::kSet, kOid80211BssidListScan, list.data(),
                                 kBssidListInitialSize),
            0u);
  // The list stays empty while the scan runs.
  ASSERT_NE(channel_.QueryCommand(kOid80211BssidList, list.data(), kBssidListInitialSize), 0u);
  uint32_t count;
  // The BSSID list buffer keeps its entry count at offset 8, and the entries start at offset 12.
  std::memcpy(&count, list.data() + 8, 4);
  EXPECT_EQ(count, 0u);
  sim_.clock_.Advance(kScanDuration);
  ASSERT_NE(channel_.QueryCommand(kOid80211BssidList, list.data(), kBssidListInitialSize), 0u);
  std::memcpy(&count, list.data() + 8, 4);
  ASSERT_EQ(count, 5u);
  size_t pos = 12;
  std::vector<std::string> ssids;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length, ssidLength, dsConfig, ieLength;
    // In each entry: its total length is at +0, the SSID length at +12, the SSID at +16, the DS
    // config frequency at +72 and the IE length at +112. Length covers the 116 fixed bytes plus
    // the IEs, is a multiple of 4, and advances pos to the next entry.
    std::memcpy(&length, list.data() + pos, 4);
    std::memcpy(&ssidLength, list.data() + pos + 12, 4);
    std::memcpy(&dsConfig, list.data() + pos + 72, 4);
    std::memcpy(&ieLength, list.data() + pos + 112, 4);
    EXPECT_GE(length, 116u + ieLength);
    EXPECT_EQ(length % 4, 0u);
    ssids.emplace_back(reinterpret_cast<char*>(list.data() + pos + 16), ssidLength);
    if (i == 0) {
      EXPECT_EQ(dsConfig, 5180000u);  // channel 36
    }
    pos += length;
  }
  // The fourth network is hidden and shows an empty SSID.
  EXPECT_EQ(ssids, (std::vector<std::string>{"Office", "Guest", "Corp", "", "Cafe-Weak"}));

  std::vector<uint8_t> small(300);
  // 300 bytes cannot hold the five entries, so the query fails instead of truncating.
  EXPECT_EQ(channel_.QueryCommand(kOid80211BssidList, small.data(), 300), 0u);
}

TEST_F(SimDeviceTest, WrongSizesAreRejected) {
  sim_.StoreActiveProfile(1, OfficeProfile());
  // 600 is not the SettingsChanged profile size, and index 21 is outside the profile range; both
  // return 0.
  EXPECT_EQ(SendSettingsChanged(1, OfficeProfile(), 600), 0u);
  EXPECT_EQ(SendSettingsChanged(21, OfficeProfile()), 0u);
  std::array<uint8_t, 100> status{};
  // 100 bytes is too small for a status record.
  EXPECT_EQ(channel_.QueryCommand(kCmdAdapterStatus, status.data(), 100), 0u);
  std::array<uint8_t, 12> unknown{};
  EXPECT_EQ(channel_.QueryCommand(0x12345678, unknown.data(), 12), 0u);
  // A status query sent as a set is not a command of the driver.
  std::array<uint8_t, kAdapterStatusSize> asSet{};
  EXPECT_EQ(
      channel_.SendCommand(Direction::kSet, kCmdAdapterStatus, asSet.data(), kAdapterStatusSize),
      0u);
}

TEST_F(SimDeviceTest, FaultSwitchesAndAVanishedDriver) {
  sim_.StoreActiveProfile(1, OfficeProfile());
  // This version is written into the registry so the test can see it reported while the device
  // refuses commands.
  ASSERT_EQ(access_.WriteDwordValue(store::kParmsKey, store::kDriverVersionValue, 0x00020100), 0);
  ASSERT_NE(SendSettingsChanged(1, OfficeProfile()), 0u);

  SendControl("fault refuse", Fault::kRefuse);
  // With the device refusing, the card reads as down. The driver version falls back to the
  // registry, and the configuration name still comes from the stored profile.
  StatusRecord status = Status();
  EXPECT_EQ(uint32_t{status.cardState}, kCardDown);
  EXPECT_EQ(uint32_t{status.driverVersion}, 0x00020100u);  // from the registry
  EXPECT_STREQ(status.configName, "Work");

  SendControl("fault zero-bytes", Fault::kZeroBytes);
  std::array<uint8_t, 12> radio{};
  // Under zero-bytes the query still returns 1. The buffer it fills stays zeroed, so the next
  // status decodes the card state as down.
  EXPECT_EQ(channel_.QueryCommand(kCmdRadioControl, radio.data(), 12), 1u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardDown);  // the zeroed buffer stays zero

  SendControl("fault silent", Fault::kSilent);
  // The silent device never answers, so the query waits out kClientTimeout. The 30 s extra is
  // slack for loaded, sanitized runs.
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(channel_.QueryCommand(kCmdRadioControl, radio.data(), 12), 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - started, kClientTimeout + std::chrono::seconds(30));

  SendControl("fault none", Fault::kNone);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardAssociated);

  sim_.Stop();
  // After Stop, commands fail and the status falls back to card down.
  EXPECT_EQ(channel_.QueryCommand(kCmdRadioControl, radio.data(), 12), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardDown);
  EXPECT_FALSE(channel_.SignalAutoProfileEvent());  // nobody waits on the event any more
  // A restarted simulator rejoins the active profile already in its registry without a new
  // SettingsChanged, and it waits on the auto-profile event again.
  ASSERT_TRUE(sim_.Start());
  EXPECT_EQ(uint32_t{Status().cardState}, kCardAssociated);  // joins again from the registry
  EXPECT_TRUE(channel_.SignalAutoProfileEvent());
}

TEST_F(SimDeviceTest, ScanListsOnlyTheBandsOfTheAdapterAndOfTheModeInForce) {
  // Runs one complete scan by moving the fake clock past kScanDuration, then walks the returned
  // buffer with the same offsets used above.
  auto scannedSsids = [&] {
    std::vector<uint8_t> list(kBssidListInitialSize);
    EXPECT_NE(channel_.SendCommand(Direction::kSet, kOid80211BssidListScan, list.data(),
                                   kBssidListInitialSize),
              0u);
    sim_.clock_.Advance(kScanDuration);
    EXPECT_NE(channel_.QueryCommand(kOid80211BssidList, list.data(), kBssidListInitialSize), 0u);
    uint32_t count = 0;
    std::memcpy(&count, list.data() + 8, 4);
    std::vector<std::string> ssids;
    for (size_t i = 0, pos = 12; i < count; ++i) {
      uint32_t length = 0, ssidLength = 0;
      std::memcpy(&length, list.data() + pos, 4);
      std::memcpy(&ssidLength, list.data() + pos + 12, 4);
      ssids.emplace_back(reinterpret_cast<char*>(list.data() + pos + 16), ssidLength);
      pos += length;
    }
    return ssids;
  };
  // "BG Rates Full" in force: neither Office (channel 36) nor Backroom (149) is seen or joined.
  store::ProfileRecord bg = OfficeProfile();
  // RadioMode 1 limits the profile to 2.4 GHz. The Office network is on channel 36, so it can be
  // neither joined nor listed.
  bg.RadioMode = 1;
  sim_.StoreActiveProfile(2, bg);
  ASSERT_NE(SendSettingsChanged(2, bg), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardNotAssociated);
  EXPECT_EQ(scannedSsids(), (std::vector<std::string>{"Guest", "Corp", "Cafe-Weak"}));

  // A 2.4 GHz radio ("BGN") with an ABGN profile: the same.
  sim_.environment_.adapter.radioType = 2;
  ASSERT_NE(SendSettingsChanged(2, OfficeProfile()), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardNotAssociated);
  EXPECT_EQ(scannedSsids(), (std::vector<std::string>{"Guest", "Corp", "Cafe-Weak"}));

  sim_.environment_.adapter.radioType = 3;
  ASSERT_NE(SendSettingsChanged(2, OfficeProfile()), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardAssociated);
  EXPECT_EQ(scannedSsids().size(), 5u);
}

TEST_F(SimDeviceTest, ThirdPartyConfigJoinsOnlyWhatAnotherSupplicantJoined) {
  // Active index 0 selects ThirdPartyConfig, so an empty record is sent. Without an SSID joined by
  // another supplicant there is nothing to associate with.
  ASSERT_EQ(access_.CreateConfigKey(store::kConfigsKey), 0);
  ASSERT_EQ(access_.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, 0), 0);
  ASSERT_NE(SendSettingsChanged(0, store::ProfileRecord{}), 0u);
  EXPECT_EQ(uint32_t{Status().cardState}, kCardNotAssociated);

  // Once the environment names a third-party SSID, the card joins it under the name
  // ThirdPartyConfig.
  sim_.environment_.adapter.thirdPartySsid = "Guest";
  ASSERT_NE(SendSettingsChanged(0, store::ProfileRecord{}), 0u);
  StatusRecord status = Status();
  EXPECT_EQ(uint32_t{status.cardState}, kCardAssociated);
  EXPECT_STREQ(status.configName, "ThirdPartyConfig");
  EXPECT_EQ(status.clientIp[0], 127);
  EXPECT_EQ(status.clientIp[1], 16);
}

}  // namespace
}  // namespace zpk::sim
