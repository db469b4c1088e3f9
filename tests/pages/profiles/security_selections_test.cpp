/*
 * Checks the functions that turn a stored WEPType/EAPType pair into the editor's security
 * selections and back again. SelectionsForProfile loads a pair under a SecurityContext, and
 * OfferedChoices and PreselectedPosition give a row's entries and its current position.
 * ChooseOffered changes the selections in place, and CredentialRows lists the rows that follow
 * from them. TranslateForCommit yields the codes and store flags, or nothing when a choice has no
 * code. Entries are compared by their English texts from ProfilesTexts.
 */
#include "pages/profiles/security_selections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_source.h"
#include "pages/profiles/profiles_texts.h"
#include "store/config_store.h"

namespace zpk::pages::profiles {
namespace {

// The English of a numbered text.
std::string Text(int number) {
  // Built once and shared by every test.
  static const app::OwnTexts texts{{ProfilesTexts()}};
  return texts.Load(number);
}

// Keeps the order of the choices, so tests compare positions as well as texts.
std::vector<std::string> Texts(const std::vector<SecurityChoice>& choices) {
  std::vector<std::string> texts;
  for (const SecurityChoice& choice : choices)
    texts.push_back(Text(choice.text));
  return texts;
}

// Lets a pair of codes be compared with EXPECT_EQ and printed in a failure message.
struct Codes {
  uint32_t wepType;
  uint32_t eapType;
  bool operator==(const Codes&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Codes& codes) {
  return out << "(" << codes.wepType << ", " << codes.eapType << ")";
}

// Loads a pair and commits it with no change, passing the same pair as the previous codes. A
// refusal yields {99, 99}, which no expected pair in the tested ranges equals.
Codes RoundTrip(uint32_t wepType, uint32_t eapType, const SecurityContext& context) {
  SecuritySelections s = SelectionsForProfile(wepType, eapType, context);
  std::optional<CommitCodes> codes = TranslateForCommit(s, wepType, eapType);
  EXPECT_TRUE(codes.has_value()) << wepType << "/" << eapType;
  return codes ? Codes{codes->wepType, codes->eapType} : Codes{99, 99};
}

// What a stored pair commits back to when nothing is changed: the pair itself, except where
// the editor's own rules decide otherwise.
Codes ExpectedRoundTrip(uint32_t wepType, uint32_t eapType, const SecurityContext& context) {
  // CCKM is off for chip sets 4 and 5 with CCX features 2. There a stored 7 commits as 4 and a
  // stored 10 as 6, with the EAPType kept, so (7, 1) under chip set 5 and CCX 2 comes back as (4,
  // 1).
  bool cckmOff =
      (context.radioChipSet == 4 || context.radioChipSet == 5) && context.ccxFeatures == 2;
  // Checked before the CCKM rules, so any pair with EAPType 8 comes back as (16, 8).
  if (eapType == 8)
    return {16, 8};  // the WAPI certificate method always pairs with WEPType 16
  if (cckmOff && wepType == 7)
    return {4, eapType};
  if (cckmOff && wepType == 10)
    return {6, eapType};
  return {wepType, eapType};
}

TEST(SecuritySelectionsTest, EveryStoredPairCommitsBackToItsCodes) {
  // One context with chip set 0 and CCX 2, then chip sets 4 and 5 each with CCX 0, 1 and 2: seven
  // contexts, none in WAPI mode.
  std::vector<SecurityContext> contexts = {{false, 0, 2, 0}};
  for (uint32_t chipSet : {4u, 5u}) {
    for (uint32_t ccx : {0u, 1u, 2u})
      contexts.push_back({false, chipSet, ccx, 0});
  }
  for (const SecurityContext& context : contexts) {
    // Tries WEPType 0 to 16 with EAPType 0 to 8 and keeps only the pairs CheckEncryptionPair
    // accepts by returning 0.
    for (uint32_t wep = 0; wep <= 16; ++wep) {
      for (uint32_t eap = 0; eap <= 8; ++eap) {
        // WAPI pre-shared keys belong to WAPI mode (below).
        if (store::ConfigStore::CheckEncryptionPair(wep, eap) != 0 || wep == 15)
          continue;
        SCOPED_TRACE(::testing::Message()
                     << "WEPType " << wep << " EAPType " << eap << " chip set "
                     << context.radioChipSet << " CCX " << context.ccxFeatures);
        EXPECT_EQ(RoundTrip(wep, eap, context), ExpectedRoundTrip(wep, eap, context));
        SecuritySelections s = SelectionsForProfile(wep, eap, context);
        CommitCodes codes = *TranslateForCommit(s, wep, eap);
        // The store flags depend only on the stored pair here: WEP keys for WEPType 1 and 8, a
        // pass phrase for 3, 5, 11 and 13, and credentials for any nonzero EAPType.
        EXPECT_EQ(codes.storeWepKeys, wep == 1 || wep == 8);
        EXPECT_EQ(codes.storePassphrase, wep == 3 || wep == 5 || wep == 11 || wep == 13);
        EXPECT_EQ(codes.storeCredentials, eap != 0);
      }
    }
  }
}

TEST(SecuritySelectionsTest, WapiModeKeepsWapiCodes) {
  const SecurityContext wapi{true, 0, 2, 0};
  // In WAPI mode both WAPI pairs commit back unchanged, unlike the loop above, which skips WEPType
  // 15.
  EXPECT_EQ(RoundTrip(15, 0, wapi), (Codes{15, 0}));
  EXPECT_EQ(RoundTrip(16, 8, wapi), (Codes{16, 8}));

  SecuritySelections s = SelectionsForProfile(15, 0, wapi);
  EXPECT_EQ(s.authentication, Authentication::kWapiPsk);
  EXPECT_TRUE(s.pskMode);
  EXPECT_TRUE(TranslateForCommit(s, 15, 0)->storePassphrase);
  // WAPI mode renames the authentication row and offers three methods. Position 2 is WAPI-PSK, the
  // method loaded from (15, 0).
  EXPECT_EQ(Text(SecurityRowLabel(SecurityRow::kAuthentication, wapi)), "WAPI");
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kAuthentication, s, wapi)),
            (std::vector<std::string>{"None", "WAPI-CERT", "WAPI-PSK"}));
  EXPECT_EQ(PreselectedPosition(SecurityRow::kAuthentication, s, wapi), 2);

  // Whatever is picked, the WPA row says "WAPI" and the cipher stays AES-CCMP.
  ChooseOffered(SecurityRow::kWpa, 0, s, wapi);
  // Position 0 was picked, yet the WPA row stays on; the encryption row below likewise stays
  // AES-CCMP after its position 0.
  EXPECT_EQ(Text(SecurityRowText(SecurityRow::kWpa, s, wapi)), "WAPI");
  EXPECT_TRUE(s.wpaOn);
  ChooseOffered(SecurityRow::kEncryption, 0, s, wapi);
  EXPECT_EQ(Text(SecurityRowText(SecurityRow::kEncryption, s, wapi)), "AES-CCMP");

  // Picking the first WAPI entry chooses WAPI-CERT.
  ChooseOffered(SecurityRow::kAuthentication, 1, s, wapi);
  EXPECT_EQ(s.authentication, Authentication::kWapiCert);
  EXPECT_EQ(CredentialRows(s),
            (std::vector<CredentialRow>{CredentialRow::kUserName, CredentialRow::kUserCert,
                                        CredentialRow::kCaCert}));
  // The previous codes (15, 0) are passed, but the changed selection decides, so the commit gives
  // (16, 8).
  CommitCodes codes = *TranslateForCommit(s, 15, 0);
  EXPECT_EQ(Codes(codes.wepType, codes.eapType), (Codes{16, 8}));
}

// A default context. Position 1 on the fast-reauth row shows CCKM, yet TranslateForCommit returns
// nothing for both stored pairs tested here.
TEST(SecuritySelectionsTest, CckmWithoutCodeIsRefused) {
  const SecurityContext context;
  SecuritySelections s = SelectionsForProfile(12, 3, context);  // WPA/WPA2, AES-CCMP
  ChooseOffered(SecurityRow::kFastReauth, 1, s, context);
  EXPECT_EQ(Text(SecurityRowText(SecurityRow::kFastReauth, s, context)), "CCKM");
  EXPECT_FALSE(TranslateForCommit(s, 12, 3).has_value());

  s = SelectionsForProfile(14, 3, context);  // WPA2, TKIP/AES
  ChooseOffered(SecurityRow::kFastReauth, 1, s, context);
  EXPECT_FALSE(TranslateForCommit(s, 14, 3).has_value());
}

TEST(SecuritySelectionsTest, FastReauthFollowsChipSetAndCcx) {
  // Chip set 5 with CCX 2: the row offers and shows only OPMK, while the selection itself stays
  // kNone.
  SecurityContext ccxOff{false, 5, 2, 1};
  SecuritySelections s = SelectionsForProfile(10, 3, ccxOff);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kFastReauth, s, ccxOff)),
            std::vector<std::string>{"OPMK"});
  EXPECT_EQ(Text(SecurityRowText(SecurityRow::kFastReauth, s, ccxOff)), "OPMK");
  EXPECT_EQ(s.fastReauth, FastReauth::kNone);

  // Chip set 4 with CCX 1: a stored 7 offers None and CCKM with CCKM preselected, and (0, 0)
  // offers nothing, giving position -1.
  SecurityContext ccxOn{false, 4, 1, 0};
  s = SelectionsForProfile(7, 1, ccxOn);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kFastReauth, s, ccxOn)),
            (std::vector<std::string>{"None", "CCKM"}));
  EXPECT_EQ(PreselectedPosition(SecurityRow::kFastReauth, s, ccxOn), 1);
  s = SelectionsForProfile(0, 0, ccxOn);
  EXPECT_TRUE(OfferedChoices(SecurityRow::kFastReauth, s, ccxOn).empty());
  EXPECT_EQ(PreselectedPosition(SecurityRow::kFastReauth, s, ccxOn), -1);

  // Chip set 1 gives PMK and CCKM for (6, 3), and only None for (0, 0).
  SecurityContext other{false, 1, 2, 0};
  s = SelectionsForProfile(6, 3, other);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kFastReauth, s, other)),
            (std::vector<std::string>{"PMK", "CCKM"}));
  s = SelectionsForProfile(0, 0, other);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kFastReauth, s, other)),
            std::vector<std::string>{"None"});
}

TEST(SecuritySelectionsTest, WepThenLeapSwapsTheRows) {
  const SecurityContext context;
  SecuritySelections s = SelectionsForProfile(0, 0, context);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kEncryption, s, context)),
            (std::vector<std::string>{"None", "TKIP/AES", "AES-CCMP", "WEP"}));
  // Position 3 is WEP. It switches on static-key mode, gives five credential rows ending with TX
  // Key, and narrows the WPA row to None.
  ChooseOffered(SecurityRow::kEncryption, 3, s, context);
  EXPECT_TRUE(s.wepMode);
  EXPECT_EQ(CredentialRows(s).size(), 5u);
  EXPECT_EQ(Text(CredentialRowLabel(CredentialRows(s).back())), "TX Key");
  // No WPA generation and no PSK with a static-key cipher.
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kWpa, s, context)), std::vector<std::string>{"None"});
  std::vector<std::string> methods =
      Texts(OfferedChoices(SecurityRow::kAuthentication, s, context));
  EXPECT_EQ(methods.back(), "PEAP-TLS");

  // Picking LEAP replaces the key rows with user name and password, and the commit gives (2, 1)
  // without storing keys.
  ChooseOffered(SecurityRow::kAuthentication, 1, s, context);  // LEAP
  EXPECT_EQ(CredentialRows(s),
            (std::vector<CredentialRow>{CredentialRow::kUserName, CredentialRow::kPassword}));
  CommitCodes codes = *TranslateForCommit(s, 0, 0);
  EXPECT_EQ(Codes(codes.wepType, codes.eapType), (Codes{2, 1}));
  EXPECT_FALSE(codes.storeWepKeys);

  // Back to no method: the key rows return.
  ChooseOffered(SecurityRow::kAuthentication, 0, s, context);
  // Position 0 brings back the five key rows, and committing from (2, 1) stores WEP keys again.
  EXPECT_EQ(CredentialRows(s).size(), 5u);
  EXPECT_TRUE(TranslateForCommit(s, 2, 1)->storeWepKeys);
}

TEST(SecuritySelectionsTest, Wpa2KeepsAesWhateverIsPicked) {
  const SecurityContext context;
  // Stored (6, 3) offers only None and AES-CCMP, with AES-CCMP preselected; picking None still
  // leaves AES-CCMP.
  SecuritySelections s = SelectionsForProfile(6, 3, context);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kEncryption, s, context)),
            (std::vector<std::string>{"None", "AES-CCMP"}));
  EXPECT_EQ(PreselectedPosition(SecurityRow::kEncryption, s, context), 1);
  ChooseOffered(SecurityRow::kEncryption, 0, s, context);
  EXPECT_EQ(s.encryption, Encryption::kAesCcmp);
}

TEST(SecuritySelectionsTest, CkipStaysCkip) {
  const SecurityContext context;
  // WEPType 8 loads as CKIP, shown as the fifth entry at position 4 while it is the stored cipher.
  SecuritySelections s = SelectionsForProfile(8, 0, context);
  EXPECT_TRUE(s.wepMode);
  EXPECT_EQ(Text(SecurityRowText(SecurityRow::kEncryption, s, context)), "CKIP");
  std::vector<SecurityChoice> offered = OfferedChoices(SecurityRow::kEncryption, s, context);
  EXPECT_EQ(Text(offered.back().text), "CKIP");
  EXPECT_EQ(PreselectedPosition(SecurityRow::kEncryption, s, context), 4);
  EXPECT_EQ(CredentialRows(s).size(), 5u);
  // Choosing another cipher leaves CKIP behind for good.
  ChooseOffered(SecurityRow::kEncryption, 0, s, context);
  // Once another cipher is chosen the list has four entries, so CKIP cannot be picked back.
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kEncryption, s, context)).size(), 4u);
}

TEST(SecuritySelectionsTest, PskIsOfferedOnlyWithoutStaticKeys) {
  const SecurityContext context;
  // From (0, 0), PSK is the last method. Positions 2 on WPA, 1 on encryption and 8 on
  // authentication select PSK and leave only the pass phrase row, and the commit gives (5, 0) with
  // the pass phrase stored.
  SecuritySelections s = SelectionsForProfile(0, 0, context);
  EXPECT_EQ(Texts(OfferedChoices(SecurityRow::kAuthentication, s, context)).back(), "PSK");
  ChooseOffered(SecurityRow::kWpa, 2, s, context);
  ChooseOffered(SecurityRow::kEncryption, 1, s, context);
  ChooseOffered(SecurityRow::kAuthentication, 8, s, context);
  EXPECT_TRUE(s.pskMode);
  EXPECT_EQ(CredentialRows(s), std::vector<CredentialRow>{CredentialRow::kPassphrase});
  CommitCodes codes = *TranslateForCommit(s, 0, 0);
  EXPECT_EQ(Codes(codes.wepType, codes.eapType), (Codes{5, 0}));
  EXPECT_TRUE(codes.storePassphrase);
}

}  // namespace
}  // namespace zpk::pages::profiles
