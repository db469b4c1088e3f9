/*
 * Edits the profiles of the Manage Profiles sheet. A drop-down lists the third-party configuration
 * when it is active, then each stored profile, then the auto profile list when that is enabled,
 * and the chosen entry decides which view the rows show. Loading a profile copies its record into
 * working_ and unpacks its credentials, passphrase and WEP keys into pending fields. Choices and
 * typed text change those copies and mark the record fields they touch in edited_. Commit checks
 * the security choices, packs the secrets into a record and writes only the edited fields over the
 * profile as stored then, found by the name it was loaded under; it then reloads the drop-down and
 * reads the profile back. Secrets are wiped with explicit_bzero whenever a copy is dropped, and
 * dirty_ drives the commit question asked on switching entries and on leaving.
 */
#include "pages/profiles/profile_editor_model.h"

#include <string.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "pages/profiles/profiles_texts.h"
#include "pages/profiles/store_messages.h"
#include "session/credential_edit.h"
#include "session/text_narrowing.h"
#include "store/config_store.h"
#include "store/record_fields.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::pages::profiles {

namespace {

using app::Answer;
using app::MessageIcon;
using store::ProfileRecord;

// Maximum characters of a plain text box; SelectRow raises it for the passphrase box and uses
// kEapFastPasswordMaxLength for an EAP-FAST password.
constexpr size_t kEditBoxLength = 32;
constexpr size_t kPassphraseBoxLength = 64;
constexpr size_t kCredentialTextLength = 64;  // user name, password
constexpr size_t kPacTextLength = 31;         // PAC file name, PAC password
// Byte of Save4 holding one bit per WEP key, bit 0 for key 1, which tells FillWepKeys to show that
// key's bytes as characters rather than hex; StoreWepKeys clears the four bits.
constexpr size_t kWepAsciiFlagsOffset = 104;
constexpr uint32_t kWepAsciiFlagBits = 0x0F;
// Bit 0 of the global autoProfile word enables the auto profile entry; bit i, for i from 1, lists
// profile number i, as ShowAutoProfileView reads it and SaveAutoProfileList writes it.
constexpr uint32_t kAutoProfileEnableBit = 0x1;
// Bit of settings_.notification() that asks for the reboot message after the active profile's
// radio mode changed.
constexpr uint32_t kRebootWarningBit = 0x2;
constexpr uint32_t kPowerSaveCam = 0;
constexpr uint32_t kAuthOpen = 0;
constexpr uint32_t kAuthShared = 1;
constexpr int kSharedAuthServiceLevel = 2;  // "Shared" is offered below this level
// Shown for a stored secret that was not typed in this session, so the list does not give away its
// length.
constexpr std::string_view kPlaceholder = "******";
constexpr std::array<int, 3> kAuthTypeTexts = {kTextAuthOpen, kTextAuthShared, kTextLeap};
constexpr std::array<int, 3> kPowerSaveTexts = {kTextPowerSaveCam, kTextPowerSaveMaximum,
                                                kTextPowerSaveFast};
// Indexed by radio mode code, not by drop-down position: RadioModeCodes yields the codes offered
// and Choices maps each through this table.
constexpr std::array<int, 13> kRadioModeTexts = {
    kTextBRatesOnly,    kTextBgRatesFull,   kTextGRatesOnly,  kTextBgSubset,    kTextARatesOnly,
    kTextAbgRatesFull,  kTextBgaRatesFull,  kTextAdHoc,       kTextGnRatesOnly, kTextAnRatesOnly,
    kTextAbgnRatesFull, kTextBganRatesFull, kTextBgnRatesFull};
// Entries of the "CA Cert" row, in order; WAPI offers only the first two.
constexpr int kCaNone = 0;
constexpr int kCaFileName = 1;
constexpr int kCaSelectCert = 2;
constexpr int kCaFullStore = 3;
constexpr std::array<int, 4> kCaChoiceTexts = {kTextNone, kTextFileName, kTextSelectCert,
                                               kTextUseFullMsStore};
constexpr size_t kWapiCaChoices = 2;
// Entries of the "User Cert" row.
constexpr int kUserCertNone = 0;
constexpr int kUserCertSelect = 1;
constexpr std::array<int, 2> kUserCertChoiceTexts = {kTextNone, kTextSelectCert};
// Each text table must have as many entries as the store's label table for the same codes, since a
// stored code is used directly as an index here.
static_assert(kAuthTypeTexts.size() == store::kAuthTypeLabels.size());
static_assert(kPowerSaveTexts.size() == store::kPowerSaveLabels.size());
static_assert(kRadioModeTexts.size() == store::kRadioModeLabels.size());

// A value of 0 stands for maximum power; any other value is shown as a milliwatt count, so 50
// gives the kTextMilliWatts text with the argument "50".
std::string TxPowerText(const app::TextSource& texts, uint32_t txPower) {
  return txPower == 0 ? texts.Load(kTextTxPowerMaximum)
                      : LoadWithArgument(texts, kTextMilliWatts, std::to_string(txPower));
}

std::string Widen(const char* field, size_t width) {
  return session::WidenField(field, width);
}

// The 8-bit text of a typed string, at most `length` characters.
std::string Narrow(std::string_view utf8, size_t length) {
  // After narrowing, the characters past `length` are zeroed before the resize, so the cut part of
  // a typed secret does not stay behind in the buffer.
  std::string text = session::NarrowText(utf8, nullptr);
  if (text.size() > length) {
    explicit_bzero(text.data() + length, text.size() - length);
    text.resize(length);
  }
  return text;
}

// Two lowercase digits per byte, high nibble first: the bytes 0x1A, 0x02 give "1a02".
std::string HexText(const uint8_t* bytes, size_t count) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

// The credential rows follow every other row in ProfileRow from kUserName on, in CredentialRow's
// order, so the two enums convert by this offset and any row before it is no credential row.
constexpr int kFirstCredentialRow = static_cast<int>(ProfileRow::kUserName);

std::optional<CredentialRow> AsCredentialRow(ProfileRow row) {
  if (static_cast<int>(row) < kFirstCredentialRow)
    return std::nullopt;
  return static_cast<CredentialRow>(static_cast<int>(row) - kFirstCredentialRow);
}

ProfileRow AsProfileRow(CredentialRow row) {
  return static_cast<ProfileRow>(static_cast<int>(row) + kFirstCredentialRow);
}

// The four rows whose value comes from the security selections; Label, Choices, ChosenPosition and
// Value hand them to the security functions.
std::optional<SecurityRow> AsSecurityRow(ProfileRow row) {
  if (row == ProfileRow::kWpa)
    return SecurityRow::kWpa;
  if (row == ProfileRow::kEncryption)
    return SecurityRow::kEncryption;
  if (row == ProfileRow::kAuthentication)
    return SecurityRow::kAuthentication;
  if (row == ProfileRow::kFastReauth)
    return SecurityRow::kFastReauth;
  return std::nullopt;
}

// The WEP key row 0..3, or -1.
int WepKeySlot(ProfileRow row) {
  // kWepKey3 gives 2, the index into wepKeys_ and the key number minus one.
  if (row >= ProfileRow::kWepKey1 && row <= ProfileRow::kWepKey4)
    return static_cast<int>(row) - static_cast<int>(ProfileRow::kWepKey1);
  return -1;
}

// The key rows appear exactly when the credential rows include the transmit key row;
// ChangeSecurity and ResetForAdHoc compare this before and after a change so keys are read from
// the record only when the rows newly appear.
bool HasWepKeyRows(const SecuritySelections& selections) {
  std::vector<CredentialRow> rows = CredentialRows(selections);
  return std::find(rows.begin(), rows.end(), CredentialRow::kTxKey) != rows.end();
}

using CredentialGetter = int (*)(const ProfileRecord*, store::EapCredentials*);

// Methods without stored EAP credentials have no getter, and FillCredentials then leaves every
// credential row empty.
CredentialGetter GetterFor(Authentication authentication) {
  switch (authentication) {
    case Authentication::kLeap:
      return store::GetLeapCredentials;
    case Authentication::kEapFast:
      return store::GetEapFastCredentials;
    case Authentication::kPeapMschap:
      return store::GetPeapMschapCredentials;
    case Authentication::kPeapGtc:
      return store::GetPeapGtcCredentials;
    case Authentication::kEapTls:
      return store::GetEapTlsCredentials;
    case Authentication::kEapTtls:
      return store::GetEapTtlsCredentials;
    case Authentication::kPeapTls:
      return store::GetPeapTlsCredentials;
    case Authentication::kWapiCert:
      return store::GetWapiCertCredentials;
    case Authentication::kNone:
    case Authentication::kPsk:
    case Authentication::kWapiPsk:
      return nullptr;
  }
  return nullptr;
}

// The methods that show the certificate rows; for them an empty CA reference reads "None" and a
// missing user certificate is cleared at Commit.
bool UsesCertificates(Authentication authentication) {
  return authentication == Authentication::kEapTls || authentication == Authentication::kPeapTls ||
         authentication == Authentication::kWapiCert;
}

// Maps a stored reference kind to its position in kCaChoiceTexts; any other kind, including an
// empty reference, gives kCaNone.
int CaChoicePosition(int kind) {
  switch (kind) {
    case store::kCertFile:
      return kCaFileName;
    case store::kCertSystemStore:
      return kCaFullStore;
    case store::kCertThumbprint:
      return kCaSelectCert;
    default:
      return kCaNone;
  }
}

// The place of a field in kProfileFields, which numbers the bits of EditedFields.
size_t FieldBit(std::string_view name) {
  // A pointer difference from the table start, so `name` must be one of kProfileFields: the search
  // result is used unchecked.
  return static_cast<size_t>(store::FindProfileField(name) - store::kProfileFields.data());
}

// The rows whose value is a record field of its own.
constexpr std::pair<ProfileRow, std::string_view> kRowFields[] = {
    {ProfileRow::kProfileName, "ConfigName"}, {ProfileRow::kSsid, "SSID"},
    {ProfileRow::kClientName, "ClientName"},  {ProfileRow::kTxPower, "TxPower"},
    {ProfileRow::kPowerSave, "PowerSave"},    {ProfileRow::kRadioMode, "RadioMode"},
    {ProfileRow::kAuthType, "AuthType"}};
// The security and credential rows all end up in the codes and the secret blocks, which Commit
// rebuilds together.
constexpr std::string_view kSecurityFields[] = {"WEPType", "EAPType", "Save1",
                                                "Save2",   "Save3",   "Save4"};

// The record fields a row's value is stored in, as bits of EditedFields.
std::vector<size_t> FieldsOf(ProfileRow row) {
  // A general row maps to its one field; every other row maps to all six security fields, so
  // changing any security, credential, certificate or key row rewrites all six at Commit and State
  // shows them pending together.
  for (const auto& [general, name] : kRowFields) {
    if (general == row)
      return {FieldBit(name)};
  }
  std::vector<size_t> bits;
  for (std::string_view name : kSecurityFields)
    bits.push_back(FieldBit(name));
  return bits;
}

// Copies the edited fields among `fields` (a record's field table) from one record to another.
template <typename Record>
void CopyEditedFields(const Record& from, const EditedFields& edited,
                      std::span<const store::RecordField> fields, Record& to) {
  for (const store::RecordField& field : fields) {
    if (edited.test(FieldBit(field.name))) {
      std::memcpy(reinterpret_cast<uint8_t*>(&to) + field.offset,
                  reinterpret_cast<const uint8_t*>(&from) + field.offset, field.width);
    }
  }
}

// Only the two passwords are zeroed; the user and PAC file names are left as they are.
void WipeCredentials(store::EapCredentials& credentials) {
  explicit_bzero(credentials.password.data(), credentials.password.size());
  explicit_bzero(credentials.pacPassword.data(), credentials.pacPassword.size());
}

}  // namespace

// The old text is wiped before it is replaced. `byUser` records whether the user typed the value,
// which decides how Shown masks it.
void ProfileEditorModel::PendingSecret::Set(std::string value, bool byUser) {
  Wipe();
  text = std::move(value);
  typed = byUser;
}

void ProfileEditorModel::PendingSecret::Wipe() {
  explicit_bzero(text.data(), text.size());
  text.clear();
  typed = false;
}

// A typed secret shows one star per character, so "abc" gives "***"; a stored one shows the fixed
// placeholder, and an empty one nothing.
std::string ProfileEditorModel::PendingSecret::Shown() const {
  if (typed)
    return std::string(text.size(), '*');
  return std::string(text.empty() ? "" : kPlaceholder);
}

// context_ carries what the security selection functions depend on besides the choices: WAPI mode
// and chip set here, CCX features and OPMK from Activate.
ProfileEditorModel::ProfileEditorModel(EditorServices& services, const app::TextSource& texts,
                                       app::Prompt& prompt, EditorSettings settings)
    : services_(services), texts_(texts), prompt_(prompt), settings_(std::move(settings)) {
  context_.wapiMode = settings_.wapiMode;
  context_.radioChipSet = services_.radioChipSet;
}

// The pending secrets and the working record may hold keys and passwords, so both are zeroed
// before the object goes.
ProfileEditorModel::~ProfileEditorModel() {
  WipePending();
  explicit_bzero(&working_, sizeof working_);
}

void ProfileEditorModel::WipePending() {
  password_.Wipe();
  pacPassword_.Wipe();
  passphrase_.Wipe();
  for (PendingSecret& key : wepKeys_)
    key.Wipe();
}

// ---- Drop-down and views ----

void ProfileEditorModel::Activate() {
  // Rereads each time the page is shown the global values the page depends on: the auto profile
  // word and the two values the security choices need.
  store::GlobalConfig global;
  services_.globals.ReadGlobalConfigLive(&global);
  // The administrator password is not used here and is zeroed right after the read.
  explicit_bzero(global.adminPWD, sizeof global.adminPWD);
  autoProfile_ = global.autoProfile;
  context_.ccxFeatures = global.CCXfeatures;
  context_.opmk = global.OPMK;
  int shown = selected_;
  FillDropDown();
  int current = selected_;
  // selected_ points back at the position shown before when it still exists, so that with pending
  // changes SelectEntry commits to that entry, and Cancel leaves it selected; otherwise the
  // default FillDropDown chose is loaded.
  selected_ = shown < static_cast<int>(entries_.size()) ? shown : current;
  SelectEntry(current);
}

// Entries go third-party first when it is active, then profiles 1..count, then the auto profile
// entry when enabled. The default selection is the auto profile when enabled, otherwise the
// third-party entry, otherwise the active profile: with profile 3 active and no third-party entry,
// position 2.
void ProfileEditorModel::FillDropDown() {
  entries_.clear();
  store::ConfigIndex active = store::kThirdPartyIndex;
  services_.store.GetActiveConfig(&active, nullptr);
  if (active == store::kThirdPartyIndex) {
    entries_.push_back(
        {DropDownEntry::Kind::kThirdParty, store::kThirdPartyIndex, store::kThirdPartyConfigName});
  }
  uint32_t count = services_.cache.profileCount();
  for (uint32_t i = 1; i <= count; ++i) {
    auto index = static_cast<store::ConfigIndex>(i);
    ProfileRecord profile = services_.cache.GetProfile(index);
    entries_.push_back({DropDownEntry::Kind::kProfile, index,
                        Widen(profile.ConfigName, sizeof profile.ConfigName)});
    // Each profile copy is zeroed once its name is taken, since the record holds secrets.
    explicit_bzero(&profile, sizeof profile);
  }
  if ((autoProfile_ & kAutoProfileEnableBit) != 0) {
    entries_.push_back(
        {DropDownEntry::Kind::kAutoProfile, store::kGlobalIndex, texts_.Load(kTextAutoProfile)});
    selected_ = static_cast<int>(entries_.size()) - 1;
  } else if (active == store::kThirdPartyIndex) {
    selected_ = 0;
  } else {
    // The cap keeps the position inside the list when the active number is beyond the cached
    // profiles.
    selected_ = std::min(active - 1, static_cast<int>(entries_.size()) - 1);
  }
}

void ProfileEditorModel::SelectEntry(int position) {
  // Out-of-range positions are ignored. With pending changes the user is asked first: Yes commits
  // them to the current entry, No drops them, Cancel keeps the current entry and does not switch.
  if (position < 0 || position >= static_cast<int>(entries_.size()))
    return;
  if (dirty_) {
    switch (prompt_.AskYesNoCancel(texts_.Load(kTextCommitQuestion))) {
      case Answer::kCancel:
        return;
      case Answer::kYes:
        Commit();
        break;
      case Answer::kNo:
        dirty_ = false;
        break;
    }
  }
  selected_ = position;
  LoadSelectedEntry();
}

void ProfileEditorModel::LoadSelectedEntry() {
  // Every load starts without edits and with Commit disabled until something changes, except the
  // auto profile view which enables it at once.
  const DropDownEntry& entry = entries_[static_cast<size_t>(selected_)];
  commitEnabled_ = false;
  ForgetEdits();
  switch (entry.kind) {
    case DropDownEntry::Kind::kAutoProfile:
      ShowAutoProfileView();
      return;
    case DropDownEntry::Kind::kThirdParty:
      view_ = EditorView::kThirdParty;
      thirdParty_ = services_.cache.GetThirdPartyConfig();
      // The third-party view has no secret rows, so the pending secrets of a previous profile are
      // wiped.
      WipePending();
      return;
    case DropDownEntry::Kind::kProfile:
      view_ = EditorView::kProfile;
      explicit_bzero(&working_, sizeof working_);
      working_ = services_.cache.GetProfile(entry.index);
      // oldName_ is the name the profile was loaded under; Commit and Delete find the stored
      // profile by it, because its number may move. strnlen keeps a name that fills the whole
      // field from being read past it.
      oldName_.assign(working_.ConfigName, strnlen(working_.ConfigName, store::kNameWidth));
      LoadWorkingProfile();
      return;
  }
}

// The selections are derived from the stored codes first, because they decide which credentials,
// passphrase and key rows are unpacked.
void ProfileEditorModel::LoadWorkingProfile() {
  WipePending();
  selections_ = SelectionsForProfile(working_.WEPType, working_.EAPType, context_);
  FillCredentials();
  if (selections_.pskMode)
    SetupPassphrase();
  if (HasWepKeyRows(selections_))
    FillWepKeys();
}

void ProfileEditorModel::ShowAutoProfileView() {
  // Lists only profiles with a non-empty SSID. A row is checked when its bit is set in
  // autoProfile_ or it is the active profile by name: with autoProfile_ 0b1011 the list is enabled
  // and profiles 1 and 3 are checked.
  view_ = EditorView::kAutoProfile;
  autoRows_.clear();
  char activeName[store::kNameWidth] = {};
  services_.store.GetActiveConfig(nullptr, activeName);
  uint32_t count = services_.cache.profileCount();
  for (uint32_t i = 1; i <= count; ++i) {
    auto index = static_cast<store::ConfigIndex>(i);
    ProfileRecord profile = services_.cache.GetProfile(index);
    if (profile.SSID[0] != '\0') {
      bool listed = (autoProfile_ >> i & 1u) != 0;
      bool active = strncmp(profile.ConfigName, activeName, store::kNameWidth) == 0;
      autoRows_.push_back(
          {index, Widen(profile.ConfigName, sizeof profile.ConfigName), listed || active});
    }
    explicit_bzero(&profile, sizeof profile);
  }
  // Commit is enabled at once in administrator mode, since Commit saves this list even without
  // changes.
  commitEnabled_ = settings_.adminMode;
}

void ProfileEditorModel::SetAutoProfileChecked(int row, bool checked) {
  // Outside administrator mode and for rows outside the list nothing changes.
  if (!settings_.adminMode || row < 0 || row >= static_cast<int>(autoRows_.size()))
    return;
  autoRows_[static_cast<size_t>(row)].checked = checked;
  MarkDirty();
}

// ---- Credentials ----

void ProfileEditorModel::FillCredentials() {
  // Everything is cleared first, so a method without a getter, or whose getter fails, starts with
  // empty rows rather than the previous method's values.
  password_.Wipe();
  pacPassword_.Wipe();
  userName_.clear();
  pacFile_.clear();
  ca_ = {};
  userCertificate_.reset();
  caName_.clear();
  userCertificateName_.clear();
  CredentialGetter get = GetterFor(selections_.authentication);
  store::EapCredentials stored;
  // The getters refuse a profile stored with another method: its rows start empty.
  if (get == nullptr || get(&working_, &stored) != store::kResultDone)
    return;
  userName_ = session::WidenLatin1(stored.user);
  password_.Set(stored.password, false);
  pacFile_ = session::WidenLatin1(stored.pacFile);
  pacPassword_.Set(stored.pacPassword, false);
  ca_ = stored.ca;
  if (stored.hasUserCertificate)
    userCertificate_ = stored.userCertificate;
  // The copies are taken, so the secrets in the local credentials are zeroed.
  WipeCredentials(stored);
}

void ProfileEditorModel::SetupPassphrase() {
  // Marked as not typed, so the row shows the placeholder instead of the stored passphrase's
  // length.
  passphrase_.Set(store::GetPassphrase(working_), false);
}

void ProfileEditorModel::FillWepKeys() {
  store::WepKeys keys;
  // When the keys cannot be read or no transmit key is set, every key slot stays empty and the
  // transmit index is 0.
  bool none = store::GetWepKeys(&working_, &keys) != store::kResultDone || keys.transmitKey == 0;
  // transmitKey is numbered from 1: a stored 3 gives index 2.
  txKeyIndex_ = none ? 0 : keys.transmitKey - 1;
  // Until the user picks a transmit key in this session, Value shows that row empty.
  txKeyChosen_ = false;
  const uint8_t asciiFlags = working_.Save4[kWepAsciiFlagsOffset];
  for (size_t k = 0; k < store::kWepKeyCount; ++k) {
    wepKeys_[k].Wipe();
    const store::WepKey& key = keys.keys[k];
    if (none || key.kind == store::kWepKeyEmpty)
      continue;
    // A 40-bit key has 5 bytes and the other kind 13; a key without its ASCII flag is shown as
    // hex, so 5 bytes give 10 digits.
    size_t length = key.kind == store::kWepKey40 ? 5 : 13;
    bool ascii = (asciiFlags >> k & 1u) != 0;
    wepKeys_[k].Set(ascii ? std::string(reinterpret_cast<const char*>(key.bytes.data()), length)
                          : HexText(key.bytes.data(), length),
                    false);
  }
  explicit_bzero(&keys, sizeof keys);
}

// The chooser a drop-down position opens; the None and full store positions need none and are
// handled by ChooseCertificateEntry.
std::optional<ChooserMode> ProfileEditorModel::ChooserFor(ProfileRow row, int position) const {
  if (!Changeable(row))
    return std::nullopt;
  if (row == ProfileRow::kCaCert && position == kCaFileName)
    return ChooserMode::kFile;
  if (row == ProfileRow::kCaCert && position == kCaSelectCert)
    return ChooserMode::kAuthority;
  if (row == ProfileRow::kUserCert && position == kUserCertSelect)
    return ChooserMode::kUser;
  return std::nullopt;
}

// The current choice, for the chooser to preselect: the user certificate's thumbprint, or the CA
// file name or thumbprint; a system store or empty reference gives an empty result.
ChooserResult ProfileEditorModel::CertificateChoice(ProfileRow row) const {
  ChooserResult choice;
  if (row == ProfileRow::kUserCert) {
    choice.thumbprint = userCertificate_;
  } else if (ca_.kind == store::kCertFile) {
    choice.text = session::WidenLatin1(ca_.fileName);
  } else if (ca_.kind == store::kCertThumbprint) {
    choice.thumbprint = ca_.thumbprint;
  }
  return choice;
}

void ProfileEditorModel::ChooseCertificateEntry(ProfileRow row, int position) {
  // The positions taken without a chooser; the others wait for ChooseCertificate.
  if (row == ProfileRow::kCaCert && position == kCaNone)
    SetCaCertificate({});
  else if (row == ProfileRow::kCaCert && position == kCaFullStore)
    SetCaCertificate({store::kCertSystemStore, {}, {}});
  else if (row == ProfileRow::kUserCert && position == kUserCertNone)
    SetUserCertificate(std::nullopt);
}

void ProfileEditorModel::ChooseCertificate(ProfileRow row, ChooserMode mode,
                                           const ChooserResult& result) {
  if (!Changeable(row))
    return;
  if (row == ProfileRow::kUserCert) {
    SetUserCertificate(result.thumbprint);
    userCertificateName_ = result.text;
    return;
  }
  // In authority mode a result without a thumbprint stores this default reference.
  store::CertificateReference reference;
  if (mode != ChooserMode::kFile) {
    if (result.thumbprint) {
      reference.kind = store::kCertThumbprint;
      reference.thumbprint = *result.thumbprint;
    }
    SetCaCertificate(reference);
    // Set after SetCaCertificate, which clears the name, so the chooser's display name survives.
    caName_ = result.text;
    return;
  }
  // A file reference names a file of the certificate folder, never a path out of it.
  std::string name = session::NarrowText(result.text, nullptr);
  // A name the parser rejects changes nothing and shows an error.
  if (!store::ParseCertificateReference(name, &reference)) {
    prompt_.Show(texts_.Load(kTextCertificateNameInvalid), MessageIcon::kError);
    return;
  }
  SetCaCertificate(reference);
}

void ProfileEditorModel::SetCaCertificate(const store::CertificateReference& reference) {
  // Outside administrator mode the reference stays. The display name is cleared because it
  // belonged to the former reference.
  if (!settings_.adminMode)
    return;
  ca_ = reference;
  caName_.clear();
  MarkEdited(ProfileRow::kCaCert);
}

void ProfileEditorModel::SetUserCertificate(
    const std::optional<std::array<uint8_t, store::kThumbprintSize>>& hash) {
  if (!settings_.adminMode)
    return;
  userCertificate_ = hash;
  userCertificateName_.clear();
  MarkEdited(ProfileRow::kUserCert);
}

// ---- Rows ----

std::vector<ProfileRow> ProfileEditorModel::Rows() const {
  // The auto profile view shows its own list instead of rows. The third-party view shows four
  // general rows; a profile shows every row up to kFastReauth and then the credential rows the
  // current selections need.
  switch (view_) {
    case EditorView::kAutoProfile:
      return {};
    case EditorView::kThirdParty:
      return {ProfileRow::kClientName, ProfileRow::kTxPower, ProfileRow::kPowerSave,
              ProfileRow::kRadioMode};
    case EditorView::kProfile:
      break;
  }
  std::vector<ProfileRow> rows;
  for (int row = 0; row <= static_cast<int>(ProfileRow::kFastReauth); ++row)
    rows.push_back(static_cast<ProfileRow>(row));
  for (CredentialRow row : CredentialRows(selections_))
    rows.push_back(AsProfileRow(row));
  return rows;
}

std::string ProfileEditorModel::Label(ProfileRow row) const {
  if (std::optional<SecurityRow> security = AsSecurityRow(row))
    return texts_.Load(SecurityRowLabel(*security, context_));
  if (std::optional<CredentialRow> credential = AsCredentialRow(row))
    return texts_.Load(CredentialRowLabel(*credential));
  // Security and credential rows are handled above, so this table serves only the remaining rows,
  // which must be the first seven of ProfileRow in this order.
  constexpr int kLabels[] = {kTextProfileName, kTextSsid,      kTextClientName, kTextTxPower,
                             kTextPowerSave,   kTextRadioMode, kTextAuthType};
  return texts_.Load(kLabels[static_cast<size_t>(row)]);
}

bool ProfileEditorModel::AdHoc() const {
  return view_ == EditorView::kProfile && working_.RadioMode == store::kRadioModeAdHoc;
}

std::vector<uint32_t> ProfileEditorModel::RadioModeCodes() const {
  // The codes index kRadioModeTexts. Because the drop-down shows only supported codes, a position
  // is not a code: with 5 GHz and without 802.11n a profile offers 0, 1, 2, 4, 5, 6 and ad hoc, so
  // position 3 is code 4.
  bool a = services_.cache.Supports5GHz();
  bool n = services_.cache.Supports80211n();
  std::vector<uint32_t> codes = {0, 1, 2};
  if (a)
    codes.insert(codes.end(), {4, 5, 6});
  // The third-party record cannot be ad hoc, so that view does not offer it.
  if (view_ == EditorView::kProfile)
    codes.push_back(store::kRadioModeAdHoc);
  if (n && a)
    codes.insert(codes.end(), {8, 9, 10, 11, 12});
  else if (n)
    codes.insert(codes.end(), {8, 12});
  return codes;
}

std::vector<std::string> ProfileEditorModel::Choices(ProfileRow row) const {
  std::vector<std::string> choices;
  if (std::optional<SecurityRow> security = AsSecurityRow(row)) {
    // The security functions decide which entries are offered under the current selections.
    for (const SecurityChoice& choice : OfferedChoices(*security, selections_, context_))
      choices.push_back(texts_.Load(choice.text));
    return choices;
  }
  switch (row) {
    case ProfileRow::kTxPower:
      for (uint32_t txPower : store::kTxPowerChoices)
        choices.push_back(TxPowerText(texts_, txPower));
      break;
    case ProfileRow::kPowerSave:
      for (int text : kPowerSaveTexts)
        choices.push_back(texts_.Load(text));
      break;
    case ProfileRow::kRadioMode:
      for (uint32_t code : RadioModeCodes())
        choices.push_back(texts_.Load(kRadioModeTexts[code]));
      break;
    case ProfileRow::kAuthType:
      // The position equals the AuthType value, Open 0 and Shared 1, which ChooseEntry stores as
      // it is.
      choices.push_back(texts_.Load(kAuthTypeTexts[kAuthOpen]));
      if (services_.driver.GetServiceLevel() < kSharedAuthServiceLevel)
        choices.push_back(texts_.Load(kAuthTypeTexts[kAuthShared]));
      break;
    case ProfileRow::kTxKey:
      for (int key = 1; key <= static_cast<int>(store::kWepKeyCount); ++key)
        choices.push_back(std::to_string(key));
      break;
    case ProfileRow::kCaCert:
      // WAPI offers only None and File name.
      for (size_t i = 0; i < (settings_.wapiMode ? kWapiCaChoices : kCaChoiceTexts.size()); ++i)
        choices.push_back(texts_.Load(kCaChoiceTexts[i]));
      break;
    case ProfileRow::kUserCert:
      for (int text : kUserCertChoiceTexts)
        choices.push_back(texts_.Load(text));
      break;
    case ProfileRow::kProfileName:
    case ProfileRow::kSsid:
    case ProfileRow::kClientName:
    case ProfileRow::kWpa:
    case ProfileRow::kEncryption:
    case ProfileRow::kAuthentication:
    case ProfileRow::kFastReauth:
    case ProfileRow::kUserName:
    case ProfileRow::kPassword:
    case ProfileRow::kPacFile:
    case ProfileRow::kPacPassword:
    case ProfileRow::kPassphrase:
    case ProfileRow::kWepKey1:
    case ProfileRow::kWepKey2:
    case ProfileRow::kWepKey3:
    case ProfileRow::kWepKey4:
      break;
  }
  return choices;
}

int ProfileEditorModel::ChosenPosition(ProfileRow row) const {
  const bool thirdParty = view_ == EditorView::kThirdParty;
  // For TxPower and RadioMode the stored value is looked up in the offered list, and -1 means no
  // entry matches.
  auto position = [](const auto& values, uint32_t value) {
    auto found = std::find(std::begin(values), std::end(values), value);
    return found == std::end(values) ? -1 : static_cast<int>(found - std::begin(values));
  };
  if (std::optional<SecurityRow> security = AsSecurityRow(row))
    return PreselectedPosition(*security, selections_, context_);
  if (row == ProfileRow::kTxPower)
    return position(store::kTxPowerChoices, thirdParty ? thirdParty_.TxPower : working_.TxPower);
  if (row == ProfileRow::kRadioMode)
    return position(RadioModeCodes(), thirdParty ? thirdParty_.RadioMode : working_.RadioMode);
  uint32_t value = 0;
  if (row == ProfileRow::kPowerSave)
    value = thirdParty ? thirdParty_.PowerSave : working_.PowerSave;
  else if (row == ProfileRow::kAuthType)
    value = working_.AuthType;
  else if (row == ProfileRow::kTxKey)
    value = static_cast<uint32_t>(txKeyIndex_);
  else if (row == ProfileRow::kCaCert)
    value = static_cast<uint32_t>(CaChoicePosition(ca_.kind));
  else if (row == ProfileRow::kUserCert)
    value = static_cast<uint32_t>(userCertificate_ ? kUserCertSelect : kUserCertNone);
  else
    return -1;
  // For the other rows the value is itself the position and counts only when it is offered: a
  // stored LEAP (2) with two authentication entries gives -1, and Value still shows its text.
  return value < Choices(row).size() ? static_cast<int>(value) : -1;
}

std::string ProfileEditorModel::Value(ProfileRow row) const {
  const bool thirdParty = view_ == EditorView::kThirdParty;
  if (std::optional<SecurityRow> security = AsSecurityRow(row))
    return texts_.Load(SecurityRowText(*security, selections_, context_));
  int slot = WepKeySlot(row);
  // Key rows show masked text, never the key.
  if (slot >= 0)
    return wepKeys_[static_cast<size_t>(slot)].Shown();
  switch (row) {
    case ProfileRow::kProfileName:
      return Widen(working_.ConfigName, sizeof working_.ConfigName);
    case ProfileRow::kSsid:
      return Widen(working_.SSID, sizeof working_.SSID);
    case ProfileRow::kClientName:
      return thirdParty ? Widen(thirdParty_.ClientName, sizeof thirdParty_.ClientName)
                        : Widen(working_.ClientName, sizeof working_.ClientName);
    case ProfileRow::kTxPower: {
      int p = ChosenPosition(row);
      // A stored power not among the choices shows empty.
      return p < 0 ? "" : TxPowerText(texts_, store::kTxPowerChoices[p]);
    }
    case ProfileRow::kPowerSave:
    case ProfileRow::kRadioMode: {
      int p = ChosenPosition(row);
      return p < 0 ? "" : Choices(row)[static_cast<size_t>(p)];
    }
    case ProfileRow::kAuthType:
      // A stored LEAP authentication is shown although it is not offered.
      return working_.AuthType < kAuthTypeTexts.size()
                 ? texts_.Load(kAuthTypeTexts[working_.AuthType])
                 : "";
    case ProfileRow::kUserName:
      return userName_;
    case ProfileRow::kPassword:
      return password_.Shown();
    case ProfileRow::kPacFile:
      return pacFile_;
    case ProfileRow::kPacPassword:
      return pacPassword_.Shown();
    case ProfileRow::kPassphrase:
      return passphrase_.Shown();
    case ProfileRow::kCaCert:
      switch (ca_.kind) {
        case store::kCertFile:
          return session::WidenLatin1(ca_.fileName);
        case store::kCertSystemStore:
          return texts_.Load(kTextUseFullMsStore);
        case store::kCertThumbprint:
          return caName_.empty() ? texts_.Load(kTextInstalledCert) : caName_;
        default:
          // An empty reference reads "None" only for methods that use certificates; other methods
          // show nothing.
          return UsesCertificates(selections_.authentication) ? texts_.Load(kTextNone) : "";
      }
    case ProfileRow::kUserCert:
      if (!userCertificate_)
        return texts_.Load(kTextNone);
      return userCertificateName_.empty() ? texts_.Load(kTextInstalledCert) : userCertificateName_;
    case ProfileRow::kTxKey:
      // Shown 1-based: index 0 reads "1".
      return txKeyChosen_ ? std::to_string(txKeyIndex_ + 1) : "";
    case ProfileRow::kWpa:
    case ProfileRow::kEncryption:
    case ProfileRow::kAuthentication:
    case ProfileRow::kFastReauth:
    case ProfileRow::kWepKey1:
    case ProfileRow::kWepKey2:
    case ProfileRow::kWepKey3:
    case ProfileRow::kWepKey4:
      break;
  }
  return "";
}

bool ProfileEditorModel::Changeable(ProfileRow row) const {
  // Only an administrator changes anything, and the auto profile view has no editable rows. WAPI
  // fixes WPA and encryption; an ad hoc profile fixes the rows ResetForAdHoc forced.
  if (!settings_.adminMode || view_ == EditorView::kAutoProfile)
    return false;
  if (settings_.wapiMode && (row == ProfileRow::kWpa || row == ProfileRow::kEncryption))
    return false;
  if (AdHoc()) {
    return row != ProfileRow::kTxPower && row != ProfileRow::kPowerSave &&
           row != ProfileRow::kAuthType && row != ProfileRow::kWpa &&
           row != ProfileRow::kAuthentication;
  }
  return true;
}

ValueEditor ProfileEditorModel::SelectRow(ProfileRow row) const {
  ValueEditor editor;
  editor.enabled = Changeable(row);
  std::vector<std::string> choices = Choices(row);
  // Security and certificate rows use a drop-down even when nothing is offered; every other row
  // without choices gets a text box.
  const bool combo = !choices.empty() || AsSecurityRow(row) || row == ProfileRow::kCaCert ||
                     row == ProfileRow::kUserCert;
  if (combo) {
    editor.entries = std::move(choices);
    editor.selected = ChosenPosition(row);
    return editor;
  }
  editor.kind = ValueEditor::Kind::kEdit;
  editor.maxLength = kEditBoxLength;
  const bool secret = row == ProfileRow::kPassword || row == ProfileRow::kPacPassword ||
                      row == ProfileRow::kPassphrase || WepKeySlot(row) >= 0;
  if (secret) {
    // Secrets never go back to the view: the box starts empty and typing replaces them.
    editor.masked = true;
    if (row == ProfileRow::kPassphrase)
      editor.maxLength = kPassphraseBoxLength;
    if (row == ProfileRow::kPassword && selections_.authentication == Authentication::kEapFast)
      editor.maxLength = kEapFastPasswordMaxLength;
    return editor;
  }
  // Other text boxes start with the value shown in the list.
  editor.text = Value(row);
  return editor;
}

// ---- Changes ----

void ProfileEditorModel::MarkDirty() {
  // Commit is enabled only in administrator mode; SetAdminMode updates it when the mode changes.
  dirty_ = true;
  commitEnabled_ = settings_.adminMode;
}

// Marks every record field the row's value goes to, so Commit copies them and State shows the row
// pending.
void ProfileEditorModel::MarkEdited(ProfileRow row) {
  for (size_t field : FieldsOf(row))
    edited_.set(field);
  MarkDirty();
}

void ProfileEditorModel::ForgetEdits() {
  edited_.reset();
  refusedRow_.reset();
}

// A refused row shows first; otherwise the row is pending when any of its fields is marked.
// Security and credential rows share their fields, so editing one shows all of them pending.
RowState ProfileEditorModel::State(ProfileRow row) const {
  if (refusedRow_ == row)
    return RowState::kRefused;
  for (size_t field : FieldsOf(row)) {
    if (edited_.test(field))
      return RowState::kPending;
  }
  return RowState::kStored;
}

bool ProfileEditorModel::TakeText(ProfileRow row, std::string_view utf8, char* field,
                                  size_t width) {
  // The text is narrowed into a zeroed buffer of the widest field, so `width` must not exceed
  // kNameWidth, and the field gets width bytes with a zero tail.
  std::array<char, store::kNameWidth> fitted{};
  if (session::NarrowToField(utf8, fitted.data(), width).cut) {
    // The field keeps what Commit would store; the row says that the text was not taken.
    refusedRow_ = row;
    MarkDirty();
    return false;
  }
  std::memcpy(field, fitted.data(), width);
  if (refusedRow_ == row)
    refusedRow_.reset();
  return true;
}

void ProfileEditorModel::ChangeSecurity(SecurityRow row, int position) {
  // Credentials are reread from working_ only when the method changes; since the getters refuse a
  // record stored with another method, a new method starts empty. Keys are filled only when their
  // rows newly appear, so typed keys survive other changes.
  bool hadKeyRows = HasWepKeyRows(selections_);
  ChooseOffered(row, position, selections_, context_);
  if (row == SecurityRow::kAuthentication) {
    FillCredentials();
    if (selections_.pskMode)
      SetupPassphrase();
  }
  if (HasWepKeyRows(selections_) && !hadKeyRows)
    FillWepKeys();
}

void ProfileEditorModel::ResetForAdHoc() {
  // Sets the rows Changeable locks in ad hoc mode to their defaults, power 0 meaning maximum, and
  // marks them edited so Commit writes the defaults.
  working_.TxPower = 0;
  working_.PowerSave = kPowerSaveCam;
  working_.AuthType = kAuthOpen;
  for (ProfileRow row : {ProfileRow::kTxPower, ProfileRow::kPowerSave, ProfileRow::kAuthType,
                         ProfileRow::kAuthentication})
    MarkEdited(row);
  bool hadKeyRows = HasWepKeyRows(selections_);
  SetWpa(selections_, Wpa::kNone, context_);
  SetAuthentication(selections_, Authentication::kNone, context_);
  // Encryption is cleared only outside WEP mode, so a WEP ad hoc profile keeps its encryption.
  if (!selections_.wepMode)
    SetEncryption(selections_, Encryption::kNone, context_);
  FillCredentials();
  if (HasWepKeyRows(selections_) && !hadKeyRows)
    FillWepKeys();
}

void ProfileEditorModel::ChooseEntry(ProfileRow row, int position) {
  // Positions outside the offered entries are ignored.
  if (!Changeable(row) || position < 0 || position >= static_cast<int>(Choices(row).size())) {
    return;
  }
  const auto p = static_cast<size_t>(position);
  const bool thirdParty = view_ == EditorView::kThirdParty;
  if (std::optional<SecurityRow> security = AsSecurityRow(row)) {
    ChangeSecurity(*security, position);
  } else if (row == ProfileRow::kTxPower) {
    (thirdParty ? thirdParty_.TxPower : working_.TxPower) = store::kTxPowerChoices[p];
  } else if (row == ProfileRow::kPowerSave) {
    (thirdParty ? thirdParty_.PowerSave : working_.PowerSave) = static_cast<uint32_t>(p);
  } else if (row == ProfileRow::kRadioMode) {
    uint32_t code = RadioModeCodes()[p];
    (thirdParty ? thirdParty_.RadioMode : working_.RadioMode) = code;
    // Choosing ad hoc also resets the rows ad hoc locks; the third-party view never offers it.
    if (code == store::kRadioModeAdHoc)
      ResetForAdHoc();
  } else if (row == ProfileRow::kAuthType) {
    working_.AuthType = static_cast<uint32_t>(p);
  } else if (row == ProfileRow::kTxKey) {
    txKeyIndex_ = position;
    txKeyChosen_ = true;
  } else if (row == ProfileRow::kCaCert || row == ProfileRow::kUserCert) {
    // The certificate setters mark the row themselves, and only an administrator reaches them, so
    // the common MarkEdited is skipped.
    ChooseCertificateEntry(row, position);
    return;
  }
  MarkEdited(row);
}

void ProfileEditorModel::EditText(ProfileRow row, std::string_view utf8) {
  if (!Changeable(row))
    return;
  const bool thirdParty = view_ == EditorView::kThirdParty;
  int slot = WepKeySlot(row);
  if (slot >= 0) {
    // The key is kept as typed; its length and digits are checked only when Commit parses it.
    wepKeys_[static_cast<size_t>(slot)].Set(session::NarrowText(utf8, nullptr), true);
    MarkEdited(row);
    return;
  }
  switch (row) {
    case ProfileRow::kProfileName:
      // A refused name leaves the field as it was and is not marked edited; TakeText has already
      // flagged the row.
      if (!TakeText(row, utf8, working_.ConfigName, store::kNameWidth))
        return;
      break;
    case ProfileRow::kSsid:
      if (!TakeText(row, utf8, working_.SSID, store::kNameWidth))
        return;
      break;
    case ProfileRow::kClientName:
      if (!TakeText(row, utf8, thirdParty ? thirdParty_.ClientName : working_.ClientName,
                    store::kClientNameWidth))
        return;
      break;
    case ProfileRow::kUserName:
      // User name and PAC file stay as typed UTF-8 and are narrowed and cut only when Commit
      // stores them.
      userName_ = std::string(utf8);
      break;
    case ProfileRow::kPacFile:
      pacFile_ = std::string(utf8);
      break;
    case ProfileRow::kPassword:
      password_.Set(session::NarrowText(utf8, nullptr), true);
      break;
    case ProfileRow::kPacPassword:
      pacPassword_.Set(session::NarrowText(utf8, nullptr), true);
      break;
    case ProfileRow::kPassphrase:
      passphrase_.Set(session::NarrowText(utf8, nullptr), true);
      break;
    case ProfileRow::kTxPower:
    case ProfileRow::kPowerSave:
    case ProfileRow::kRadioMode:
    case ProfileRow::kAuthType:
    case ProfileRow::kWpa:
    case ProfileRow::kEncryption:
    case ProfileRow::kAuthentication:
    case ProfileRow::kFastReauth:
    case ProfileRow::kCaCert:
    case ProfileRow::kUserCert:
    case ProfileRow::kWepKey1:
    case ProfileRow::kWepKey2:
    case ProfileRow::kWepKey3:
    case ProfileRow::kWepKey4:
    case ProfileRow::kTxKey:
      return;
  }
  MarkEdited(row);
}

// ---- Commit ----

void ProfileEditorModel::Refuse(const Refusal& refusal) {
  prompt_.Show(texts_.Load(refusal.text), refusal.icon);
}

void ProfileEditorModel::Commit() {
  // Nothing happens without a selection or outside administrator mode. The entry is copied because
  // the steps after the store rebuild entries_.
  if (selected_ < 0 || !settings_.adminMode)
    return;
  const DropDownEntry entry = entries_[static_cast<size_t>(selected_)];
  // The auto profile list is saved even without changes.
  if (entry.kind == DropDownEntry::Kind::kAutoProfile) {
    SaveAutoProfileList();
    return;
  }
  if (!dirty_)
    return;
  // A refused text blocks the whole commit until that row holds text that fits.
  if (refusedRow_) {
    Refuse(TextTooLongRefusal());
    return;
  }
  bool radioModeChanged = false;
  std::optional<int> result;
  if (entry.kind == DropDownEntry::Kind::kThirdParty) {
    // Disabled before writing; the third-party record has no checks, so every edited field of it
    // goes over the stored one.
    commitEnabled_ = false;
    result = services_.globals.UpdateThirdPartyConfig([this](store::ThirdPartyConfig& stored) {
      CopyEditedFields(thirdParty_, edited_, store::kThirdPartyFields, stored);
    });
  } else {
    result = CommitProfile(&radioModeChanged);
  }
  if (!result)
    return;  // refused before the store: nothing stored, the changes stay
  // Flushed after every store attempt, whatever its result, before AfterStore reports it.
  services_.store.FlushConfigs();
  AfterStore(*result, radioModeChanged);
}

std::optional<int> ProfileEditorModel::CommitProfile(bool* radioModeChanged) {
  // The security choices are checked against the radio mode, authentication type and passphrase
  // before anything is built.
  if (std::optional<Refusal> refusal =
          CheckSecurity(selections_, working_.RadioMode, working_.AuthType, passphrase_.text)) {
    Refuse(*refusal);
    return std::nullopt;
  }
  ProfileRecord record;
  bool built = BuildCommittedRecord(&record);
  // Only a complete build replaces working_, so a refusal leaves the working copy as edited;
  // working_ then holds the packed secret blocks that the update copies.
  if (built)
    working_ = record;
  explicit_bzero(&record, sizeof record);
  if (!built)
    return std::nullopt;
  commitEnabled_ = false;
  // Only the edited fields go over the profile as stored now: what others changed since it was
  // loaded stays.
  bool found = false;
  int result = services_.store.UpdateProfile(oldName_.c_str(), [&](ProfileRecord& stored) {
    // found tells whether the store handed over a profile; a bad name without it means the profile
    // was renamed or deleted elsewhere since it was loaded.
    found = true;
    uint32_t former = stored.RadioMode;
    CopyEditedFields(working_, edited_, store::kProfileFields, stored);
    *radioModeChanged = stored.RadioMode != former;
  });
  if (!found && result == store::kResultBadName) {
    ReloadAfterProfileGone();
    return std::nullopt;
  }
  return result;
}

void ProfileEditorModel::ReloadAfterProfileGone() {
  // The changes are dropped and the list reloaded, keeping the position when it still exists.
  prompt_.Show(texts_.Load(kTextProfileChangedElsewhere), MessageIcon::kNone);
  dirty_ = false;
  RefillDropDown();
  LoadSelectedEntry();
}

void ProfileEditorModel::RefillDropDown() {
  // The cache is reloaded first so the list shows the store as it is now. The old position is
  // kept, cut to the last entry: position 4 with three entries gives 2.
  services_.cache.ReloadConfigs();
  int shown = selected_;
  FillDropDown();
  selected_ = std::min(shown, static_cast<int>(entries_.size()) - 1);
}

bool ProfileEditorModel::BuildCommittedRecord(ProfileRecord* record) {
  *record = working_;
  std::optional<CommitCodes> codes =
      TranslateForCommit(selections_, record->WEPType, record->EAPType);
  if (!codes) {
    Refuse(NoCodeRefusal());
    return false;
  }
  if (codes->storeCredentials && selections_.authentication == Authentication::kEapFast &&
      password_.text.size() > kEapFastPasswordMaxLength) {
    Refuse(EapFastPasswordRefusal());
    return false;
  }
  record->WEPType = codes->wepType;
  record->EAPType = codes->eapType;
  if (codes->storePassphrase)
    store::SetPassphrase(record, passphrase_.text.c_str());
  if (codes->storeCredentials)
    StoreCredentials(record);
  if (codes->storeWepKeys)
    return StoreWepKeys(record);
  return true;
}

void ProfileEditorModel::StoreCredentials(ProfileRecord* record) const {
  // The user name is narrowed and cut to 64 characters and the password to 64 bytes; the EAP-FAST
  // PAC file and password to 31. Each cut secret copy is zeroed after use.
  std::string user = Narrow(userName_, kCredentialTextLength);
  std::string password = password_.text.substr(0, kCredentialTextLength);
  // Null when no user certificate is chosen.
  const uint8_t* userHash = userCertificate_ ? userCertificate_->data() : nullptr;
  switch (selections_.authentication) {
    case Authentication::kLeap:
      store::SetLeapCredentials(record, user.c_str(), password.c_str());
      break;
    case Authentication::kEapFast: {
      std::string pacPassword = pacPassword_.text.substr(0, kPacTextLength);
      store::SetEapFastCredentials(record, user.c_str(), password.c_str(),
                                   Narrow(pacFile_, kPacTextLength).c_str(), pacPassword.c_str());
      explicit_bzero(pacPassword.data(), pacPassword.size());
      break;
    }
    case Authentication::kPeapMschap:
      store::SetPeapMschapCredentials(record, user.c_str(), password.c_str(), ca_);
      break;
    case Authentication::kPeapGtc:
      store::SetPeapGtcCredentials(record, user.c_str(), password.c_str(), ca_);
      break;
    case Authentication::kEapTtls:
      store::SetEapTtlsCredentials(record, user.c_str(), password.c_str(), ca_);
      break;
    case Authentication::kEapTls:
      store::SetEapTlsCredentials(record, user.c_str(), userHash, ca_);
      break;
    case Authentication::kPeapTls:
      store::SetPeapTlsCredentials(record, user.c_str(), userHash, ca_);
      break;
    case Authentication::kWapiCert:
      store::SetWapiCertCredentials(record, user.c_str(), userHash, ca_);
      break;
    case Authentication::kNone:
    case Authentication::kPsk:
    case Authentication::kWapiPsk:
      break;
  }
  // The setters keep a stored user certificate when given none: "None" must clear it.
  if (UsesCertificates(selections_.authentication) && !userCertificate_)
    store::ClearUserCertificate(record);
  explicit_bzero(password.data(), password.size());
}

bool ProfileEditorModel::StoreWepKeys(ProfileRecord* record) {
  // The four ASCII flags are cleared before the keys are written.
  record->Save4[kWepAsciiFlagsOffset] &= static_cast<uint8_t>(~kWepAsciiFlagBits);
  // txKeyIndex_ counts from 0 and key numbers from 1.
  int transmit = txKeyIndex_ + 1;
  for (int number = 1; number <= static_cast<int>(store::kWepKeyCount); ++number) {
    const std::string& text = wepKeys_[static_cast<size_t>(number - 1)].text;
    // An empty transmit key refuses the whole commit.
    if (text.empty() && number == transmit) {
      Refuse(*CheckTxKey(selections_, -1));
      return false;
    }
    std::optional<session::WepKeyEntry> key = session::ParseWepKey(text);
    // A key the parser rejects refuses the commit, even when it is not the transmit key.
    if (!key) {
      Refuse(KeyLengthRefusal());
      return false;
    }
    session::StoreWepKey(record, number, *key);
    // The parsed key bytes are zeroed once stored.
    explicit_bzero(key->bytes.data(), key->bytes.size());
    if (number == transmit)
      session::SelectTransmitKey(record, number);
  }
  return true;
}

void ProfileEditorModel::AfterStore(int result, bool radioModeChanged) {
  const DropDownEntry entry = entries_[static_cast<size_t>(selected_)];
  if (result == store::kResultDone) {
    prompt_.InformationSound();
    if (entry.kind == DropDownEntry::Kind::kProfile) {
      // oldName_ follows the committed name, so the next commit or Delete finds a renamed profile.
      oldName_.assign(working_.ConfigName, strnlen(working_.ConfigName, store::kNameWidth));
      store::ConfigIndex active = store::kThirdPartyIndex;
      services_.store.GetActiveConfig(&active, nullptr);
      // The message is shown only when the active profile's stored radio mode changed and the
      // notification setting asks for it.
      if (entry.index == active && radioModeChanged &&
          (settings_.notification() & kRebootWarningBit) != 0) {
        prompt_.Show(texts_.Load(kTextRebootAfterRadioMode), MessageIcon::kNone);
      }
    }
  } else {
    // A failed store shows the message for its result; afterwards the changes are dropped as after
    // a success.
    prompt_.Show(texts_.Load(StoreResultTextNumber(result)), MessageIcon::kNone);
  }
  dirty_ = false;
  ForgetEdits();
  RefillDropDown();
  if (entry.kind == DropDownEntry::Kind::kThirdParty) {
    thirdParty_ = services_.cache.GetThirdPartyConfig();
    return;
  }
  // Read back what is stored under the name; without such a profile the edits stay shown.
  ProfileRecord stored{};
  // The stored profile is read back and unpacked again, so the rows show what the store holds,
  // including changes made by others.
  if (services_.store.ReadProfileByName(oldName_.c_str(), &stored) == store::kResultDone)
    working_ = stored;
  explicit_bzero(&stored, sizeof stored);
  LoadWorkingProfile();
}

void ProfileEditorModel::SaveAutoProfileList() {
  uint32_t list = 0;
  for (const AutoProfileRow& row : autoRows_) {
    // One bit per checked profile number: profiles 1 and 3 give 0b1010.
    if (row.checked)
      list |= 1u << row.index;
  }
  uint32_t enable = autoProfile_ & kAutoProfileEnableBit;
  // With the list enabled nothing may be saved empty: enable 1 and list 0 give 1, which shows the
  // message. A disabled empty list is saved.
  if ((enable | list) == kAutoProfileEnableBit) {
    prompt_.Show(texts_.Load(kTextAutoProfileEmpty), MessageIcon::kNone);
    return;
  }
  // Only the list is written: the enable bit stays as it is stored now.
  services_.globals.UpdateGlobalConfig([list](store::GlobalConfig& global) {
    global.autoProfile = (global.autoProfile & kAutoProfileEnableBit) | list;
  });
  autoProfile_ = enable | list;
  dirty_ = false;
}

// ---- Delete, New, Leave ----

bool ProfileEditorModel::deleteEnabled() const {
  // Only a stored profile can be deleted, and only by an administrator.
  return settings_.adminMode && selected_ >= 0 &&
         entries_[static_cast<size_t>(selected_)].kind == DropDownEntry::Kind::kProfile;
}

void ProfileEditorModel::Delete() {
  if (!deleteEnabled())
    return;
  // By the name the profile was loaded under: its number may have moved since.
  char activeName[store::kNameWidth] = {};
  services_.store.GetActiveConfig(nullptr, activeName);
  // The active profile cannot be deleted; it is compared by name, since numbers may move.
  if (oldName_ == activeName) {
    prompt_.Show(texts_.Load(kTextDeleteActive), MessageIcon::kNone);
    return;
  }
  if (!prompt_.AskYesNo(texts_.Load(kTextDeleteQuestion), texts_.Load(kTextDeleteTitle)))
    return;
  int result = services_.store.DeleteProfile(oldName_.c_str());
  if (result == store::kResultBadName) {
    ReloadAfterProfileGone();
    return;
  }
  if (result != store::kResultDone)
    prompt_.Show(texts_.Load(StoreResultTextNumber(result)), MessageIcon::kNone);
  // The list is rebuilt after any result; FillDropDown's default selection is loaded, and clearing
  // dirty_ first keeps SelectEntry from asking about the deleted profile's changes.
  services_.cache.ReloadConfigs();
  FillDropDown();
  // The changes belonged to the profile just deleted.
  dirty_ = false;
  SelectEntry(selected_);
}

void ProfileEditorModel::ProfileAdded() {
  RefillDropDown();
  // The new profile is the last profile entry; the auto profile entry, when present, comes after
  // it.
  int last = static_cast<int>(entries_.size()) - 1;
  if (last >= 0 && entries_.back().kind == DropDownEntry::Kind::kAutoProfile)
    --last;
  SelectEntry(last);
}

void ProfileEditorModel::SetAdminMode(bool on) {
  settings_.adminMode = on;
  // Turning the mode on enables Commit when changes are pending or the auto profile list is shown,
  // since that list can be saved as it is.
  commitEnabled_ = on && (dirty_ || view_ == EditorView::kAutoProfile);
}

bool ProfileEditorModel::Leave() {
  // Without pending changes the page can be left at once. Otherwise Cancel keeps the page, Yes
  // commits and leaves, and No leaves without storing.
  if (!dirty_)
    return true;
  switch (prompt_.AskYesNoCancel(texts_.Load(kTextCommitQuestion))) {
    case Answer::kCancel:
      return false;
    case Answer::kYes:
      Commit();
      return true;
    case Answer::kNo:
      return true;
  }
  return true;
}

}  // namespace zpk::pages::profiles
