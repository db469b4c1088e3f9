/*
 * Pairs each certificate text number with its English text in one static table. CertificateTexts
 * hands out a span over that table, which stays valid for the life of the program.
 */
#include "pages/profiles/certificate_texts.h"

#include <array>

namespace zpk::pages {

namespace {

using app::TextEntry;

constexpr std::array kCertificateTexts = {
    TextEntry{kTextCertificates, "Certificates"},
    TextEntry{kTextRootStore, "Root"},
    TextEntry{kTextMiddleStore, "Middle"},
    TextEntry{kTextUserCertStore, "User Cert"},
    TextEntry{kTextInputFile, "Input File"},
    TextEntry{kTextInputCertificateName, "Input a certificate name to use."},
    TextEntry{kTextIssuedBy, "Issued By"},
    TextEntry{kTextIssuedTo, "Issued To"},
    TextEntry{kTextNoCertSelected, "No cert. selected"},
    TextEntry{kTextExpires, "Expires"},
    TextEntry{kTextUnreadableCertificate, "Unreadable certificate"},
    TextEntry{kTextExpired, "expired"},
};

}  // namespace

std::span<const TextEntry> CertificateTexts() {
  return kCertificateTexts;
}

}  // namespace zpk::pages
