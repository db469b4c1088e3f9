/*
 * Numbers for the certificate chooser's texts, a consecutive run from 22901 to 22912, and the
 * function returning the table that holds each one's text.
 */
#pragma once

#include <span>

#include "app/text_source.h"

// Texts of the certificate chooser.

namespace zpk::pages {

// The table in certificate_texts.cpp has one entry for each of these twelve numbers.
inline constexpr int kTextCertificates = 22901;
inline constexpr int kTextRootStore = 22902;
inline constexpr int kTextMiddleStore = 22903;
inline constexpr int kTextUserCertStore = 22904;
inline constexpr int kTextInputFile = 22905;
inline constexpr int kTextInputCertificateName = 22906;
inline constexpr int kTextIssuedBy = 22907;
inline constexpr int kTextIssuedTo = 22908;
inline constexpr int kTextNoCertSelected = 22909;
inline constexpr int kTextExpires = 22910;
inline constexpr int kTextUnreadableCertificate = 22911;
inline constexpr int kTextExpired = 22912;

std::span<const app::TextEntry> CertificateTexts();

}  // namespace zpk::pages
