// The Linux radio's pure decisions: the card state for the supplicant's state, the driver version
// code from the kernel's version text, and NetworkManager's hold on an interface.
#include <gtest/gtest.h>

#include "adapter/status_record.h"
#include "mrwd/interface_owner.h"
#include "mrwd/kernel_interface.h"
#include "mrwd/linux_radio.h"

namespace zpk::mrwd {
namespace {

TEST(CardStateOf, FollowsTheSupplicantsStateAndTheOutcomeOf8021X) {
  struct Case {
    const char* wpaState;
    const char* paeState;
    const char* eapState;
    uint32_t cardState;
  } cases[] = {
      {"COMPLETED", "AUTHENTICATED", "SUCCESS", adapter::kCardAuthenticated},
      {"COMPLETED", "", "", adapter::kCardAssociated},  // open or pre-shared key
      {"4WAY_HANDSHAKE", "", "", adapter::kCardAssociated},
      {"ASSOCIATED", "CONNECTING", "IDLE", adapter::kCardAssociated},  // 802.1X under way
      {"ASSOCIATED", "HELD", "FAILURE", adapter::kCardNotAssociated},  // wrong password
      {"ASSOCIATED", "AUTHENTICATING", "FAILURE", adapter::kCardNotAssociated},
      {"SCANNING", "", "", adapter::kCardNotAssociated},
      {"DISCONNECTED", "", "", adapter::kCardNotAssociated},
      {"INACTIVE", "", "", adapter::kCardNotAssociated},
      {"INTERFACE_DISABLED", "", "", adapter::kCardRadioDisabled},  // rfkill
  };
  for (const Case& c : cases) {
    SupplicantStatus status;
    status.wpaState = c.wpaState;
    status.supplicantPaeState = c.paeState;
    status.eapState = c.eapState;
    EXPECT_EQ(CardStateOf(status), c.cardState) << c.wpaState << " " << c.paeState;
  }
}

TEST(DriverVersionCode, TakesTheFirstThreeNumbersEachClampedToItsField) {
  struct Case {
    const char* text;
    uint32_t code;
  } cases[] = {
      {"1.0", 0x00010000},             // veth
      {"6.1.0-13-amd64", 0x00060100},  // cfg80211 drivers report the kernel release
      {"5.15.300", 0x00050FFF},
      {"70000.1.2", 0xFFFF0102},
      {"", 0},
      {"N/A", 0},
      {"3.", 0x00030000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DriverVersionCode(c.text), c.code) << c.text;
}

TEST(NetworkManagerRefusal, NamesTheWayOutForAManagedInterfaceOnly) {
  const char* devices = "wlan0:connected\neth0:unmanaged\nlo:unmanaged\nwlan1:disconnected\r\n";
  EXPECT_EQ(NetworkManagerRefusal(devices, "wlan0"),
            "NetworkManager manages wlan0; hand it over first with: nmcli device set wlan0 "
            "managed no");
  EXPECT_TRUE(NetworkManagerRefusal(devices, "wlan1").has_value());
  EXPECT_FALSE(NetworkManagerRefusal(devices, "eth0").has_value());
  EXPECT_FALSE(NetworkManagerRefusal(devices, "wlan").has_value());  // no prefix match
  EXPECT_FALSE(NetworkManagerRefusal("", "wlan0").has_value());
}

}  // namespace
}  // namespace zpk::mrwd
