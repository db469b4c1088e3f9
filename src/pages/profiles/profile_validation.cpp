#include "pages/profiles/profile_validation.h"

#include <string>

#include "session/credential_edit.h"
#include "session/result_texts.h"
#include "session/text_narrowing.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::pages::profiles {

namespace {

constexpr size_t kPassphraseMinLength = 8;
constexpr size_t kPassphraseMaxLength = 64;
constexpr size_t kHexKeyLength = 64;

Refusal Refuse(std::string_view text, MessageIcon icon = MessageIcon::kNone) {
  return Refusal{Text(text), icon};
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsHexKey(std::string_view passphrase) {
  for (char c : passphrase) {
    if (!IsHexDigit(c))
      return false;
  }
  return true;
}

std::optional<Refusal> CheckWithoutWpa(bool method, bool cipher, bool staticKeys) {
  if (method && cipher && !staticKeys)
    return Refuse("Error: Must select WPA type.");
  if (method && !cipher)
    return Refuse("Error: Must select WPA type or WEP.");
  if (!method && cipher && !staticKeys)
    return Refuse("Error: Must select WPA type and Authentication type.");
  return std::nullopt;
}

std::optional<Refusal> CheckWithWpa(bool method, bool cipher, bool psk,
                                    std::string_view passphrase) {
  if (!method && !cipher)
    return Refuse("Error: Must select Authenticaion type and Encryption.");
  if (method && !cipher)
    return Refuse("Error: Must select Encryption.");
  if (!method && cipher)
    return Refuse("Error: Must select Authentication type.");
  if (psk && (passphrase.size() < kPassphraseMinLength || passphrase.size() > kPassphraseMaxLength))
    return Refuse(session::kPassphraseLengthText);
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> CheckSecurity(const SecuritySelections& s, uint32_t radioMode,
                                     uint32_t authType, std::string_view passphrase) {
  const bool cipher = s.encryption != Encryption::kNone;
  const bool staticKeys = s.encryption == Encryption::kWep || s.encryption == Encryption::kCkip;
  const bool method = s.authentication != Authentication::kNone;
  // WAPI pre-shared keys follow the same rules as WPA ones.
  const bool psk = s.pskMode;
  if (radioMode == store::kRadioModeAdHoc && cipher && s.encryption != Encryption::kWep)
    return Refuse("Error: Can either select None or WEP for AD HOC mode.");
  std::optional<Refusal> refusal = s.wpaOn ? CheckWithWpa(method, cipher, psk, passphrase)
                                           : CheckWithoutWpa(method, cipher, staticKeys);
  if (refusal)
    return refusal;
  constexpr uint32_t kAuthShared = 1;
  if (s.encryption != Encryption::kWep && authType == kAuthShared)
    return Refuse("Error: Cannot select \"Shared\" without using \"WEP\".");
  if (s.wpaOn && psk && passphrase.size() == kHexKeyLength && !IsHexKey(passphrase))
    return Refuse(session::kPassphraseHexText, MessageIcon::kError);
  return std::nullopt;
}

std::optional<Refusal> CheckTxKey(const SecuritySelections& s, int txKeyIndex) {
  const bool staticKeys = s.encryption == Encryption::kWep || s.encryption == Encryption::kCkip;
  if (staticKeys && s.authentication == Authentication::kNone && txKeyIndex < 0)
    return Refuse(session::kTxKeyText, MessageIcon::kError);
  return std::nullopt;
}

Refusal NoCodeRefusal() {
  return Refuse("Error: CCKM needs TKIP/AES with WPA/WPA2, or AES-CCMP with WPA2.");
}

Refusal KeyLengthRefusal() {
  return Refuse("Hex keys are 10 or 26 digits.\nASCII keys are 5 or 13 characters.",
                MessageIcon::kError);
}

Refusal EapFastPasswordRefusal() {
  return Refuse("Error: The EAP-FAST password takes at most 33 characters.");
}

Refusal TextTooLongRefusal() {
  return Refuse(session::StoreResultText(store::kResultInvalidRecord));
}

UiText StoreResultMessage(int result) {
  return Text(session::StoreResultText(result));
}

}  // namespace zpk::pages::profiles
