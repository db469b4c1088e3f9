/*
 * Numbers of the texts that the profiles pages load through app::TextSource, together with the
 * table declaration and the loader for texts that take an argument. Each constant is only a
 * number, and which string it loads depends on the text source. In the shown code the page and the
 * validation file name texts only through these constants, never by raw number.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/text_source.h"

// Texts of the Manage Profiles sheet's pages: global settings, profile editor and the channel
// selection dialog. Numbers below 20000 are the historical string table's; 22000.. are the texts
// that used to be fixed. "%1" stands for the one argument a text takes.

namespace zpk::pages::profiles {

// This run is below 20000, so it comes from the historical table. It is listed by name rather than
// by value: kTextDfsScanTime, kTextAdhocChannel, kTextPmkCaching and kTextAutoProfile fall outside
// the 1798 to 1816 sequence around them.
inline constexpr int kTextRoamTrigger = 1798;
inline constexpr int kTextRoamDelta = 1799;
inline constexpr int kTextRoamPeriod = 1800;
inline constexpr int kTextBgChannelSet = 1801;
inline constexpr int kTextDfsChannels = 1802;
inline constexpr int kTextDfsScanTime = 1892;
inline constexpr int kTextAdhocChannel = 1880;
inline constexpr int kTextAggressiveScan = 1803;
inline constexpr int kTextCcxFeatures = 1804;
inline constexpr int kTextWmm = 1805;
inline constexpr int kTextAuthServer = 1806;
inline constexpr int kTextTtlsInnerMethod = 1881;
inline constexpr int kTextPmkCaching = 1877;
inline constexpr int kTextTxDiversity = 1807;
inline constexpr int kTextRxDiversity = 1808;
inline constexpr int kTextFragThreshold = 1809;
inline constexpr int kTextRtsThreshold = 1810;
inline constexpr int kTextLed = 1811;
inline constexpr int kTextTrayIcon = 1812;
inline constexpr int kTextAdminPassword = 1814;
inline constexpr int kTextAuthTimeout = 1815;
inline constexpr int kTextCertsPath = 1816;
inline constexpr int kTextAutoProfile = 798;
// From here on the numbers run without a gap from 22001 up to kTextValueRefused at 22149, one per
// constant. A new text therefore takes the next number after the last one.
inline constexpr int kTextGlobalsTab = 22001;
inline constexpr int kTextSupplicant = 22002;
// The profile editor loads kTextProperty and kTextValue as the two column headers of the property
// list, and kTextCommit as the caption of its commit button.
inline constexpr int kTextProperty = 22003;
inline constexpr int kTextValue = 22004;
inline constexpr int kTextCommit = 22005;
inline constexpr int kTextChannels = 22006;
inline constexpr int kTextMinusDbm = 22007;
inline constexpr int kTextDbm = 22008;
inline constexpr int kTextSeconds = 22009;
inline constexpr int kTextCustom = 22010;
inline constexpr int kTextFull = 22011;
inline constexpr int kTextChannels1611 = 22012;
inline constexpr int kTextChannels1713 = 22013;
inline constexpr int kTextOff = 22014;
inline constexpr int kTextOn = 22015;
inline constexpr int kTextOptimized = 22016;
inline constexpr int kTextType1 = 22017;
inline constexpr int kTextType2 = 22018;
inline constexpr int kTextAutoEap = 22019;
inline constexpr int kTextMschapv2 = 22020;
inline constexpr int kTextMschap = 22021;
inline constexpr int kTextPap = 22022;
inline constexpr int kTextChap = 22023;
inline constexpr int kTextEapMschapv2 = 22024;
inline constexpr int kTextStandard = 22025;
inline constexpr int kTextOpmk = 22026;
inline constexpr int kTextMainOnlyTx = 22027;
inline constexpr int kTextAuxOnlyTx = 22028;
inline constexpr int kTextMainOnlyRx = 22029;
inline constexpr int kTextAuxOnlyRx = 22030;
inline constexpr int kTextOnStartMain = 22031;
inline constexpr int kTextOnStartAux = 22032;
inline constexpr int kTextNotAvailable = 22033;
inline constexpr int kTextKestu = 22034;
inline constexpr int kTextThirdParty = 22035;
inline constexpr int kTextCckmDisabled = 22036;
inline constexpr int kTextRadioReenable = 22037;
inline constexpr int kTextDriverReload = 22038;
inline constexpr int kTextEmptyPassword = 22039;
inline constexpr int kTextCommitQuestion = 22040;
inline constexpr int kTextSaveGlobalFailed = 22041;
inline constexpr int kTextDfsScanTimeRange = 22042;
inline constexpr int kTextFragRange = 22043;
inline constexpr int kTextRtsRange = 22044;
inline constexpr int kTextChannelSelect = 22045;
inline constexpr int kTextChannelN = 22046;
inline constexpr int kTextSelectAll = 22047;
inline constexpr int kTextProfileName = 22048;
inline constexpr int kTextSsid = 22049;
inline constexpr int kTextClientName = 22050;
inline constexpr int kTextTxPower = 22051;
inline constexpr int kTextPowerSave = 22052;
inline constexpr int kTextRadioMode = 22053;
inline constexpr int kTextAuthType = 22054;
inline constexpr int kTextTxPowerMaximum = 22055;
inline constexpr int kTextMilliWatts = 22056;
inline constexpr int kTextPowerSaveCam = 22057;
inline constexpr int kTextPowerSaveMaximum = 22058;
inline constexpr int kTextPowerSaveFast = 22059;
inline constexpr int kTextBRatesOnly = 22060;
inline constexpr int kTextBgRatesFull = 22061;
inline constexpr int kTextGRatesOnly = 22062;
inline constexpr int kTextBgSubset = 22063;
inline constexpr int kTextARatesOnly = 22064;
inline constexpr int kTextAbgRatesFull = 22065;
inline constexpr int kTextBgaRatesFull = 22066;
inline constexpr int kTextAdHoc = 22067;
inline constexpr int kTextGnRatesOnly = 22068;
inline constexpr int kTextAnRatesOnly = 22069;
inline constexpr int kTextAbgnRatesFull = 22070;
inline constexpr int kTextBganRatesFull = 22071;
inline constexpr int kTextBgnRatesFull = 22072;
inline constexpr int kTextAuthOpen = 22073;
inline constexpr int kTextAuthShared = 22074;
inline constexpr int kTextLeap = 22075;
inline constexpr int kTextUseFullMsStore = 22076;
inline constexpr int kTextInstalledCert = 22077;
inline constexpr int kTextNone = 22078;
inline constexpr int kTextRebootAfterRadioMode = 22079;
inline constexpr int kTextAutoProfileEmpty = 22080;
inline constexpr int kTextDeleteActive = 22081;
inline constexpr int kTextDeleteQuestion = 22082;
inline constexpr int kTextDeleteTitle = 22083;
inline constexpr int kTextWpa = 22084;
inline constexpr int kTextEncryption = 22085;
inline constexpr int kTextWapi = 22086;
inline constexpr int kTextAuthentication = 22087;
inline constexpr int kTextFastReauth = 22088;
inline constexpr int kTextWpaWpa2 = 22089;
inline constexpr int kTextWpa2 = 22090;
inline constexpr int kTextTkipAes = 22091;
inline constexpr int kTextAesCcmp = 22092;
inline constexpr int kTextWep = 22093;
inline constexpr int kTextCkip = 22094;
inline constexpr int kTextEapFast = 22095;
inline constexpr int kTextPeapMschap = 22096;
inline constexpr int kTextPeapGtc = 22097;
inline constexpr int kTextEapTls = 22098;
inline constexpr int kTextEapTtls = 22099;
inline constexpr int kTextPeapTls = 22100;
inline constexpr int kTextPsk = 22101;
inline constexpr int kTextWapiCert = 22102;
inline constexpr int kTextWapiPsk = 22103;
inline constexpr int kTextCckm = 22104;
inline constexpr int kTextPmk = 22105;
inline constexpr int kTextNoneUpper = 22106;
inline constexpr int kTextUserName = 22107;
inline constexpr int kTextPassword = 22108;
inline constexpr int kTextPacFilename = 22109;
inline constexpr int kTextPacPassword = 22110;
inline constexpr int kTextCaCert = 22111;
inline constexpr int kTextUserCert = 22112;
inline constexpr int kTextPassphrase = 22113;
inline constexpr int kTextWepKey1 = 22114;
inline constexpr int kTextWepKey2 = 22115;
inline constexpr int kTextWepKey3 = 22116;
inline constexpr int kTextWepKey4 = 22117;
inline constexpr int kTextTxKey = 22118;
// kTextMustSelectWpa through kTextEapFastPasswordLength are the messages of the validation
// refusals. Each one is returned by a single Refuse call in the validation file, some of them with
// the error icon.
inline constexpr int kTextMustSelectWpa = 22119;
inline constexpr int kTextMustSelectWpaOrWep = 22120;
inline constexpr int kTextMustSelectWpaAndAuth = 22121;
inline constexpr int kTextMustSelectAuthAndEncryption = 22122;
inline constexpr int kTextMustSelectEncryption = 22123;
inline constexpr int kTextMustSelectAuth = 22124;
inline constexpr int kTextPassphraseLength = 22125;
inline constexpr int kTextAdHocNoneOrWep = 22126;
inline constexpr int kTextSharedNeedsWep = 22127;
inline constexpr int kTextPassphraseHex = 22128;
inline constexpr int kTextInvalidTxKey = 22129;
inline constexpr int kTextCckmNeedsCipher = 22130;
inline constexpr int kTextWepKeyLength = 22131;
inline constexpr int kTextEapFastPasswordLength = 22132;
inline constexpr int kTextProfileNameInvalid = 22133;
inline constexpr int kTextProfileConfigInvalid = 22134;
inline constexpr int kTextUnableToDelete = 22135;
inline constexpr int kTextInvalidEapType = 22136;
inline constexpr int kTextInvalidWepType = 22137;
inline constexpr int kTextUnableToModify = 22138;
// The editor uses this text twice: as the list's accessible name, and as the single column header
// of the auto-profile list.
inline constexpr int kTextProfileTab = 22139;
// kTextProfileLabel, kTextNew, kTextDelete and kTextValueLabel are loaded once, when the page is
// built. The buttons also reuse their captions as their accessible names.
inline constexpr int kTextProfileLabel = 22140;
inline constexpr int kTextNew = 22141;
inline constexpr int kTextDelete = 22142;
inline constexpr int kTextValueLabel = 22143;
inline constexpr int kTextFileName = 22144;
inline constexpr int kTextSelectCert = 22145;
inline constexpr int kTextCertificateNameInvalid = 22146;
inline constexpr int kTextProfileChangedElsewhere = 22147;
// These two become both the tooltip and the accessible description of a value cell. A pending
// value takes the first, and any other unstored value takes the second.
inline constexpr int kTextValuePending = 22148;
inline constexpr int kTextValueRefused = 22149;

// A read-only view over the entries for these texts; the span does not own the entries it points
// to.
std::span<const app::TextEntry> ProfilesTexts();

// The text with this number, "%1" replaced by `argument`.
std::string LoadWithArgument(const app::TextSource& texts, int number, std::string_view argument);

}  // namespace zpk::pages::profiles
