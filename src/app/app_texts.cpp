/*
 * Holds the shell's built-in texts as a constant table of number-and-text pairs, which AppTexts
 * exposes as a span. Three entries take their words from the session's admin-check messages, so
 * the login page, the password prompt and the session all show the same wording.
 */
#include "app/app_texts.h"

#include <array>

#include "session/admin_check.h"

namespace zpk::app {

namespace {

// std::array deduces its size from the initialiser, so adding an entry needs no count change. The
// numbers come from app_texts.h, and each appears exactly once in this table.
constexpr std::array kAppTexts = {
    TextEntry{kTextStatusTab, "Status"},
    TextEntry{kTextDiagnostics, "Diagnostics"},
    TextEntry{kTextOpenSslCredit,
              "Kestu Connection Manager reads and checks certificates with OpenSSL, the "
              "cryptography toolkit of the OpenSSL Project (https://www.openssl.org/), used "
              "under the Apache License 2.0. OpenSSL grew out of SSLeay, the cryptographic "
              "library written by Eric Young and Tim Hudson. Our thanks go to them and to every "
              "contributor to the project."},
    TextEntry{kTextConfigurationTab, "Configuration"},
    TextEntry{kTextManageProfiles, "Manage Profiles"},
    TextEntry{kTextAdminLoginTab, "Admin Login"},
    TextEntry{kTextLoginExplanation,
              "Login as an administrator to modify and create profiles and global settings."},
    TextEntry{kTextEnterAdminPassword, "Enter Admin Password:"},
    TextEntry{kTextLogin, "Login"},
    TextEntry{kTextLogout, "Logout"},
    TextEntry{kTextNoConfigAccess, session::kNoWriteAccessText},
    TextEntry{kTextIncorrectPassword, session::kIncorrectPasswordText},
    TextEntry{kTextEnterPasswordToConfigure, session::kPasswordPromptText},
    TextEntry{kTextOk, "OK"},
    TextEntry{kTextCancel, "Cancel"},
    TextEntry{kTextAbout, "About"},
    TextEntry{kTextVersionCaption, "ZPK: "},
    TextEntry{kTextDriverCaption, "Driver: "},
    TextEntry{kTextNvramCaption, "NVRAM: "},
    TextEntry{kTextFirmwareCaption, "Firmware: "},
    TextEntry{kTextSupplicantCaption, "Supplicant: "},
    TextEntry{kTextBuildCaption, "Build Version: "},
    TextEntry{kTextHelp, "Help"},
    TextEntry{kTextLinkFailed, "Unable to execute link!"},
    TextEntry{kTextPassword, "Password"},
    TextEntry{kTextAcknowledgement, "Acknowledgement"},
};

}  // namespace

// The span views static storage, so callers may keep it for the whole run of the program.
std::span<const TextEntry> AppTexts() {
  return kAppTexts;
}

}  // namespace zpk::app
