/*
 * Declares the numbers of the Diagnostics page's and the import/export dialog's texts, all between
 * 23001 and 23083, along with the lookups over their English table. A number is what
 * TextSource::Load takes to give a text in the user's language. Some constants name only the first
 * of a run, and callers reach the rest by adding an offset.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/text_source.h"

// Texts of the Diagnostics sheet's page and the import/export dialog (23000..).

namespace zpk::diagnostics {

// Every number here is non-zero, which NumberOfEnglishText relies on when it returns 0 for "none".
inline constexpr int kTextStatusView = 23001;
inline constexpr int kTextPingToolsView = 23002;
inline constexpr int kTextUtilitiesView = 23003;
inline constexpr int kTextProfileLine = 23004;
inline constexpr int kTextIpLabel = 23005;
inline constexpr int kTextMacLabel = 23006;
inline constexpr int kTextBeaconPeriod = 23007;
inline constexpr int kTextBitRate = 23008;
inline constexpr int kTextIbssName = 23009;
inline constexpr int kTextUnknown = 23010;
inline constexpr int kTextIbssId = 23011;
inline constexpr int kTextApName = 23012;
inline constexpr int kTextChannel = 23013;
inline constexpr int kTextTxPower = 23014;
inline constexpr int kTextDtim = 23015;
inline constexpr int kTextSignalQuality = 23017;
inline constexpr int kTextRegDomain = 23018;
inline constexpr int kTextStart = 23019;
inline constexpr int kTextStop = 23020;
inline constexpr int kTextRenewIp = 23021;
inline constexpr int kTextReconnect = 23022;
inline constexpr int kTextPayload = 23023;
inline constexpr int kTextDelay = 23024;
inline constexpr int kTextTimeout = 23025;
inline constexpr int kTextBytes = 23026;  // after a payload size
inline constexpr int kTextDumpLocation = 23027;
inline constexpr int kTextImportExport = 23028;
// The run covers 23029 through 23035, from Disabled to Serial(High); 23036 has no text in the
// table.
inline constexpr int kTextDebugDisabled = 23029;  // the first of the seven debug entries
inline constexpr int kTextInvalidDeviceAddress = 23037;
inline constexpr int kTextInvalidDestination = 23038;
inline constexpr int kTextInvalidPingDelay = 23039;
inline constexpr int kTextInvalidPingTimeout = 23040;
inline constexpr int kTextModificationError = 23041;
inline constexpr int kTextImportFrom = 23042;
inline constexpr int kTextExportTo = 23043;
inline constexpr int kTextGlobalSettings = 23044;
inline constexpr int kTextThirdPartyConfig = 23045;
inline constexpr int kTextProfiles = 23046;
inline constexpr int kTextAddToExisting = 23047;
inline constexpr int kTextReplace = 23048;
inline constexpr int kTextFileInfo = 23049;
inline constexpr int kTextImport = 23050;
inline constexpr int kTextExport = 23051;
inline constexpr int kTextPresent = 23052;
inline constexpr int kTextAbsent = 23053;
inline constexpr int kTextInFile = 23054;  // "[3 in file]"
inline constexpr int kTextInNqa = 23055;   // "[3 in NQA]"
inline constexpr int kTextNothingToExport = 23056;
inline constexpr int kTextExportError = 23057;
// The ten messages take +0 through +9, that is 23058 through 23067. The run ends just below
// kTextMrwFiles, so an eleventh message would collide with 23068.
inline constexpr int kTextInvalidConfigFile = 23058;  // the first of the import messages
inline constexpr int kTextMrwFiles = 23068;
inline constexpr int kTextAllFiles = 23069;
inline constexpr int kTextTextFiles = 23070;
inline constexpr int kTextSignalHistory = 23072;
inline constexpr int kTextOutput = 23073;
inline constexpr int kTextDestination = 23074;
inline constexpr int kTextSettingsFile = 23075;
inline constexpr int kTextBrowse = 23076;
inline constexpr int kTextView = 23077;
inline constexpr int kTextDriverDebug = 23078;
inline constexpr int kTextStrengthLegend = 23079;
inline constexpr int kTextQualityLegend = 23080;
inline constexpr int kTextLastTenMinutes = 23081;
inline constexpr int kTextIndicator = 23082;
inline constexpr int kTextClientAddress = 23083;

// The whole English table as a read-only view in table order.
std::span<const app::TextEntry> DiagnosticsTexts();

// The number of the table's text that equals `english` (a message of the core); 0 when none does.
int NumberOfEnglishText(std::string_view english);

// `english` in the user's language when the table holds it, else as it is.
std::string TranslateCoreText(const app::TextSource& texts, std::string_view english);

}  // namespace zpk::diagnostics
