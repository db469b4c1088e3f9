#include "app/app_texts.h"

#include <array>

#include "session/admin_check.h"

namespace zpk::app {

namespace {

constexpr std::array kAppTexts = {
    TextEntry{kTextStatusTab, "Status"},
    TextEntry{kTextDiagnostics, "Diagnostics"},
    TextEntry{kTextOpenSslCredit,
              "This product includes software developed by the OpenSSL Project for use in the "
              "OpenSSL Toolkit (http://www.openssl.org/), and cryptographic software written by "
              "Eric Young (eay@cryptsoft.com)."},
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

std::span<const TextEntry> AppTexts() {
  return kAppTexts;
}

}  // namespace zpk::app
