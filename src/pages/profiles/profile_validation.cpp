/*
 * Checks run before a profile commit. Each returns the first Refusal that applies, a text number
 * plus an icon, or nullopt when nothing is refused. CheckSecurity applies the ad-hoc rule first,
 * then either the WPA or the non-WPA combination rules, then the shared-authentication and
 * hexadecimal pass phrase rules, so this order decides which message the user sees. The fixed
 * refusals supply messages for failures that the model detects elsewhere.
 */
#include "pages/profiles/profile_validation.h"

#include <string>

#include "pages/profiles/profiles_texts.h"
#include "pages/profiles/store_messages.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::pages::profiles {

namespace {

// Pre-shared pass phrases are accepted from 8 to 64 characters, both ends included.
constexpr size_t kPassphraseMinLength = 8;
constexpr size_t kPassphraseMaxLength = 64;
// A pass phrase of exactly 64 characters must be all hexadecimal digits; a shorter one may hold
// any text.
constexpr size_t kHexKeyLength = 64;

using app::MessageIcon;

Refusal Refuse(int text, MessageIcon icon = MessageIcon::kNone) {
  return Refusal{text, icon};
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An empty string passes, but only the 64-character case ever calls this.
bool IsHexKey(std::string_view passphrase) {
  for (char c : passphrase) {
    if (!IsHexDigit(c))
      return false;
  }
  return true;
}

// With WEP and a method, nothing is refused. With a method but no cipher, the refusal asks for WPA
// or WEP.
std::optional<Refusal> CheckWithoutWpa(bool method, bool cipher, bool staticKeys) {
  if (method && cipher && !staticKeys)
    return Refuse(kTextMustSelectWpa);
  if (method && !cipher)
    return Refuse(kTextMustSelectWpaOrWep);
  if (!method && cipher && !staticKeys)
    return Refuse(kTextMustSelectWpaAndAuth);
  return std::nullopt;
}

std::optional<Refusal> CheckWithWpa(bool method, bool cipher, bool psk,
                                    std::string_view passphrase) {
  if (!method && !cipher)
    return Refuse(kTextMustSelectAuthAndEncryption);
  if (method && !cipher)
    return Refuse(kTextMustSelectEncryption);
  if (!method && cipher)
    return Refuse(kTextMustSelectAuth);
  if (psk && (passphrase.size() < kPassphraseMinLength || passphrase.size() > kPassphraseMaxLength))
    return Refuse(kTextPassphraseLength);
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
  // An ad-hoc profile may use no cipher or WEP only; this refusal comes before every other check.
  if (radioMode == store::kRadioModeAdHoc && cipher && s.encryption != Encryption::kWep)
    return Refuse(kTextAdHocNoneOrWep);
  std::optional<Refusal> refusal = s.wpaOn ? CheckWithWpa(method, cipher, psk, passphrase)
                                           : CheckWithoutWpa(method, cipher, staticKeys);
  if (refusal)
    return refusal;
  constexpr uint32_t kAuthShared = 1;
  if (s.encryption != Encryption::kWep && authType == kAuthShared)
    return Refuse(kTextSharedNeedsWep);
  // Example: a 64-character phrase containing 'g' is refused with the error icon, while a
  // 63-character one is never checked for hexadecimal digits.
  if (s.wpaOn && psk && passphrase.size() == kHexKeyLength && !IsHexKey(passphrase))
    return Refuse(kTextPassphraseHex, MessageIcon::kError);
  return std::nullopt;
}

std::optional<Refusal> CheckTxKey(const SecuritySelections& s, int txKeyIndex) {
  const bool staticKeys = s.encryption == Encryption::kWep || s.encryption == Encryption::kCkip;
  // Example: WEP without an authentication method and with index -1 is refused; any index from 0
  // to 3 passes.
  if (staticKeys && s.authentication == Authentication::kNone && txKeyIndex < 0)
    return Refuse(kTextInvalidTxKey, MessageIcon::kError);
  return std::nullopt;
}

Refusal NoCodeRefusal() {
  return Refuse(kTextCckmNeedsCipher);
}

Refusal KeyLengthRefusal() {
  return Refuse(kTextWepKeyLength, MessageIcon::kError);
}

Refusal EapFastPasswordRefusal() {
  return Refuse(kTextEapFastPasswordLength);
}

Refusal TextTooLongRefusal() {
  return Refuse(StoreResultTextNumber(store::kResultInvalidRecord));
}

}  // namespace zpk::pages::profiles
