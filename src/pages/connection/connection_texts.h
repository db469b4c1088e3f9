#pragma once

#include <span>

#include "app/text_source.h"

// Texts of the connection pages (status and summary). Numbers below 20000 are the historical
// string table's; 21000.. are the texts that used to be fixed.

namespace zpk::connection {

inline constexpr int kTextStatusPrefix = 791;
inline constexpr int kTextDown = 770;
inline constexpr int kTextNotAssociated = 772;
inline constexpr int kTextFccTestMode = 805;
inline constexpr int kTextNotMrwCard = 769;
inline constexpr int kTextExternallyDisabled = 771;
inline constexpr int kTextError = 809;
inline constexpr int kTextInitializing = 810;
inline constexpr int kTextRadioDisabled = 808;
inline constexpr int kTextIpLabel = 1282;
inline constexpr int kTextNoAddress = 1301;
inline constexpr int kTextSignalStrength = 1289;
inline constexpr int kTextLeapAuthenticated = 775;
inline constexpr int kTextEapFastAuthenticated = 776;
inline constexpr int kTextMsPeapAuthenticated = 777;
inline constexpr int kTextPeapGtcAuthenticated = 778;
inline constexpr int kTextEapTlsAuthenticated = 779;
inline constexpr int kTextEapTtlsAuthenticated = 780;
inline constexpr int kTextPeapTlsAuthenticated = 807;

inline constexpr int kTextStatusAssociatedTo = 21001;
inline constexpr int kTextAssociatedTo = 21002;
inline constexpr int kTextStatusConnectedTo = 21003;
inline constexpr int kTextConnectedTo = 21004;
inline constexpr int kTextStatusAuthenticatedTo = 21005;
inline constexpr int kTextAuthenticatedTo = 21006;
inline constexpr int kTextMethodTo = 21007;  // " to " between an EAP method and the name
inline constexpr int kTextPingRunning = 21008;
inline constexpr int kTextAdvanced = 21009;
inline constexpr int kTextWifiGroup = 21010;
inline constexpr int kTextBluetoothGroup = 21011;
inline constexpr int kTextSignalIcon = 21012;

std::span<const app::TextEntry> ConnectionTexts();

}  // namespace zpk::connection
