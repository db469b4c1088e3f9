#include "pages/connection/connection_texts.h"

#include <array>

namespace zpk::connection {

namespace {

using app::TextEntry;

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
};

}  // namespace

std::span<const app::TextEntry> ConnectionTexts() {
  return kConnectionTexts;
}

}  // namespace zpk::connection
