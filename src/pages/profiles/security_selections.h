#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The four security choices of the profile editor (WPA generation, cipher, authentication
// method, fast re-authentication) and their translations from and to a profile's WEPType and
// EAPType. Everything here is a pure function of the selections and a few settings.

namespace zpk::pages::profiles {

enum class Wpa : int32_t { kNone = 0, kWpaWpa2 = 1, kWpa2 = 2 };
// CKIP only comes from a stored profile; it is offered only while it is the selection.
enum class Encryption : int32_t { kNone = 0, kTkipAes = 1, kAesCcmp = 2, kWep = 3, kCkip = 4 };
// Codes 1..7 equal the EAPType codes of the same methods.
enum class Authentication : int32_t {
  kNone = 0,
  kLeap = 1,
  kEapFast = 2,
  kPeapMschap = 3,
  kPeapGtc = 4,
  kEapTls = 5,
  kEapTtls = 6,
  kPeapTls = 7,
  kPsk = 8,
  kWapiCert = 9,
  kWapiPsk = 10,
};
enum class FastReauth : int32_t { kNone = 0, kCckm = 1 };

// What steers the choices besides the selections themselves.
struct SecurityContext {
  bool wapiMode = false;      // bit 1 of suppInfo at start-up
  uint32_t radioChipSet = 0;  // RadioChipSet
  uint32_t ccxFeatures = 2;   // 2: CCX off
  uint32_t opmk = 0;          // nonzero: opportunistic PMK caching
};

struct SecuritySelections {
  Wpa wpa = Wpa::kNone;
  bool wpaOn = false;
  Encryption encryption = Encryption::kNone;
  bool wepMode = false;  // static-key cipher (WEP or CKIP) chosen
  Authentication authentication = Authentication::kNone;
  bool pskMode = false;  // PSK or WAPI-PSK chosen
  FastReauth fastReauth = FastReauth::kNone;

  bool operator==(const SecuritySelections&) const = default;
};

enum class SecurityRow { kWpa, kEncryption, kAuthentication, kFastReauth };

// One entry of a row's drop-down: its text's number and the selection code it stands for.
struct SecurityChoice {
  int text;
  int32_t code;
};

// The rows below the security rows that the selections call for, in order.
enum class CredentialRow {
  kUserName,
  kPassword,
  kPacFile,
  kPacPassword,
  kCaCert,
  kUserCert,
  kPassphrase,
  kWepKey1,
  kWepKey2,
  kWepKey3,
  kWepKey4,
  kTxKey,
};

// The selection codes a stored profile maps to; the flags stay clear.
SecuritySelections TranslateLoaded(uint32_t wepType, uint32_t eapType);
// TranslateLoaded, then each row set to its selection in order, which sets the flags.
SecuritySelections SelectionsForProfile(uint32_t wepType, uint32_t eapType,
                                        const SecurityContext& context);

// The row handlers: set a row to a selection code, with the effects on the other selections.
void SetWpa(SecuritySelections& selections, Wpa wpa, const SecurityContext& context);
void SetEncryption(SecuritySelections& selections, Encryption encryption,
                   const SecurityContext& context);
void SetAuthentication(SecuritySelections& selections, Authentication authentication,
                       const SecurityContext& context);
void SetFastReauth(SecuritySelections& selections, FastReauth fastReauth,
                   const SecurityContext& context);

// The drop-down entries a row offers now; empty when it offers nothing.
std::vector<SecurityChoice> OfferedChoices(SecurityRow row, const SecuritySelections& selections,
                                           const SecurityContext& context);
// The entry to preselect in OfferedChoices; -1 for none.
int PreselectedPosition(SecurityRow row, const SecuritySelections& selections,
                        const SecurityContext& context);
// The user picked entry `position` of OfferedChoices. A position outside the list changes
// nothing.
void ChooseOffered(SecurityRow row, int position, SecuritySelections& selections,
                   const SecurityContext& context);
// The text numbers of a row's label and of its current selection.
int SecurityRowLabel(SecurityRow row, const SecurityContext& context);
int SecurityRowText(SecurityRow row, const SecuritySelections& selections,
                    const SecurityContext& context);

std::vector<CredentialRow> CredentialRows(const SecuritySelections& selections);
// The text number of a credential row's label.
int CredentialRowLabel(CredentialRow row);

// What a commit stores for the selections.
struct CommitCodes {
  uint32_t wepType;
  uint32_t eapType;
  bool storePassphrase;   // the pending pass phrase goes into the profile
  bool storeCredentials;  // the credential rows go into the profile
  bool storeWepKeys;      // the static keys go into the profile
};

// The codes the selections commit to, starting from the profile's current codes; nullopt for a
// combination that has no code (CCKM with WPA/WPA2 and AES-CCMP, or with WPA2 and TKIP/AES).
std::optional<CommitCodes> TranslateForCommit(const SecuritySelections& selections,
                                              uint32_t wepType, uint32_t eapType);

}  // namespace zpk::pages::profiles
