#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/profiles/certificate_chooser_model.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/profile_validation.h"
#include "pages/profiles/security_selections.h"
#include "pages/profiles/value_editor.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/records.h"

// The "Profile" page of the Manage Profiles sheet: one profile (or the third-party record, or
// the auto-profile list) at a time as Property/Value rows. Choices change a working copy; the
// secrets the user types are held apart until Commit validates the choices, translates them into
// the record's codes, stores the credentials and hands the record to the store.

namespace zpk::pages::profiles {

// An entry of the profile drop-down: what it stands for, not where it stands.
struct DropDownEntry {
  enum class Kind { kThirdParty, kProfile, kAutoProfile };
  Kind kind;
  store::ConfigIndex index;  // kProfile: 1..20; kThirdParty: 0; kAutoProfile: -1
  std::string name;          // UTF-8

  bool operator==(const DropDownEntry&) const = default;
};

enum class EditorView { kProfile, kThirdParty, kAutoProfile };

enum class ProfileRow {
  kProfileName,
  kSsid,
  kClientName,
  kTxPower,
  kPowerSave,
  kRadioMode,
  kAuthType,
  kWpa,
  kEncryption,
  kAuthentication,
  kFastReauth,
  // The credential rows follow in the order of CredentialRow.
  kUserName = kFastReauth + 1 + static_cast<int>(CredentialRow::kUserName),
  kPassword = kUserName + static_cast<int>(CredentialRow::kPassword),
  kPacFile = kUserName + static_cast<int>(CredentialRow::kPacFile),
  kPacPassword = kUserName + static_cast<int>(CredentialRow::kPacPassword),
  kCaCert = kUserName + static_cast<int>(CredentialRow::kCaCert),
  kUserCert = kUserName + static_cast<int>(CredentialRow::kUserCert),
  kPassphrase = kUserName + static_cast<int>(CredentialRow::kPassphrase),
  kWepKey1 = kUserName + static_cast<int>(CredentialRow::kWepKey1),
  kWepKey2 = kUserName + static_cast<int>(CredentialRow::kWepKey2),
  kWepKey3 = kUserName + static_cast<int>(CredentialRow::kWepKey3),
  kWepKey4 = kUserName + static_cast<int>(CredentialRow::kWepKey4),
  kTxKey = kUserName + static_cast<int>(CredentialRow::kTxKey),
};

// How a row's value stands to the stored profile: as loaded, changed and waiting for Commit, or
// a typed text that was not taken because it does not fit the field (the row keeps what Commit
// would store).
enum class RowState { kStored, kPending, kRefused };

// The fields changed since the profile or the third-party record was loaded, one bit per entry of
// kProfileFields (the third-party fields have the same names).
using EditedFields = std::bitset<store::kProfileFields.size()>;

struct AutoProfileRow {
  store::ConfigIndex index;
  std::string name;  // UTF-8
  bool checked;
};

struct EditorSettings {
  bool adminMode = false;
  bool wapiMode = false;  // bit 1 of suppInfo at start-up
  // The "Notification" preference, read at each commit; bit 1 asks for the reboot warning after a
  // radio mode change of the active profile.
  std::function<uint32_t()> notification = [] { return 0u; };
};

class ProfileEditorModel {
 public:
  ProfileEditorModel(EditorServices& services, const app::TextSource& texts, app::Prompt& prompt,
                     EditorSettings settings);
  // Wipes the pending secrets and the working records.
  ~ProfileEditorModel();
  ProfileEditorModel(const ProfileEditorModel&) = delete;
  ProfileEditorModel& operator=(const ProfileEditorModel&) = delete;

  // The page comes to the front: reads the global settings, fills the drop-down and loads its
  // entry (asking about uncommitted changes first).
  void Activate();
  // The user left the page: asks about uncommitted changes; false keeps the page in front.
  bool Leave();
  // Administrator mode changed elsewhere on the sheet.
  void SetAdminMode(bool on);

  const std::vector<DropDownEntry>& entries() const { return entries_; }
  int selectedEntry() const { return selected_; }
  // The user picked drop-down entry `position`.
  void SelectEntry(int position);

  EditorView view() const { return view_; }
  std::vector<ProfileRow> Rows() const;
  std::string Label(ProfileRow row) const;
  std::string Value(ProfileRow row) const;
  RowState State(ProfileRow row) const;
  // Selects a row and offers its value editor.
  ValueEditor SelectRow(ProfileRow row) const;
  // The user picked entry `position` of the row's drop-down.
  void ChooseEntry(ProfileRow row, int position);
  // The user changed the text box of the row.
  void EditText(ProfileRow row, std::string_view utf8);

  const std::vector<AutoProfileRow>& autoProfileRows() const { return autoRows_; }
  void SetAutoProfileChecked(int row, bool checked);

  // The certificate chooser that entry `position` of the "CA Cert" or "User Cert" row opens, if
  // any; ChooseEntry leaves such an entry to ChooseCertificate.
  std::optional<ChooserMode> ChooserFor(ProfileRow row, int position) const;
  // What the row's chooser starts from.
  ChooserResult CertificateChoice(ProfileRow row) const;
  // The row's chooser, opened in `mode`, ended with OK.
  void ChooseCertificate(ProfileRow row, ChooserMode mode, const ChooserResult& result);
  void SetCaCertificate(const store::CertificateReference& reference);
  void SetUserCertificate(const std::optional<std::array<uint8_t, store::kThumbprintSize>>& hash);

  void Commit();
  // Only a profile entry can be deleted.
  bool deleteEnabled() const;
  void Delete();
  // The new-profile dialog ended with OK: shows the new (last) profile.
  void ProfileAdded();

  bool dirty() const { return dirty_; }
  bool commitEnabled() const { return commitEnabled_; }
  const store::ProfileRecord& workingProfile() const { return working_; }
  const SecuritySelections& selections() const { return selections_; }

 private:
  // A secret typed by the user or loaded from the profile, as 8-bit text.
  struct PendingSecret {
    std::string text;
    bool typed = false;
    void Set(std::string value, bool byUser);
    void Wipe();
    std::string Shown() const;
  };

  void FillDropDown();
  void LoadSelectedEntry();
  void LoadWorkingProfile();
  void ShowAutoProfileView();
  void FillCredentials();
  void FillWepKeys();
  void SetupPassphrase();
  void WipePending();
  void ChangeSecurity(SecurityRow row, int position);
  void ChooseCertificateEntry(ProfileRow row, int position);
  void ResetForAdHoc();
  void MarkDirty();
  void MarkEdited(ProfileRow row);
  void ForgetEdits();
  // Narrows a typed text into a name field; a text that does not fit is refused, not cut.
  bool TakeText(ProfileRow row, std::string_view utf8, char* field, size_t width);

  bool AdHoc() const;
  bool Changeable(ProfileRow row) const;
  std::vector<uint32_t> RadioModeCodes() const;
  std::vector<std::string> Choices(ProfileRow row) const;
  int ChosenPosition(ProfileRow row) const;

  // The store's result; nullopt when the commit stopped before the store, after telling the user
  // why.
  std::optional<int> CommitProfile(bool* radioModeChanged);
  // The profile was renamed or deleted since it was loaded: says so and shows the store again.
  void ReloadAfterProfileGone();
  // Fills the drop-down from the store again, keeping its position where it still exists.
  void RefillDropDown();
  bool BuildCommittedRecord(store::ProfileRecord* record);
  void StoreCredentials(store::ProfileRecord* record) const;
  bool StoreWepKeys(store::ProfileRecord* record);
  void SaveAutoProfileList();
  void AfterStore(int result, bool radioModeChanged);
  void Refuse(const Refusal& refusal);

  EditorServices& services_;
  const app::TextSource& texts_;
  app::Prompt& prompt_;
  EditorSettings settings_;
  SecurityContext context_;
  uint32_t autoProfile_ = 0;  // of the global settings read at activation

  std::vector<DropDownEntry> entries_;
  int selected_ = -1;
  EditorView view_ = EditorView::kProfile;
  std::vector<AutoProfileRow> autoRows_;

  store::ProfileRecord working_{};
  store::ThirdPartyConfig thirdParty_{};
  std::string oldName_;  // 8-bit, as stored
  SecuritySelections selections_;
  EditedFields edited_;
  std::optional<ProfileRow> refusedRow_;  // a typed text that does not fit its field

  std::string userName_;  // UTF-8, as shown
  std::string pacFile_;   // UTF-8, as shown
  PendingSecret password_;
  PendingSecret pacPassword_;
  PendingSecret passphrase_;
  std::array<PendingSecret, store::kWepKeyCount> wepKeys_;
  int txKeyIndex_ = 0;
  bool txKeyChosen_ = false;
  store::CertificateReference ca_;
  std::optional<std::array<uint8_t, store::kThumbprintSize>> userCertificate_;
  // What the chooser showed for a certificate chosen since the profile was loaded (UTF-8).
  std::string caName_;
  std::string userCertificateName_;

  bool dirty_ = false;
  bool commitEnabled_ = false;
};

}  // namespace zpk::pages::profiles
