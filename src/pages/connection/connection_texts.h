/*
 * Gives each text of the connection pages and their dialogs a fixed integer id and declares the
 * accessor for the table that pairs those ids with strings. Callers pass these ids to
 * TextSource::Load, as MainPage does through its Text helper. Ids are grouped by the page that
 * uses them, not by value.
 */
#pragma once

#include <span>

#include "app/text_source.h"

// Texts of the connection pages (status, main and summary) and the dialogs they open. Numbers below
// 20000 are the historical string table's; 21000.. are the texts that used to be fixed.

namespace zpk::connection {

// The ids in this group are not sequential, so a new low id must be checked against the whole file
// for clashes.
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
// Belongs to the authenticated group even though its id falls outside the 775–780 run.
inline constexpr int kTextPeapTlsAuthenticated = 807;

// This block runs consecutively from 21001 and ends at 21040 further down, so the next free id is
// 21041.
inline constexpr int kTextStatusAssociatedTo = 21001;
inline constexpr int kTextAssociatedTo = 21002;
inline constexpr int kTextStatusConnectedTo = 21003;
inline constexpr int kTextConnectedTo = 21004;
inline constexpr int kTextStatusAuthenticatedTo = 21005;
inline constexpr int kTextAuthenticatedTo = 21006;
// Between the method text and the name.
inline constexpr int kTextMethodTo = 21007;  // " to " between an EAP method and the name
inline constexpr int kTextPingRunning = 21008;
inline constexpr int kTextAdvanced = 21009;
inline constexpr int kTextWifiGroup = 21010;
inline constexpr int kTextBluetoothGroup = 21011;
inline constexpr int kTextSignalIcon = 21012;

// The main page, the scan dialog and the profile name dialog.
inline constexpr int kTextActiveProfile = 788;
// One low id shared by both the Wi-Fi and the Bluetooth Scan buttons on the main page.
inline constexpr int kTextScan = 1030;
// Shown alone, in place of the list, when the auto-profile bit of the global config is set.
inline constexpr int kTextAutoProfile = 21013;
// Shown when the profile count was read but no profile is active.
inline constexpr int kTextThirdPartyConfig = 21014;
// Shown when the profile count cannot be read, whatever profile is active.
inline constexpr int kTextDefaultProfile = 21015;
inline constexpr int kTextRebootRequired = 21016;
inline constexpr int kTextCckmDisabled = 21017;
inline constexpr int kTextManageDevices = 21018;
inline constexpr int kTextDiscoverable = 21019;
inline constexpr int kTextRefresh = 21020;
inline constexpr int kTextConfigure = 21021;
inline constexpr int kTextSsidColumn = 21022;
inline constexpr int kTextRssiColumn = 21023;
inline constexpr int kTextSecurityColumn = 21024;
inline constexpr int kTextNoSecurity = 21025;
inline constexpr int kTextScanStoreFull = 21026;
inline constexpr int kTextWpa2TkipRefused = 21027;
inline constexpr int kTextCreateProfileSsid = 21028;
inline constexpr int kTextCreateProfileEncryption = 21029;
inline constexpr int kTextCreateProfileEap = 21030;
inline constexpr int kTextCreateProfileCredentials = 21031;
inline constexpr int kTextUnknown = 21032;
inline constexpr int kTextEnterProfileName = 21033;
inline constexpr int kTextUniqueNameNeeded = 21034;
// Separate from kTextScanStoreFull, so the scan dialog and the name dialog can word the same
// condition differently.
inline constexpr int kTextNameDialogStoreFull = 21035;
inline constexpr int kTextAddingProfileFailed = 21036;
inline constexpr int kTextProfileNameTitle = 21037;
inline constexpr int kTextNetworks = 21038;
inline constexpr int kTextProfileNameBox = 21039;
// Accessible name of both the combo box and the read-only text that replaces it;
// kTextActiveProfile is the visible label.
inline constexpr int kTextActiveProfileShown = 21040;

// The span covers the table defined in connection_texts.cpp and stays valid for the whole program.
std::span<const app::TextEntry> ConnectionTexts();

}  // namespace zpk::connection
