/*
 * Translates a profile's stored WEPType and EAPType codes into four security selections (WPA,
 * encryption, authentication and fast reauthentication) and back again. Loading goes through
 * kLoadTable and the EAP code, then through the Set functions. These apply the context's WAPI and
 * CCX rules and keep the derived wpaOn, wepMode and pskMode flags in step. The page asks
 * OfferedChoices for a row's drop-down entries, PreselectedPosition for the entry to show, and
 * ChooseOffered for the position the user picked; a position only has meaning against the choices
 * built from the same selections and context. On commit, TranslateForCommit derives the codes to
 * store and which credentials to keep, or gives nullopt for a combination that no WEPType covers.
 */
#include "pages/profiles/security_selections.h"

#include <array>

#include "pages/profiles/profiles_texts.h"
#include "store/value_codes.h"

namespace zpk::pages::profiles {

namespace {

// The WEPType codes that TranslateForCommit writes; kLoadTable is indexed by the same codes, so
// its row 3, for example, is WPA/WPA2 with TKIP and PSK.
constexpr uint32_t kWepNone = 0;
constexpr uint32_t kWepStatic = 1;
constexpr uint32_t kWepAuto = 2;
constexpr uint32_t kWpaTkipPsk = 3;
constexpr uint32_t kWpaTkip = 4;
constexpr uint32_t kWpa2AesPsk = 5;
constexpr uint32_t kWpa2Aes = 6;
constexpr uint32_t kWpaTkipCckm = 7;
constexpr uint32_t kCkipManual = 8;
constexpr uint32_t kCkipAuto = 9;
constexpr uint32_t kWpa2AesCckm = 10;
constexpr uint32_t kWpaAesPsk = 11;
constexpr uint32_t kWpaAes = 12;
constexpr uint32_t kWpa2TkipPsk = 13;
constexpr uint32_t kWpa2Tkip = 14;
// Written as the EAPType of a WAPI certificate profile and recognised again by TranslateLoaded.
constexpr uint32_t kEapWapiCert = store::kEapTypeWapiCert;
constexpr uint32_t kLastSharedEapCode = 7;  // EAPType 1..7 equal Authentication 1..7

// Radio chip sets whose CCKM follows the CCX setting.
constexpr uint32_t kCcxChipSetA = 4;
constexpr uint32_t kCcxChipSetB = 5;
// On either CCX chip set, a ccxFeatures equal to this withdraws CCKM from the choices and from the
// selections.
constexpr uint32_t kCcxOff = 2;

// One row of kLoadTable: the selections a stored WEPType starts from before its EAPType is
// applied. Static and automatic WEP (codes 1 and 2), like the two CKIP codes, load alike;
// authentication then tells them apart.
struct LoadedSecurity {
  Wpa wpa;
  Encryption encryption;
  Authentication authentication;
  FastReauth fastReauth;
};

// The selections of WEPType 0..15; 16 and unknown codes load as nothing chosen.
constexpr std::array<LoadedSecurity, 16> kLoadTable = {{
    {Wpa::kNone, Encryption::kNone, Authentication::kNone, FastReauth::kNone},
    {Wpa::kNone, Encryption::kWep, Authentication::kNone, FastReauth::kNone},
    {Wpa::kNone, Encryption::kWep, Authentication::kNone, FastReauth::kNone},
    {Wpa::kWpaWpa2, Encryption::kTkipAes, Authentication::kPsk, FastReauth::kNone},
    {Wpa::kWpaWpa2, Encryption::kTkipAes, Authentication::kNone, FastReauth::kNone},
    {Wpa::kWpa2, Encryption::kAesCcmp, Authentication::kPsk, FastReauth::kNone},
    {Wpa::kWpa2, Encryption::kAesCcmp, Authentication::kNone, FastReauth::kNone},
    {Wpa::kWpaWpa2, Encryption::kTkipAes, Authentication::kNone, FastReauth::kCckm},
    {Wpa::kNone, Encryption::kCkip, Authentication::kNone, FastReauth::kNone},
    {Wpa::kNone, Encryption::kCkip, Authentication::kNone, FastReauth::kNone},
    {Wpa::kWpa2, Encryption::kAesCcmp, Authentication::kNone, FastReauth::kCckm},
    {Wpa::kWpaWpa2, Encryption::kAesCcmp, Authentication::kPsk, FastReauth::kNone},
    {Wpa::kWpaWpa2, Encryption::kAesCcmp, Authentication::kNone, FastReauth::kNone},
    {Wpa::kWpa2, Encryption::kTkipAes, Authentication::kPsk, FastReauth::kNone},
    {Wpa::kWpa2, Encryption::kTkipAes, Authentication::kNone, FastReauth::kNone},
    {Wpa::kNone, Encryption::kNone, Authentication::kWapiPsk, FastReauth::kNone},
}};

// Text ids indexed by each enum's value, so their order has to follow the Authentication and
// Encryption enums.
constexpr std::array<int, 11> kAuthenticationTexts = {
    kTextNone,    kTextLeap,    kTextEapFast, kTextPeapMschap, kTextPeapGtc, kTextEapTls,
    kTextEapTtls, kTextPeapTls, kTextPsk,     kTextWapiCert,   kTextWapiPsk};
constexpr std::array<int, 5> kEncryptionTexts = {kTextNone, kTextTkipAes, kTextAesCcmp, kTextWep,
                                                 kTextCkip};

SecurityChoice Choice(int text, int32_t code) {
  return {text, code};
}

bool CcxChipSet(const SecurityContext& context) {
  return context.radioChipSet == kCcxChipSetA || context.radioChipSet == kCcxChipSetB;
}

// CCKM is offered on any chip set other than the two CCX ones, and on those only while ccxFeatures
// is not kCcxOff.
bool CckmOffered(const SecurityContext& context) {
  return !CcxChipSet(context) || context.ccxFeatures != kCcxOff;
}

// Names the no-CCKM case under WPA2: OPMK when the context's opmk is set, else PMK.
int PmkText(const SecurityContext& context) {
  return context.opmk != 0 ? kTextOpmk : kTextPmk;
}

std::vector<SecurityChoice> WpaChoices(const SecuritySelections& selections) {
  std::vector<SecurityChoice> choices = {Choice(kTextNone, 0)};
  // In WEP mode (a WEP or CKIP cipher) only None is offered, so WPA cannot be paired with a
  // static-key cipher.
  if (!selections.wepMode) {
    choices.push_back(Choice(kTextWpaWpa2, static_cast<int32_t>(Wpa::kWpaWpa2)));
    choices.push_back(Choice(kTextWpa2, static_cast<int32_t>(Wpa::kWpa2)));
  }
  return choices;
}

std::vector<SecurityChoice> EncryptionChoices(const SecuritySelections& selections) {
  auto entry = [](Encryption encryption) {
    return Choice(kEncryptionTexts[static_cast<size_t>(encryption)],
                  static_cast<int32_t>(encryption));
  };
  std::vector<SecurityChoice> choices = {entry(Encryption::kNone)};
  // With WPA or a pre-shared key the static-key ciphers drop out. Under WPA2, TKIP stays only
  // while it is already the cipher, matching SetEncryption; WPA2 with AES-CCMP offers None and
  // AES-CCMP.
  if (selections.wpaOn || selections.pskMode) {
    if (selections.wpa != Wpa::kWpa2 || selections.encryption == Encryption::kTkipAes)
      choices.push_back(entry(Encryption::kTkipAes));
    choices.push_back(entry(Encryption::kAesCcmp));
  } else {
    // Without WPA or PSK, WEP is offered beside the WPA ciphers; picking it turns WEP mode on.
    choices.push_back(entry(Encryption::kTkipAes));
    choices.push_back(entry(Encryption::kAesCcmp));
    choices.push_back(entry(Encryption::kWep));
  }
  // A stored CKIP profile keeps its cipher selectable, so an unrelated edit does not drop it.
  if (selections.encryption == Encryption::kCkip)
    choices.push_back(entry(Encryption::kCkip));
  return choices;
}

std::vector<SecurityChoice> AuthenticationChoices(const SecuritySelections& selections,
                                                  const SecurityContext& context) {
  auto entry = [](Authentication authentication) {
    return Choice(kAuthenticationTexts[static_cast<size_t>(authentication)],
                  static_cast<int32_t>(authentication));
  };
  std::vector<SecurityChoice> choices = {entry(Authentication::kNone)};
  // In WAPI mode the two WAPI methods replace the EAP methods and PSK, and the list ends there.
  if (context.wapiMode) {
    choices.push_back(entry(Authentication::kWapiCert));
    choices.push_back(entry(Authentication::kWapiPsk));
    return choices;
  }
  // Relies on kLeap through kPeapTls being consecutive values, the range that CommitEapType stores
  // unchanged as EAPType.
  for (int32_t code = static_cast<int32_t>(Authentication::kLeap);
       code <= static_cast<int32_t>(Authentication::kPeapTls); ++code) {
    choices.push_back(entry(static_cast<Authentication>(code)));
  }
  // PSK is offered only outside WEP mode, since PskWepType has codes for WPA ciphers alone.
  if (!selections.wepMode)
    choices.push_back(entry(Authentication::kPsk));
  return choices;
}

std::vector<SecurityChoice> FastReauthChoices(const SecuritySelections& selections,
                                              const SecurityContext& context) {
  std::vector<SecurityChoice> choices;
  const auto cckm = static_cast<int32_t>(FastReauth::kCckm);
  switch (selections.wpa) {
    case Wpa::kWpa2:
      // The first entry always has code 0; only its text depends on the WPA mode.
      choices.push_back(Choice(PmkText(context), 0));
      break;
    case Wpa::kWpaWpa2:
      choices.push_back(Choice(kTextNone, 0));
      break;
    case Wpa::kNone:
      // Without WPA, CCKM is never offered, and on a CCX chip set the list is empty, so no
      // position in it is valid.
      if (!CcxChipSet(context))
        choices.push_back(Choice(kTextNone, 0));
      return choices;
  }
  if (CckmOffered(context))
    choices.push_back(Choice(kTextCckm, cckm));
  return choices;
}

// Gives the index of the first choice carrying `code`, or -1 when the current selection is not
// among the offered choices.
int PositionOfCode(const std::vector<SecurityChoice>& choices, int32_t code) {
  for (size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].code == code)
      return static_cast<int>(i);
  }
  return -1;
}

// The current selection's enum value, compared by PositionOfCode with the codes of the offered
// choices.
int32_t SelectionCode(SecurityRow row, const SecuritySelections& selections) {
  switch (row) {
    case SecurityRow::kWpa:
      return static_cast<int32_t>(selections.wpa);
    case SecurityRow::kEncryption:
      return static_cast<int32_t>(selections.encryption);
    case SecurityRow::kAuthentication:
      return static_cast<int32_t>(selections.authentication);
    case SecurityRow::kFastReauth:
      return static_cast<int32_t>(selections.fastReauth);
  }
  return 0;
}

// The WEPType of a static-key cipher (rules for WEP mode); nullopt outside WEP mode.
std::optional<CommitCodes> StaticKeyCodes(const SecuritySelections& s, CommitCodes codes) {
  if (!s.wepMode)
    return std::nullopt;
  // Keys are typed into the profile only when there is no EAP method; with one, the automatic
  // codes are used. For example, CKIP with LEAP gives kCkipAuto and storeWepKeys false.
  bool keysTyped = s.authentication == Authentication::kNone;
  bool ckip = s.encryption == Encryption::kCkip;
  codes.wepType = keysTyped ? (ckip ? kCkipManual : kWepStatic) : (ckip ? kCkipAuto : kWepAuto);
  codes.storeWepKeys = keysTyped;
  return codes;
}

// WAPI PSK has a WEPType of its own. Otherwise the WPA mode and cipher pick one of four PSK codes,
// and any other cipher gives nullopt; WPA2 with TKIP gives kWpa2TkipPsk.
std::optional<uint32_t> PskWepType(const SecuritySelections& s) {
  bool tkip = s.encryption == Encryption::kTkipAes;
  bool aes = s.encryption == Encryption::kAesCcmp;
  if (s.authentication == Authentication::kWapiPsk)
    return store::kWepTypeWapiPsk;
  if (s.wpa == Wpa::kWpaWpa2 && (tkip || aes))
    return tkip ? kWpaTkipPsk : kWpaAesPsk;
  if (s.wpa == Wpa::kWpa2 && (tkip || aes))
    return tkip ? kWpa2TkipPsk : kWpa2AesPsk;
  return std::nullopt;
}

// CCKM has codes only for WPA/WPA2 with TKIP and for WPA2 with AES-CCMP; the other two CCKM
// pairings give nullopt. WPA2 with AES-CCMP and CCKM gives kWpa2AesCckm.
std::optional<uint32_t> EapWepType(const SecuritySelections& s) {
  bool tkip = s.encryption == Encryption::kTkipAes;
  bool aes = s.encryption == Encryption::kAesCcmp;
  bool cckm = s.fastReauth != FastReauth::kNone;
  if (s.wpa == Wpa::kWpaWpa2) {
    if (tkip)
      return cckm ? kWpaTkipCckm : kWpaTkip;
    if (aes && !cckm)
      return kWpaAes;
  }
  if (s.wpa == Wpa::kWpa2) {
    if (tkip && !cckm)
      return kWpa2Tkip;
    if (aes)
      return cckm ? kWpa2AesCckm : kWpa2Aes;
  }
  return std::nullopt;
}

void CommitEapType(const SecuritySelections& s, CommitCodes& codes) {
  // No EAP method, or a pre-shared key, stores EAPType 0. Methods 1..7 store their own value, and
  // a WAPI certificate also replaces the WEPType chosen before.
  if (s.authentication == Authentication::kNone || s.pskMode) {
    codes.eapType = 0;
    return;
  }
  auto code = static_cast<uint32_t>(s.authentication);
  if (code <= kLastSharedEapCode) {
    codes.eapType = code;
    codes.storeCredentials = true;
  } else if (s.authentication == Authentication::kWapiCert) {
    codes.wepType = store::kWepTypeWapiCert;
    codes.eapType = kEapWapiCert;
    codes.storeCredentials = true;
  }
}

}  // namespace

SecuritySelections TranslateLoaded(uint32_t wepType, uint32_t eapType) {
  SecuritySelections s;
  // WEPTypes outside the table keep the default SecuritySelections.
  if (wepType < kLoadTable.size()) {
    const LoadedSecurity& loaded = kLoadTable[wepType];
    s.wpa = loaded.wpa;
    s.encryption = loaded.encryption;
    s.authentication = loaded.authentication;
    s.fastReauth = loaded.fastReauth;
  }
  // A nonzero EAPType, or a PSK row, keeps the table's authentication unless the EAPType names a
  // method; a zero EAPType otherwise clears it, except for WAPI PSK. For example, WEPType 3 with
  // EAPType 0 stays PSK, WEPType 4 with EAPType 2 takes Authentication value 2, and WEPType 4 with
  // EAPType 0 becomes None.
  if (eapType != 0 || s.authentication == Authentication::kPsk) {
    if (eapType >= 1 && eapType <= kLastSharedEapCode)
      s.authentication = static_cast<Authentication>(eapType);
    else if (eapType == kEapWapiCert)
      s.authentication = Authentication::kWapiCert;
  } else if (s.authentication != Authentication::kWapiPsk) {
    s.authentication = Authentication::kNone;
  }
  return s;
}

SecuritySelections SelectionsForProfile(uint32_t wepType, uint32_t eapType,
                                        const SecurityContext& context) {
  // TranslateLoaded leaves the derived flags unset. The setters run in this order because
  // SetEncryption reads wpa and SetAuthentication reads wepMode. They also apply the context; in
  // WAPI mode, for example, WPA2 and AES-CCMP replace whatever was stored.
  SecuritySelections s = TranslateLoaded(wepType, eapType);
  SetWpa(s, s.wpa, context);
  SetEncryption(s, s.encryption, context);
  SetAuthentication(s, s.authentication, context);
  SetFastReauth(s, s.fastReauth, context);
  return s;
}

void SetWpa(SecuritySelections& s, Wpa wpa, const SecurityContext& context) {
  // WAPI mode always holds WPA2, and wpaOn follows the result.
  s.wpa = context.wapiMode ? Wpa::kWpa2 : wpa;
  s.wpaOn = s.wpa != Wpa::kNone;
}

void SetEncryption(SecuritySelections& s, Encryption encryption, const SecurityContext& context) {
  // wepMode is worked out again on every call. The WPA2 test reads the cipher held now, not the
  // one requested: under WPA2 only a current TKIP lets the request through. WPA2 with AES-CCMP,
  // asked for TKIP, keeps AES-CCMP.
  s.wepMode = false;
  if ((s.wpa == Wpa::kWpa2 && s.encryption != Encryption::kTkipAes) || context.wapiMode) {
    s.encryption = Encryption::kAesCcmp;
    return;
  }
  switch (encryption) {
    case Encryption::kNone:
    case Encryption::kTkipAes:
    case Encryption::kAesCcmp:
      s.encryption = encryption;
      break;
    case Encryption::kWep:
    case Encryption::kCkip:
      s.encryption = encryption;
      s.wepMode = true;
      break;
  }
}

void SetAuthentication(SecuritySelections& s, Authentication authentication,
                       const SecurityContext& context) {
  // Cleared first, so that picking an EAP method or None ends PSK mode.
  s.pskMode = false;
  s.authentication = authentication;
  switch (authentication) {
    case Authentication::kNone:
      // Leaving an EAP method with a static-key cipher brings the key rows back.
      if (s.wepMode)
        SetEncryption(s, s.encryption, context);
      break;
    case Authentication::kPsk:
    case Authentication::kWapiPsk:
      s.pskMode = true;
      break;
    case Authentication::kLeap:
    case Authentication::kEapFast:
    case Authentication::kPeapMschap:
    case Authentication::kPeapGtc:
    case Authentication::kEapTls:
    case Authentication::kEapTtls:
    case Authentication::kPeapTls:
    case Authentication::kWapiCert:
      break;
  }
}

void SetFastReauth(SecuritySelections& s, FastReauth fastReauth, const SecurityContext& context) {
  // Any request other than None becomes CCKM, but only while the context offers it.
  if (!CckmOffered(context) || fastReauth == FastReauth::kNone)
    s.fastReauth = FastReauth::kNone;
  else
    s.fastReauth = FastReauth::kCckm;
}

// The entries depend on the current selections, so a position must be read against the list built
// from the same selections.
std::vector<SecurityChoice> OfferedChoices(SecurityRow row, const SecuritySelections& selections,
                                           const SecurityContext& context) {
  switch (row) {
    case SecurityRow::kWpa:
      return WpaChoices(selections);
    case SecurityRow::kEncryption:
      return EncryptionChoices(selections);
    case SecurityRow::kAuthentication:
      return AuthenticationChoices(selections, context);
    case SecurityRow::kFastReauth:
      return FastReauthChoices(selections, context);
  }
  return {};
}

int PreselectedPosition(SecurityRow row, const SecuritySelections& selections,
                        const SecurityContext& context) {
  std::vector<SecurityChoice> choices = OfferedChoices(row, selections, context);
  // While CCKM is withdrawn, the first entry (code 0) is shown, whatever the selection holds.
  if (row == SecurityRow::kFastReauth && !choices.empty() && !CckmOffered(context))
    return 0;
  return PositionOfCode(choices, SelectionCode(row, selections));
}

void ChooseOffered(SecurityRow row, int position, SecuritySelections& selections,
                   const SecurityContext& context) {
  std::vector<SecurityChoice> choices = OfferedChoices(row, selections, context);
  // Positions outside the list, such as -1 from an empty drop-down, are ignored and the selections
  // stay as they were.
  if (position < 0 || static_cast<size_t>(position) >= choices.size())
    return;
  int32_t code = choices[static_cast<size_t>(position)].code;
  switch (row) {
    case SecurityRow::kWpa:
      SetWpa(selections, static_cast<Wpa>(code), context);
      break;
    case SecurityRow::kEncryption:
      SetEncryption(selections, static_cast<Encryption>(code), context);
      break;
    case SecurityRow::kAuthentication:
      SetAuthentication(selections, static_cast<Authentication>(code), context);
      break;
    case SecurityRow::kFastReauth:
      SetFastReauth(selections, static_cast<FastReauth>(code), context);
      break;
  }
}

int SecurityRowLabel(SecurityRow row, const SecurityContext& context) {
  switch (row) {
    case SecurityRow::kWpa:
      return kTextWpa;
    case SecurityRow::kEncryption:
      return kTextEncryption;
    case SecurityRow::kAuthentication:
      return context.wapiMode ? kTextWapi : kTextAuthentication;
    case SecurityRow::kFastReauth:
      return kTextFastReauth;
  }
  return 0;
}

int SecurityRowText(SecurityRow row, const SecuritySelections& s, const SecurityContext& context) {
  switch (row) {
    case SecurityRow::kWpa:
      // In WAPI mode the WPA row reads WAPI, because SetWpa holds WPA2 there.
      if (context.wapiMode)
        return kTextWapi;
      return s.wpa == Wpa::kNone ? kTextNone : s.wpa == Wpa::kWpaWpa2 ? kTextWpaWpa2 : kTextWpa2;
    case SecurityRow::kEncryption:
      return kEncryptionTexts[static_cast<size_t>(s.encryption)];
    case SecurityRow::kAuthentication:
      return kAuthenticationTexts[static_cast<size_t>(s.authentication)];
    case SecurityRow::kFastReauth:
      if (s.fastReauth == FastReauth::kCckm)
        return kTextCckm;
      // Without CCKM, WPA2 shows the same PMK or OPMK text as the first choice; other modes use
      // kTextNoneUpper.
      return s.wpa == Wpa::kWpa2 ? PmkText(context) : kTextNoneUpper;
  }
  return {};
}

std::vector<CredentialRow> CredentialRows(const SecuritySelections& s) {
  using R = CredentialRow;
  switch (s.authentication) {
    case Authentication::kNone:
      // WEP key rows appear only in WEP mode without an EAP method, the case in which
      // StaticKeyCodes sets storeWepKeys.
      if (s.wepMode)
        return {R::kWepKey1, R::kWepKey2, R::kWepKey3, R::kWepKey4, R::kTxKey};
      return {};
    case Authentication::kLeap:
      return {R::kUserName, R::kPassword};
    case Authentication::kEapFast:
      return {R::kUserName, R::kPassword, R::kPacFile, R::kPacPassword};
    case Authentication::kPeapMschap:
    case Authentication::kPeapGtc:
    case Authentication::kEapTtls:
      return {R::kUserName, R::kPassword, R::kCaCert};
    case Authentication::kEapTls:
    case Authentication::kPeapTls:
    case Authentication::kWapiCert:
      return {R::kUserName, R::kUserCert, R::kCaCert};
    case Authentication::kPsk:
    case Authentication::kWapiPsk:
      return {R::kPassphrase};
  }
  return {};
}

int CredentialRowLabel(CredentialRow row) {
  switch (row) {
    case CredentialRow::kUserName:
      return kTextUserName;
    case CredentialRow::kPassword:
      return kTextPassword;
    case CredentialRow::kPacFile:
      return kTextPacFilename;
    case CredentialRow::kPacPassword:
      return kTextPacPassword;
    case CredentialRow::kCaCert:
      return kTextCaCert;
    case CredentialRow::kUserCert:
      return kTextUserCert;
    case CredentialRow::kPassphrase:
      return kTextPassphrase;
    case CredentialRow::kWepKey1:
      return kTextWepKey1;
    case CredentialRow::kWepKey2:
      return kTextWepKey2;
    case CredentialRow::kWepKey3:
      return kTextWepKey3;
    case CredentialRow::kWepKey4:
      return kTextWepKey4;
    case CredentialRow::kTxKey:
      return kTextTxKey;
  }
  return {};
}

std::optional<CommitCodes> TranslateForCommit(const SecuritySelections& s, uint32_t wepType,
                                              uint32_t eapType) {
  // Starts from the stored codes with all three store flags false; each branch below then decides
  // the WEPType.
  CommitCodes codes{wepType, eapType, false, false, false};
  // With neither WPA nor a static-key cipher the WEPType is kWepNone, yet CommitEapType still
  // stores an EAP method chosen with it.
  if (!s.wepMode && !s.wpaOn) {
    codes.wepType = kWepNone;
  } else if (std::optional<CommitCodes> keyed = StaticKeyCodes(s, codes)) {
    codes = *keyed;
  } else if (s.pskMode) {
    std::optional<uint32_t> psk = PskWepType(s);
    // A PSK or EAP combination without a WEPType yields nullopt, so no codes are produced for it.
    if (!psk)
      return std::nullopt;
    codes.wepType = *psk;
    codes.storePassphrase = true;
  } else {
    std::optional<uint32_t> eap = EapWepType(s);
    if (!eap)
      return std::nullopt;
    codes.wepType = *eap;
  }
  // Runs after the WEPType branches because a WAPI certificate replaces the WEPType they chose.
  CommitEapType(s, codes);
  return codes;
}

}  // namespace zpk::pages::profiles
