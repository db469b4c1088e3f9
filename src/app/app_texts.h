#pragma once

#include <span>

#include "app/text_source.h"

// Texts of the application shell: sheets, administrator login, password prompt and About box.
// Numbers below 20000 are those of the historical string table; texts that were fixed in the
// dialogs got numbers of their own so that the language modules can translate them too. Each area
// of the window numbers its own texts: 20000.. the shell, 21000.. connection pages, 22000..
// profile pages, 23000.. diagnostics pages.

namespace zpk::app {

inline constexpr int kTextStatusTab = 3;
inline constexpr int kTextDiagnostics = 1537;
inline constexpr int kTextOpenSslCredit = 2308;

inline constexpr int kTextConfigurationTab = 20001;
inline constexpr int kTextManageProfiles = 20002;
inline constexpr int kTextAdminLoginTab = 20003;
inline constexpr int kTextLoginExplanation = 20004;
inline constexpr int kTextEnterAdminPassword = 20005;
inline constexpr int kTextLogin = 20006;
inline constexpr int kTextLogout = 20007;
inline constexpr int kTextNoConfigAccess = 20008;
inline constexpr int kTextIncorrectPassword = 20009;
inline constexpr int kTextEnterPasswordToConfigure = 20010;
inline constexpr int kTextOk = 20011;
inline constexpr int kTextCancel = 20012;
inline constexpr int kTextAbout = 20013;
inline constexpr int kTextVersionCaption = 20014;
inline constexpr int kTextDriverCaption = 20015;
inline constexpr int kTextNvramCaption = 20016;
inline constexpr int kTextFirmwareCaption = 20017;
inline constexpr int kTextSupplicantCaption = 20018;
inline constexpr int kTextBuildCaption = 20019;
inline constexpr int kTextHelp = 20020;
inline constexpr int kTextLinkFailed = 20021;
inline constexpr int kTextPassword = 20023;
inline constexpr int kTextAcknowledgement = 20024;

std::span<const TextEntry> AppTexts();

}  // namespace zpk::app
