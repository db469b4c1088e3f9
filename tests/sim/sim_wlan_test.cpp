/*
 * Tests SimWlan, the simulator's WLAN-API face, directly on a running InProcessSim. One handle is
 * opened in SetUp and reused. Interface enumeration, per-band radio state, scans driven by the
 * fake clock, BSS list translation and the current-connection query are each checked against the
 * default environment. The adapter and a second, virtual interface are compared, and the virtual
 * one reports no networks and no connection.
 */
#include "sim/sim_wlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapter/bss_list.h"
#include "adapter/bss_translation.h"
#include "sim_fixture.h"

namespace zpk::sim {
namespace {

using testing::InProcessSim;
using testing::OfficeProfile;
using testing::TempDir;

class SimWlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim_.Start());
    // SimWlan takes the context and connection service that Start creates, so it must be built
    // after Start succeeds.
    wlan_ = std::make_unique<SimWlan>(*sim_.context_, *sim_.connection_, "Pelvar Wireless");
    uint32_t version = 0;
    ASSERT_EQ(wlan_->OpenHandle(platform::kWlanClientVersion, &version, &handle_), 0u);
  }

  // The list is fetched with EXPECT so the helper can return it. bssType filters the kind of
  // network; the default accepts any.
  std::vector<platform::WlanBssEntry> BssList(uint32_t bssType = platform::kBssTypeAny) {
    std::vector<platform::WlanBssEntry> list;
    EXPECT_EQ(wlan_->GetNetworkBssList(handle_, wlan_->AdapterGuid(), bssType, &list), 0u);
    return list;
  }

  std::string SsidOf(const platform::WlanBssEntry& bss) {
    return std::string(reinterpret_cast<const char*>(bss.ssid.bytes.data()), bss.ssid.length);
  }

  TempDir dir_;
  InProcessSim sim_{dir_.path()};
  std::unique_ptr<SimWlan> wlan_;
  platform::WlanHandle handle_ = 0;
};

TEST_F(SimWlanTest, ListsTheAdapterFirstAndAVirtualInterface) {
  std::vector<platform::WlanInterfaceInfo> list;
  ASSERT_EQ(wlan_->EnumInterfaces(handle_, &list), 0u);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].guid, wlan_->AdapterGuid());
  EXPECT_EQ(list[0].description, "Pelvar Wireless");
  EXPECT_EQ(list[1].guid, wlan_->VirtualGuid());
  EXPECT_NE(list[0].guid, list[1].guid);
  // Only the handle that OpenHandle returned is accepted; the next number is refused as invalid.
  EXPECT_EQ(wlan_->EnumInterfaces(handle_ + 1, &list), platform::kWlanInvalidHandle);
}

TEST_F(SimWlanTest, OnePhyPerBandFollowingTheRadioSwitch) {
  std::vector<platform::WlanPhyRadioState> phys;
  ASSERT_EQ(wlan_->QueryRadioState(handle_, wlan_->AdapterGuid(), &phys), 0u);
  ASSERT_EQ(phys.size(), 3u);  // radioType 3: 2.4 GHz, 5 GHz and 802.11n
  for (const auto& phy : phys)
    EXPECT_EQ(phy.softwareState, platform::kRadioOn);
  // Turning both software switches off reaches the simulator's shared radio flag. The hardware
  // state still reads on, since only the software switch moved.
  ASSERT_EQ(wlan_->SetRadioState(handle_, wlan_->AdapterGuid(),
                                 {0, platform::kRadioOff, platform::kRadioOff}),
            0u);
  EXPECT_FALSE(sim_.state_.Snapshot().radioOn);
  ASSERT_EQ(wlan_->QueryRadioState(handle_, wlan_->AdapterGuid(), &phys), 0u);
  for (const auto& phy : phys) {
    EXPECT_EQ(phy.softwareState, platform::kRadioOff);
    EXPECT_EQ(phy.hardwareState, platform::kRadioOn);
  }
  ASSERT_EQ(wlan_->QueryRadioState(handle_, wlan_->VirtualGuid(), &phys), 0u);
  ASSERT_EQ(phys.size(), 1u);
  EXPECT_EQ(phys[0].softwareState, platform::kRadioOff);
}

TEST_F(SimWlanTest, TheListFillsOnlyWhenTheScanCompletes) {
  EXPECT_TRUE(BssList().empty());
  ASSERT_EQ(wlan_->Scan(handle_, wlan_->AdapterGuid()), 0u);
  // One millisecond short of the scan duration the list is still empty, so the results appear
  // exactly when the scan completes.
  sim_.clock_.Advance(kScanDuration - std::chrono::milliseconds(1));
  EXPECT_TRUE(BssList().empty());
  sim_.clock_.Advance(std::chrono::milliseconds(1));
  auto list = BssList();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(SsidOf(list[0]), "Office");
  EXPECT_EQ(list[0].phyType, platform::kPhyTypeOfdm);
  EXPECT_EQ(list[0].centerFrequencyKhz, 5180000u);
  // 0x10 is the 802.11 capability privacy bit: set for the secured Office network, clear for
  // Guest.
  EXPECT_EQ(list[0].capabilityInformation & 0x10, 0x10);
  EXPECT_FALSE(list[0].ies.empty());
  EXPECT_EQ(SsidOf(list[1]), "Guest");
  EXPECT_EQ(list[1].phyType, platform::kPhyTypeErp);
  EXPECT_EQ(list[1].capabilityInformation & 0x10, 0);
  EXPECT_TRUE(list[1].ies.empty());
  EXPECT_EQ(list[3].ssid.length, 0u);  // hidden
  // Every simulated network is an infrastructure one, so asking for independent networks only
  // gives none.
  EXPECT_TRUE(BssList(platform::kBssTypeIndependent).empty());
  std::vector<platform::WlanBssEntry> virtualList;
  ASSERT_EQ(
      wlan_->GetNetworkBssList(handle_, wlan_->VirtualGuid(), platform::kBssTypeAny, &virtualList),
      0u);
  EXPECT_TRUE(virtualList.empty());

  // A new scan empties the list until it completes; with the radio off it stays empty.
  ASSERT_EQ(wlan_->Scan(handle_, wlan_->AdapterGuid()), 0u);
  EXPECT_TRUE(BssList().empty());
  sim_.connection_->SetRadio(false);
  sim_.clock_.Advance(kScanDuration);
  EXPECT_TRUE(BssList().empty());
}

TEST_F(SimWlanTest, EntriesWithAndWithoutElementsTranslate) {
  ASSERT_EQ(wlan_->Scan(handle_, wlan_->AdapterGuid()), 0u);
  sim_.clock_.Advance(kScanDuration);
  auto list = BssList();
  std::vector<uint8_t> room(4096);
  // 4096 bytes has room for all five entries, and TranslateBssList returns 1 for a completed
  // translation.
  ASSERT_EQ(adapter::TranslateBssList(list, room), 1u);
  adapter::BssListWalker walker(room);
  auto office = walker.Next();
  auto guest = walker.Next();
  ASSERT_TRUE(office && guest);
  // Office's IE length is the fixed IE part plus its raw elements. Guest has no elements, so its
  // entry is exactly the fixed entry size.
  EXPECT_EQ(office->IeLength(), adapter::kIeFixedSize + list[0].ies.size());
  EXPECT_EQ(guest->Length(), adapter::kBssEntrySize);
  EXPECT_EQ(guest->IeLength(), 0u);
}

TEST_F(SimWlanTest, CurrentConnectionNeedsAnAssociation) {
  platform::WlanConnection connection;
  // Before any profile is applied there is no association, so the query reports an invalid state
  // rather than an empty connection.
  EXPECT_EQ(wlan_->QueryCurrentConnection(handle_, wlan_->AdapterGuid(), &connection),
            platform::kWlanInvalidState);
  sim_.StoreActiveProfile(1, OfficeProfile());
  // ApplyFromRegistry joins the stored active profile straight away, without a SettingsChanged
  // command.
  sim_.connection_->ApplyFromRegistry();
  ASSERT_EQ(wlan_->QueryCurrentConnection(handle_, wlan_->AdapterGuid(), &connection), 0u);
  EXPECT_EQ(
      std::string(reinterpret_cast<char*>(connection.ssid.bytes.data()), connection.ssid.length),
      "Office");
  EXPECT_EQ(wlan_->QueryCurrentConnection(handle_, wlan_->VirtualGuid(), &connection),
            platform::kWlanInvalidState);
}

}  // namespace
}  // namespace zpk::sim
