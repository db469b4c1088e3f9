// The WLAN service's backend over the Linux radio, against a supplicant that answers with replies
// recorded from wpa_supplicant: each operation, and the WLAN service bridge over it giving the
// answers the driver's device gives.
#include "mrwd/linux_wlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "adapter/driver_commands.h"
#include "adapter/scan.h"
#include "adapter/wlan_bridge.h"
#include "adapterside/driver_answers.h"
#include "mrwd/bss_translation.h"
#include "platform/ip_interfaces.h"
#include "platform/memory_registry.h"
#include "platform/named_event.h"
#include "support/temp_dir.h"

namespace zpk::mrwd {
namespace {

using platform::WlanGuid;
using platform::WlanHandle;

// A STATUS reply with wpa_state COMPLETED. The first case expects it to give a connected interface
// whose SSID reads "Office" and whose BSSID is 00:11:22:33:44:55.
constexpr const char* kConnected =
    "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Office\nid=0\nmode=station\n"
    "pairwise_cipher=CCMP\ngroup_cipher=CCMP\nkey_mgmt=WPA2-PSK\nwpa_state=COMPLETED\n"
    "address=02:00:00:00:01:00\n";
// Same BSS, but wpa_state is still 4WAY_HANDSHAKE, so the keys are not in place. The test expects
// this to count as disconnected.
constexpr const char* kHandshake =
    "bssid=00:11:22:33:44:55\nfreq=2437\nssid=Office\nwpa_state=4WAY_HANDSHAKE\n";
// Carries no bssid or ssid at all, only the state and the station's address.
constexpr const char* kScanning = "wpa_state=SCANNING\naddress=02:00:00:00:01:00\n";
// The id matters: after "BSS FIRST" returns id=3, the next request is "BSS NEXT-3", which the scan
// tests map to kAdHocBss. The [ESS] flag makes this the infrastructure entry.
constexpr const char* kOfficeBss =
    "id=3\nbssid=00:11:22:33:44:55\nfreq=2437\nbeacon_int=100\ncapabilities=0x0411\nqual=0\n"
    "noise=-95\nlevel=-52\ntsf=0000001234567890\nage=1\n"
    "ie=00064f6666696365010882848b960c12182430140100000fac040100000fac040100000fac020c00\n"
    "flags=[WPA2-PSK-CCMP][ESS]\nssid=Office\n";
// The [IBSS] flag makes this the independent entry. Its id=7 leads to "BSS NEXT-7", which the
// tests answer with an empty reply to end the listing.
constexpr const char* kAdHocBss =
    "id=7\nbssid=02:aa:bb:cc:dd:ee\nfreq=5180\nbeacon_int=100\ncapabilities=0x0002\nqual=0\n"
    "noise=-95\nlevel=-71\ntsf=0000000000000100\nage=3\nie=00054c616e4e6f\nflags=[IBSS]\n"
    "ssid=LanNo\n";

// Answers each request with its recorded reply ("OK" when none is recorded) and keeps the
// requests in order.
class RecordedSupplicant : public SupplicantControl {
 public:
  // Records the command before looking it up. That way Sent() and requests.empty() also see
  // commands that have no recorded reply. Any unrecorded command gets "OK\n", so SCAN and
  // DISCONNECT succeed without setup.
  std::optional<std::string> Request(const std::string& command) override {
    requests.push_back(command);
    auto reply = replies.find(command);
    return reply != replies.end() ? reply->second : "OK\n";
  }
  // A linear search; true if the exact command text was sent at least once since the fixture was
  // built.
  bool Sent(const std::string& command) const {
    return std::find(requests.begin(), requests.end(), command) != requests.end();
  }

  // Keyed by the full command text, parameters included, e.g. "BSS NEXT-3".
  std::map<std::string, std::string> replies;
  std::vector<std::string> requests;
};

// A scan entry's fields, comparable.
auto Fields(const adapter::ScanEntry& entry) {
  // Converts ssid and bssidText to std::string, so tuple equality compares their text. All nine
  // fields must match for two entries to be equal.
  return std::make_tuple(std::string(entry.ssid), std::string(entry.bssidText), entry.frequencyKhz,
                         entry.channel, entry.rssi, entry.privacy, entry.eapRequired,
                         entry.securityType, entry.adHoc);
}

// Reports kIpSuccess for Release and Renew and does nothing else, so building a radio here never
// starts a DHCP client.
class NoDhcp : public DhcpControl {
 public:
  void LeaseInBackground() override {}
  uint32_t Release() override { return platform::kIpSuccess; }
  uint32_t Renew() override { return platform::kIpSuccess; }
};

// Members are constructed in declaration order, so hardware_ is built from an already constructed
// interface_. radio_ and wlan_ are left to Build because the medium differs per test or case.
class LinuxWlanTest : public ::testing::Test {
 protected:
  // The radio of a Wi-Fi interface (whose nl80211 and rfkill stay closed, as on a machine
  // without a wireless stack), or of a wired port.
  void Build(Medium medium) {
    // The runtime directory is the test's temporary directory, so anything the radio writes there
    // is cleaned up with dir_.
    LinuxRadioSettings settings;
    settings.runtimeDir = dir_.path();
    // A wired port gets no RadioHardware at all: nullptr is passed instead of &hardware_.
    radio_ = std::make_unique<LinuxRadio>(registry_, interface_,
                                          medium == Medium::kRadio ? &hardware_ : nullptr,
                                          supplicant_, dhcp_, settings);
    wlan_ = std::make_unique<LinuxWlan>(*radio_, interface_, "Pelvar Wireless (lo)");
    uint32_t version = 0;
    // An ASSERT failure here only returns from Build. The calling test keeps running with whatever
    // was built.
    ASSERT_EQ(wlan_->OpenHandle(platform::kWlanClientVersion, &version, &handle_),
              platform::kWlanSuccess);
    EXPECT_EQ(version, platform::kWlanClientVersion);
  }

  testing::TempDir dir_;
  platform::MemoryRegistry registry_;
  // "lo" names the loopback interface, which exists on any Linux machine.
  KernelInterface interface_{"lo"};
  RadioHardware hardware_{interface_};
  RecordedSupplicant supplicant_;
  NoDhcp dhcp_;
  std::unique_ptr<LinuxRadio> radio_;
  std::unique_ptr<LinuxWlan> wlan_;
  // Stays 0 until Build's OpenHandle fills it in.
  WlanHandle handle_ = 0;
};

TEST_F(LinuxWlanTest, ListsTheManagedInterfaceWithTheConnectionOfTheSupplicantsState) {
  struct Case {
    const char* name;
    Medium medium;
    const char* status;
    uint32_t interfaceState;
    uint32_t connectionResult;
  };
  // Only a COMPLETED status on a radio gives a connected interface. The wired case gets the same
  // COMPLETED reply and must still report disconnected.
  const Case cases[] = {
      {"associated, keys in place", Medium::kRadio, kConnected, platform::kInterfaceConnected,
       platform::kWlanSuccess},
      {"keys not yet in place", Medium::kRadio, kHandshake, platform::kInterfaceDisconnected,
       platform::kWlanInvalidState},
      {"scanning", Medium::kRadio, kScanning, platform::kInterfaceDisconnected,
       platform::kWlanInvalidState},
      {"supplicant refuses", Medium::kRadio, "FAIL\n", platform::kInterfaceDisconnected,
       platform::kWlanInvalidState},
      {"wired port", Medium::kWired, kConnected, platform::kInterfaceDisconnected,
       platform::kWlanInvalidState},
  };
  // Each iteration calls Build again, replacing radio_ and wlan_. supplicant_ is shared across
  // iterations, so its requests accumulate and only the STATUS reply changes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Build, so the new radio finds this reply whenever it asks for STATUS.
    supplicant_.replies["STATUS"] = c.status;
    Build(c.medium);
    std::vector<platform::WlanInterfaceInfo> list;
    ASSERT_EQ(wlan_->EnumInterfaces(handle_, &list), platform::kWlanSuccess);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].guid, wlan_->InterfaceGuid());
    EXPECT_EQ(list[0].description, "Pelvar Wireless (lo)");
    EXPECT_EQ(list[0].state, c.interfaceState);
    platform::WlanConnection connection;
    // The connection query's result follows the interface state: kWlanInvalidState whenever the
    // interface is listed as disconnected.
    ASSERT_EQ(wlan_->QueryCurrentConnection(handle_, list[0].guid, &connection),
              c.connectionResult);
    if (c.connectionResult == platform::kWlanSuccess) {
      // Only the first ssid.length bytes are meaningful. The rest of the byte array is not
      // compared.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(connection.ssid.bytes.data()),
                            connection.ssid.length),
                "Office");
      EXPECT_EQ(connection.bssid, (MacAddress{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
    }
  }
}

TEST_F(LinuxWlanTest, TheRadioSwitchTurnsBothStatesOfItsOnePhy) {
  Build(Medium::kRadio);
  // Queries again on every call, so each check sees the current state. Failures are reported
  // through EXPECT, but the list is returned anyway.
  auto phys = [&] {
    std::vector<platform::WlanPhyRadioState> states;
    EXPECT_EQ(wlan_->QueryRadioState(handle_, wlan_->InterfaceGuid(), &states),
              platform::kWlanSuccess);
    return states;
  };
  ASSERT_EQ(phys().size(), 1u);
  EXPECT_EQ(phys()[0].softwareState, platform::kRadioOn);
  EXPECT_EQ(phys()[0].hardwareState, platform::kRadioOn);

  // Without an rfkill switch the link is dropped and kept down instead.
  ASSERT_EQ(wlan_->SetRadioState(handle_, wlan_->InterfaceGuid(),
                                 {0, platform::kRadioOff, platform::kRadioOff}),
            platform::kWlanSuccess);
  // hardware_ has no rfkill open, so switching off shows up as a DISCONNECT request to the
  // supplicant.
  EXPECT_TRUE(supplicant_.Sent("DISCONNECT"));
  EXPECT_FALSE(radio_->RadioOn());
  // Both the software and the hardware state of the single phy read off after the request.
  EXPECT_EQ(phys()[0].softwareState, platform::kRadioOff);
  EXPECT_EQ(phys()[0].hardwareState, platform::kRadioOff);

  // Switching back on is checked only through RadioOn and the software state. No supplicant
  // request is expected here.
  ASSERT_EQ(wlan_->SetRadioState(handle_, wlan_->InterfaceGuid(),
                                 {0, platform::kRadioOn, platform::kRadioOn}),
            platform::kWlanSuccess);
  EXPECT_TRUE(radio_->RadioOn());
  EXPECT_EQ(phys()[0].softwareState, platform::kRadioOn);
}

TEST_F(LinuxWlanTest, ScansAndListsTheSupplicantsBssesByType) {
  // The replies form a chain: FIRST gives id 3, NEXT-3 gives id 7, and NEXT-7's empty reply ends
  // the list. Both BSSes are listed in that order.
  supplicant_.replies["BSS FIRST"] = kOfficeBss;
  supplicant_.replies["BSS NEXT-3"] = kAdHocBss;
  supplicant_.replies["BSS NEXT-7"] = "";
  Build(Medium::kRadio);
  // Scan issues "SCAN", which the recorded supplicant answers with the default "OK\n".
  ASSERT_EQ(wlan_->Scan(handle_, wlan_->InterfaceGuid()), platform::kWlanSuccess);
  EXPECT_TRUE(supplicant_.Sent("SCAN"));

  struct Case {
    uint32_t bssType;
    std::vector<const char*> replies;
  };
  // kBssTypeAny keeps the supplicant's order, both entries. The other two types keep only the
  // [ESS] entry or only the [IBSS] entry.
  const Case cases[] = {
      {platform::kBssTypeAny, {kOfficeBss, kAdHocBss}},
      {platform::kBssTypeInfrastructure, {kOfficeBss}},
      {platform::kBssTypeIndependent, {kAdHocBss}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bssType);
    std::vector<platform::WlanBssEntry> list;
    ASSERT_EQ(wlan_->GetNetworkBssList(handle_, wlan_->InterfaceGuid(), c.bssType, &list),
              platform::kWlanSuccess);
    ASSERT_EQ(list.size(), c.replies.size());
    for (size_t i = 0; i < list.size(); ++i) {
      // Translated as the driver's BSS list translates them.
      const platform::WlanBssEntry expected = EntryFromBss(*ParseBss(c.replies[i]));
      EXPECT_EQ(list[i].bssid, expected.bssid);
      EXPECT_EQ(list[i].bssType, expected.bssType);
      EXPECT_EQ(list[i].rssi, expected.rssi);
      EXPECT_EQ(list[i].ies, expected.ies);
    }
  }
}

TEST_F(LinuxWlanTest, AWiredPortScansNothingAndListsNoBss) {
  // The reply is recorded but must never be requested: a wired port answers both calls from
  // nothing.
  supplicant_.replies["BSS FIRST"] = kOfficeBss;
  Build(Medium::kWired);
  EXPECT_EQ(wlan_->Scan(handle_, wlan_->InterfaceGuid()), platform::kWlanSuccess);
  std::vector<platform::WlanBssEntry> list;
  EXPECT_EQ(wlan_->GetNetworkBssList(handle_, wlan_->InterfaceGuid(), platform::kBssTypeAny, &list),
            platform::kWlanSuccess);
  EXPECT_TRUE(list.empty());
  // These confirm that neither the scan nor the list reached the supplicant.
  EXPECT_FALSE(supplicant_.Sent("SCAN"));
  EXPECT_FALSE(supplicant_.Sent("BSS FIRST"));
}

TEST_F(LinuxWlanTest, RefusesAClosedHandleAndAnotherInterface) {
  Build(Medium::kRadio);
  // A copy of this interface's GUID with one byte overwritten, used as an interface the service
  // does not manage.
  WlanGuid other = wlan_->InterfaceGuid();
  other[3] = '1';
  // One past the handle Build opened, so it was never opened.
  const WlanHandle closed = handle_ + 1;
  using Call = std::function<uint32_t(WlanHandle, const WlanGuid&)>;
  // Each operation takes the handle and GUID as parameters, so the same call can be tried with a
  // bad handle and with a bad GUID.
  const std::pair<const char*, Call> operations[] = {
      {"radio state",
       [&](WlanHandle h, const WlanGuid& g) {
         std::vector<platform::WlanPhyRadioState> phys;
         return wlan_->QueryRadioState(h, g, &phys);
       }},
      {"connection",
       [&](WlanHandle h, const WlanGuid& g) {
         platform::WlanConnection connection;
         return wlan_->QueryCurrentConnection(h, g, &connection);
       }},
      {"switch", [&](WlanHandle h, const WlanGuid& g) { return wlan_->SetRadioState(h, g, {}); }},
      {"scan", [&](WlanHandle h, const WlanGuid& g) { return wlan_->Scan(h, g); }},
      {"BSS list",
       [&](WlanHandle h, const WlanGuid& g) {
         std::vector<platform::WlanBssEntry> list;
         return wlan_->GetNetworkBssList(h, g, platform::kBssTypeAny, &list);
       }},
  };
  for (const auto& [name, call] : operations) {
    SCOPED_TRACE(name);
    // A bad handle with the right GUID gives kWlanInvalidHandle. A good handle with the wrong GUID
    // gives kWlanInvalidParameter.
    EXPECT_EQ(call(closed, wlan_->InterfaceGuid()), platform::kWlanInvalidHandle);
    EXPECT_EQ(call(handle_, other), platform::kWlanInvalidParameter);
  }
  // requests holds everything since the fixture was built. Empty means neither Build nor any
  // refused call sent a command to the supplicant.
  EXPECT_TRUE(supplicant_.requests.empty());
  std::vector<platform::WlanInterfaceInfo> list;
  EXPECT_EQ(wlan_->EnumInterfaces(closed, &list), platform::kWlanInvalidHandle);
  EXPECT_EQ(wlan_->CloseHandle(handle_), platform::kWlanSuccess);
  // A handle is not valid after it is closed, so a second close is refused.
  EXPECT_EQ(wlan_->CloseHandle(handle_), platform::kWlanInvalidHandle);
}

// What the front end reads through the bridge equals what it reads from the driver's device.
TEST_F(LinuxWlanTest, TheBridgeOverItAnswersAsTheDriversDevice) {
  // The same BSS chain as the scan test, plus a connected STATUS for the SSID query.
  supplicant_.replies["STATUS"] = kConnected;
  supplicant_.replies["BSS FIRST"] = kOfficeBss;
  supplicant_.replies["BSS NEXT-3"] = kAdHocBss;
  supplicant_.replies["BSS NEXT-7"] = "";
  Build(Medium::kRadio);
  // The bridge is constructed with these named events, based in the test's temporary directory.
  platform::SocketNamedEvents events(dir_.path());
  adapter::WlanBridge bridge(*wlan_, events);
  // The device answers straight from radio_, while the bridge goes through wlan_. Both reach the
  // same recorded supplicant.
  adapterside::DriverAnswers device(*radio_);
  // Builds a zeroed buffer of the given size and writes the code little-endian into its first four
  // bytes. For example, 0x11223344 becomes 44 33 22 11.
  auto ask = [&](uint32_t code, size_t size, bool bridged) {
    std::vector<uint8_t> buffer(size, 0);
    for (size_t i = 0; i < 4; ++i)
      buffer[i] = static_cast<uint8_t>(code >> (8 * i));
    uint32_t returned = 0;
    // The bridged path must report kBridgeServed for a query. The device path reports served
    // through Handle's bool result. Its returned byte count is not compared.
    const bool served =
        bridged ? bridge.Offer(adapter::Direction::kQuery, code, buffer.data(),
                               static_cast<uint32_t>(buffer.size())) == adapter::kBridgeServed
                : device.Handle(adapter::kControlCodeQuery, buffer, &returned);
    EXPECT_TRUE(served) << code << (bridged ? " bridged" : " device");
    // Only the bytes after the command header are returned, so only the payloads are compared.
    return std::vector<uint8_t>(buffer.begin() + adapter::kCommandHeaderSize, buffer.end());
  };
  // The SSID and radio-control queries each use their own fixed buffer size.
  for (const uint32_t code : {adapter::kOid80211Ssid, adapter::kCmdRadioControl}) {
    const size_t size =
        code == adapter::kOid80211Ssid ? adapter::kSsidQuerySize : adapter::kRadioControlSize;
    EXPECT_EQ(ask(code, size, true), ask(code, size, false)) << code;
  }
  // Asks for the BSS list in a 4096-byte buffer and converts it. Exactly 2 entries are expected,
  // the office BSS and the ad hoc one.
  auto scanned = [&](bool bridged) {
    std::vector<adapter::ScanEntry> entries;
    EXPECT_EQ(
        adapter::ConvertBssList(ask(adapter::kOid80211BssidList, 4096, bridged), 100, &entries),
        2u);
    return entries;
  };
  // The recorded replies are the same on every request, so asking the bridge first does not change
  // what the device reads.
  const std::vector<adapter::ScanEntry> throughBridge = scanned(true);
  const std::vector<adapter::ScanEntry> fromDevice = scanned(false);
  ASSERT_EQ(throughBridge.size(), fromDevice.size());
  // Entries are compared by position, so both paths must list the BSSes in the same order.
  for (size_t i = 0; i < throughBridge.size(); ++i)
    EXPECT_EQ(Fields(throughBridge[i]), Fields(fromDevice[i])) << i;
}

}  // namespace
}  // namespace zpk::mrwd
