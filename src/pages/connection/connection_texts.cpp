/*
 * Pairs every connection-page text number with its English string in one constexpr table and hands
 * the table out as a span. The table has static storage in an unnamed namespace, so the span
 * returned by ConnectionTexts never dangles and no copy is made.
 */
#include "pages/connection/connection_texts.h"

#include <array>

namespace zpk::connection {

namespace {

using app::TextEntry;

// std::array deduces its element type and count from the initializers, so adding an entry needs no
// size change. Nothing here checks that the numbers are distinct or that every header constant has
// an entry. Trailing spaces, as in "Status: ", and the leading "\n" of the create-profile pieces
// are part of the texts and must survive edits.
constexpr std::array kConnectionTexts = {
    TextEntry{kTextStatusPrefix, "Status: "},
    TextEntry{kTextDown, "Down"},
    TextEntry{kTextNotAssociated, "Not Associated"},
    TextEntry{kTextFccTestMode, "FCC Test Mode"},
    TextEntry{kTextNotMrwCard, "Not MRW card"},
    TextEntry{kTextExternallyDisabled, "Externally Disabled"},
    TextEntry{kTextError, "Error"},
    TextEntry{kTextInitializing, "Initializing"},
    TextEntry{kTextRadioDisabled, "Radio Disabled"},
    TextEntry{kTextIpLabel, "IP:"},
    TextEntry{kTextNoAddress, "---.---.---.---"},
    TextEntry{kTextSignalStrength, "Signal Strength: "},
    TextEntry{kTextLeapAuthenticated, "LEAP Authenticated"},
    TextEntry{kTextEapFastAuthenticated, "EAP-FAST Authenticated"},
    TextEntry{kTextMsPeapAuthenticated, "MS-PEAP Authenticated"},
    TextEntry{kTextPeapGtcAuthenticated, "PEAP-GTC Authenticated"},
    TextEntry{kTextEapTlsAuthenticated, "EAP-TLS Authenticated"},
    TextEntry{kTextEapTtlsAuthenticated, "EAP-TTLS Authenticated"},
    TextEntry{kTextPeapTlsAuthenticated, "PEAP-TLS Authenticated"},
    TextEntry{kTextStatusAssociatedTo, "Status: Associated to "},
    TextEntry{kTextAssociatedTo, "Associated to "},
    TextEntry{kTextStatusConnectedTo, "Status: Connected to "},
    TextEntry{kTextConnectedTo, "Connected to "},
    TextEntry{kTextStatusAuthenticatedTo, "Status: Authenticated to "},
    TextEntry{kTextAuthenticatedTo, "Authenticated to "},
    TextEntry{kTextMethodTo, " to "},
    TextEntry{kTextPingRunning, "Ping Running..."},
    TextEntry{kTextAdvanced, "Advanced"},
    TextEntry{kTextWifiGroup, "Wi-Fi"},
    TextEntry{kTextBluetoothGroup, "Bluetooth"},
    TextEntry{kTextSignalIcon, "Signal strength icon"},
    TextEntry{kTextActiveProfile, "Active Profile:"},
    TextEntry{kTextScan, "Scan"},
    TextEntry{kTextAutoProfile, "Auto Profile"},
    TextEntry{kTextThirdPartyConfig, "ThirdPartyConfig"},
    TextEntry{kTextDefaultProfile, "Default"},
    TextEntry{kTextRebootRequired, "Warning: Reboot Required to change profile."},
    TextEntry{
        kTextCckmDisabled,
        "CCKM is disabled when CCX is Off. This will cause this profile to not work properly"},
    TextEntry{kTextManageDevices, "Manage Devices"},
    TextEntry{kTextDiscoverable, "Discoverable"},
    TextEntry{kTextRefresh, "Refresh"},
    TextEntry{kTextConfigure, "Configure"},
    TextEntry{kTextSsidColumn, "SSID"},
    TextEntry{kTextRssiColumn, "RSSI"},
    TextEntry{kTextSecurityColumn, "Security"},
    TextEntry{kTextNoSecurity, "None"},
    TextEntry{kTextScanStoreFull, "Error: Maximum amount of profiles reached."},
    TextEntry{kTextWpa2TkipRefused, "Unable to Configure an SSID with both WPA2 and TKIP"},
    TextEntry{kTextCreateProfileSsid, "Create a new profile?\n  SSID: "},
    TextEntry{kTextCreateProfileEncryption, "\n  Encryption: "},
    TextEntry{kTextCreateProfileEap, "\n  EAP Type: "},
    TextEntry{kTextCreateProfileCredentials,
              "\n\nYou may be prompted to enter\ncredentials or keys."},
    TextEntry{kTextUnknown, "Unknown"},
    TextEntry{kTextEnterProfileName, "Enter a unique name for this profile:"},
    TextEntry{kTextUniqueNameNeeded, "Create a unique name for the profile."},
    TextEntry{kTextNameDialogStoreFull, "ERROR: Max amount of profiles reached."},
    TextEntry{kTextAddingProfileFailed, "ERROR: adding new profile."},
    TextEntry{kTextProfileNameTitle, "Profile Name"},
    TextEntry{kTextNetworks, "Networks"},
    TextEntry{kTextProfileNameBox, "Profile name"},
    TextEntry{kTextActiveProfileShown, "Active profile"},
};

}  // namespace

// Returns a view over the whole table; its size is the number of entries above, and every entry in
// it keeps the order written.
std::span<const app::TextEntry> ConnectionTexts() {
  // The array converts implicitly to a span of const entries, with no allocation.
  return kConnectionTexts;
}

}  // namespace zpk::connection
