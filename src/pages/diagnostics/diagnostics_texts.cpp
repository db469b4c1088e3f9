/*
 * Holds the page's English texts keyed by number and answers lookups in both directions. It gives
 * the whole table as a span, or the number for a given English string so that a core message can
 * be shown translated. The table is a compile-time array searched from the front, and the first
 * entry whose text matches wins. A string that is not in the table maps to 0, which makes
 * TranslateCoreText pass it through unchanged.
 */
#include "pages/diagnostics/diagnostics_texts.h"

#include <array>

namespace zpk::diagnostics {

namespace {

using app::TextEntry;

// The type and size are deduced from the initializers, so adding an entry needs no size change.
// Debug level names use kTextDebugDisabled + 0..6 and import messages use kTextInvalidConfigFile +
// 0..9. For example, kTextInvalidConfigFile + 4 is 23062, the "Too many profiles" message. Lookups
// go by number or by text; position matters only if two entries share the same text.
constexpr std::array kDiagnosticsTexts = {
    TextEntry{kTextStatusView, "Status"},
    TextEntry{kTextPingToolsView, "Ping Tools"},
    TextEntry{kTextUtilitiesView, "Utilities"},
    TextEntry{kTextProfileLine, "Profile: "},
    TextEntry{kTextIpLabel, "IP:"},
    TextEntry{kTextMacLabel, "MAC:"},
    TextEntry{kTextBeaconPeriod, "Beacon Period:"},
    TextEntry{kTextBitRate, "Bit Rate: "},
    TextEntry{kTextIbssName, "IBSS Name: "},
    TextEntry{kTextUnknown, "[Unknown]"},
    TextEntry{kTextIbssId, "ID: "},
    TextEntry{kTextApName, "AP Name: "},
    TextEntry{kTextChannel, "Channel:"},
    TextEntry{kTextTxPower, "Tx Power:  "},
    TextEntry{kTextDtim, "DTIM: "},
    TextEntry{kTextSignalQuality, "Signal Quality: "},
    TextEntry{kTextRegDomain, "Reg. Domain: "},
    TextEntry{kTextStart, "Start"},
    TextEntry{kTextStop, "Stop"},
    TextEntry{kTextRenewIp, "Renew IP"},
    TextEntry{kTextReconnect, "Reconnect"},
    TextEntry{kTextPayload, "Payload"},
    TextEntry{kTextDelay, "Delay (ms)"},
    TextEntry{kTextTimeout, "Timeout (ms)"},
    TextEntry{kTextBytes, " bytes"},
    TextEntry{kTextDumpLocation, "Dump Location..."},
    TextEntry{kTextImportExport, "Import/Export"},
    TextEntry{kTextDebugDisabled, "Disabled"},
    TextEntry{kTextDebugDisabled + 1, "Text(Low)"},
    TextEntry{kTextDebugDisabled + 2, "Text(Medium)"},
    TextEntry{kTextDebugDisabled + 3, "Text(High)"},
    TextEntry{kTextDebugDisabled + 4, "Serial(Low)"},
    TextEntry{kTextDebugDisabled + 5, "Serial(Medium)"},
    TextEntry{kTextDebugDisabled + 6, "Serial(High)"},
    TextEntry{kTextInvalidDeviceAddress, "Invalid Device IP Address."},
    TextEntry{kTextInvalidDestination, "Invalid Destination IP Address."},
    TextEntry{kTextInvalidPingDelay, "Invalid Ping Delay"},
    TextEntry{kTextInvalidPingTimeout, "Invalid Ping Timeout"},
    TextEntry{kTextModificationError, "MODIFICATION ERROR"},
    TextEntry{kTextImportFrom, "Import from:"},
    TextEntry{kTextExportTo, "Export to:"},
    TextEntry{kTextGlobalSettings, "Global Settings"},
    TextEntry{kTextThirdPartyConfig, "Third Party Config"},
    TextEntry{kTextProfiles, "Profiles"},
    TextEntry{kTextAddToExisting, "Add to existing"},
    TextEntry{kTextReplace, "Replace"},
    TextEntry{kTextFileInfo, "File Info"},
    TextEntry{kTextImport, "Import"},
    TextEntry{kTextExport, "Export"},
    TextEntry{kTextPresent, "[present]"},
    TextEntry{kTextAbsent, "[absent]"},
    TextEntry{kTextInFile, " in file"},
    TextEntry{kTextInNqa, " in NQA"},
    TextEntry{kTextNothingToExport, "Nothing to export!"},
    TextEntry{kTextExportError, "Error in exporting file"},
    TextEntry{kTextInvalidConfigFile, "Invalid config file"},
    TextEntry{kTextInvalidConfigFile + 1, "Nothing to import!"},
    TextEntry{kTextInvalidConfigFile + 2, "Error in importing file"},
    TextEntry{kTextInvalidConfigFile + 3, "Error in importing profile settings"},
    TextEntry{kTextInvalidConfigFile + 4,
              "Too many profiles.  Delete profiles or use Replace option."},
    TextEntry{kTextInvalidConfigFile + 5, "Error in importing profiles (144)"},
    TextEntry{kTextInvalidConfigFile + 6, "Error in importing global settings"},
    TextEntry{kTextInvalidConfigFile + 7, "Error in importing third party settings"},
    TextEntry{kTextInvalidConfigFile + 8, "Error in importing global config settings"},
    TextEntry{kTextInvalidConfigFile + 9, "Error in importing third party config settings"},
    TextEntry{kTextMrwFiles, "MRW files"},
    TextEntry{kTextAllFiles, "All files"},
    TextEntry{kTextTextFiles, "Text Files"},
    TextEntry{kTextSignalHistory, "Signal history"},
    TextEntry{kTextOutput, "Output"},
    TextEntry{kTextDestination, "Destination"},
    TextEntry{kTextSettingsFile, "Settings file"},
    TextEntry{kTextBrowse, "Browse"},
    TextEntry{kTextView, "View"},
    TextEntry{kTextDriverDebug, "Driver debug level"},
    TextEntry{kTextStrengthLegend, "Strength (dBm)"},
    TextEntry{kTextQualityLegend, "Quality (%)"},
    TextEntry{kTextLastTenMinutes, "Last 10 minutes"},
    TextEntry{kTextIndicator, "Result indicator"},
    TextEntry{kTextClientAddress, "Client address"},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const app::TextEntry> DiagnosticsTexts() {
  return kDiagnosticsTexts;
}

// Compares whole strings exactly, including case and spacing. "Invalid config file" gives 23058,
// while "invalid config file" gives 0. Using 0 for "none" works because every number in the table
// is 23001 or more.
int NumberOfEnglishText(std::string_view english) {
  for (const TextEntry& entry : kDiagnosticsTexts) {
    if (entry.text == english)
      return entry.number;
  }
  return 0;
}

// A message that is not in the table comes back exactly as given. A message in the table is loaded
// by its number from texts, so it follows the user's language.
std::string TranslateCoreText(const app::TextSource& texts, std::string_view english) {
  const int number = NumberOfEnglishText(english);
  return number == 0 ? std::string(english) : texts.Load(number);
}

}  // namespace zpk::diagnostics
