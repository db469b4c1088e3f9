/*
 * Keeps a working copy of the global settings record, read live with the admin password wiped, and
 * serves the Globals page from it. Each row is either a drop-down, whose entries Choices builds
 * and SelectedPosition matches against the copy, or a text box, whose input EditText parses into
 * the copy. Each change marks its row in edited_. Commit writes only those rows into the record as
 * stored at that moment, inside UpdateGlobalConfig, so untouched settings keep what is stored. The
 * supplicant row instead activates a configuration at once, and the typed password is held apart
 * in pendingPassword_ and zeroed whenever it is replaced, committed or destroyed.
 */
#include "pages/profiles/globals_page_model.h"

#include <string.h>

#include <array>
#include <cstring>
#include <limits>

#include "pages/profiles/profiles_texts.h"
#include "pages/profiles/store_messages.h"
#include "session/text_narrowing.h"
#include "store/config_store.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::pages::profiles {

namespace {

using app::Answer;
using app::MessageIcon;
using store::GlobalConfig;

// Only bit 0 of autoProfile belongs to the Auto Profile row; the other bits pass through
// untouched.
constexpr uint32_t kAutoProfileEnableBit = 0x1;
constexpr uint32_t kCcxOff = 2;
constexpr uint32_t kCcxOffWarnChipSet = 5;
// At this service level and below the driver only takes some settings after a radio restart.
constexpr int kRestartServiceLevel = 2;
constexpr int kCcxOptimizedServiceLevel = 2;
constexpr uint32_t kDomainFcc = 0;
constexpr uint32_t kDomainTelec = 2;
// One byte of the field is left for the terminating zero.
constexpr size_t kCertPathMaxLength = store::kCertPathWidth - 1;
constexpr std::string_view kPasswordPlaceholder = "******";

// Each row's label text, the GlobalConfig field name looked up for numeric rows, and whether the
// row uses the text box rather than the drop-down.
struct RowSpec {
  int label;
  std::string_view field;  // the numeric GlobalConfig field, empty for the others
  bool edit;               // edited in the text box
};

// Rows index this table directly, so its order must match GlobalsRow.
constexpr std::array<RowSpec, kGlobalsRowCount> kRows = {{
    {kTextRoamTrigger, "RoamTrigger", false},
    {kTextRoamDelta, "RoamDelta", false},
    {kTextRoamPeriod, "RoamPeriod", false},
    {kTextBgChannelSet, "bLRS", false},
    {kTextDfsChannels, "DFSchannels", false},
    {kTextDfsScanTime, "scanDFSTime", true},
    {kTextAdhocChannel, "defAdhocChannel", false},
    {kTextAggressiveScan, "aggScanTimer", false},
    {kTextCcxFeatures, "CCXfeatures", false},
    {kTextWmm, "WME", false},
    {kTextAuthServer, "AuthServerType", false},
    {kTextTtlsInnerMethod, "TTLSInnerMethod", false},
    {kTextPmkCaching, "OPMK", false},
    {kTextTxDiversity, "TxDiversity", false},
    {kTextRxDiversity, "RxDiversity", false},
    {kTextFragThreshold, "Frag", true},
    {kTextRtsThreshold, "RTS", true},
    {kTextLed, "LEDused", false},
    {kTextTrayIcon, "trayIcon", false},
    {kTextAdminPassword, "", true},
    {kTextAuthTimeout, "authTimeout", true},
    {kTextCertsPath, "", true},
    {kTextSupplicant, "", false},
    {kTextAutoProfile, "", false},
}};

const RowSpec& Spec(GlobalsRow row) {
  return kRows[static_cast<size_t>(row)];
}

const store::RecordField* NumericField(GlobalsRow row) {
  if (Spec(row).field.empty())
    return nullptr;
  // Every nonempty field name in kRows must be known to FindGlobalNumericField, since its result
  // is dereferenced directly.
  return &store::FindGlobalNumericField(Spec(row).field)->field;
}

// The value of the leading decimal digits; 0 when there are none. Values beyond 32 bits stay at
// the largest one, so they fail the range check instead of wrapping into range.
uint32_t LeadingNumber(std::string_view text) {
  // For example, "1500abc" gives 1500, "" gives 0, and "99999999999" stops at 4294967295.
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      break;
    value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(c - '0'),
                               std::numeric_limits<uint32_t>::max());
  }
  return static_cast<uint32_t>(value);
}

std::vector<uint32_t> AdhocChannels(uint32_t regDomain) {
  // FCC lists channels 1..11, TELEC 1..14 and any other domain 1..13; channels 36, 40, 44 and 48
  // follow in every case.
  uint32_t last = regDomain == kDomainFcc ? 11 : regDomain == kDomainTelec ? 14 : 13;
  std::vector<uint32_t> channels;
  for (uint32_t channel = 1; channel <= last; ++channel)
    channels.push_back(channel);
  for (uint32_t channel : {36u, 40u, 44u, 48u})
    channels.push_back(channel);
  return channels;
}

bool AdhocChannelForbidden(uint32_t regDomain, uint32_t channel) {
  // This agrees with AdhocChannels for channels 12..14: FCC forbids all three, TELEC none, and
  // other domains only 14.
  if (regDomain == kDomainFcc)
    return channel >= 12 && channel <= 14;
  return regDomain != kDomainTelec && channel == 14;
}

// Rows whose last entry "Custom" stands for any value the list lacks.
bool HasCustomEntry(GlobalsRow row) {
  return row == GlobalsRow::kRoamTrigger || row == GlobalsRow::kRoamDelta ||
         row == GlobalsRow::kRoamPeriod || row == GlobalsRow::kBgChannelSet;
}

}  // namespace

GlobalsPageModel::GlobalsPageModel(EditorServices& services, const app::TextSource& texts,
                                   app::Prompt& prompt, ChannelChooser& channels, bool adminMode)
    : services_(services),
      texts_(texts),
      prompt_(prompt),
      channels_(channels),
      adminMode_(adminMode) {
  ReadStoredCopy();
  regDomain_ = copy_.RegDomain;
  // A stored ad hoc channel that the domain forbids is reset to 1 at once, in the store as well as
  // in the copy.
  CorrectAdhocChannel();
}

GlobalsPageModel::~GlobalsPageModel() {
  ForgetPendingPassword();
}

void GlobalsPageModel::ReadStoredCopy() {
  services_.globals.ReadGlobalConfigLive(&copy_);
  // The page lives as long as the window: it never shows the stored password, nor keeps it.
  explicit_bzero(copy_.adminPWD, sizeof copy_.adminPWD);
}

std::string GlobalsPageModel::Label(GlobalsRow row) const {
  return texts_.Load(Spec(row).label);
}

std::vector<GlobalsPageModel::Choice> GlobalsPageModel::Choices(GlobalsRow row) {
  std::vector<Choice> choices;
  auto add = [this, &choices](int text, uint32_t value) {
    choices.push_back({texts_.Load(text), value});
  };
  auto series = [this, &choices](int format, uint32_t first, uint32_t last, int step) {
    // v is signed 64-bit so that counting down compares correctly against last: RoamPeriod runs
    // 60, 55, ... 5, which is 12 entries, and stops at 0.
    for (int64_t v = first; step > 0 ? v <= last : v >= last; v += step) {
      choices.push_back(
          {LoadWithArgument(texts_, format, std::to_string(v)), static_cast<uint32_t>(v)});
    }
  };
  switch (row) {
    case GlobalsRow::kRoamTrigger:
      series(kTextMinusDbm, 50, 90, 5);
      break;
    case GlobalsRow::kRoamDelta:
      series(kTextDbm, 35, 5, -5);
      break;
    case GlobalsRow::kRoamPeriod:
      series(kTextSeconds, 60, 5, -5);
      break;
    case GlobalsRow::kBgChannelSet:
      add(kTextFull, 0xFFFF);
      add(kTextChannels1611, 0x421);
      add(kTextChannels1713, 0x1041);
      break;
    case GlobalsRow::kDfsChannels:
      add(kTextOff, 0);
      add(kTextOn, 1);
      add(kTextOptimized, 2);
      break;
    case GlobalsRow::kAdhocChannel:
      for (uint32_t channel : AdhocChannels(regDomain_))
        choices.push_back({std::to_string(channel), channel});
      break;
    case GlobalsRow::kCcxFeatures:
      // The CCX values run opposite to the list order: Off stores 2, Full stores 1, and Optimized
      // stores 0, which is offered only from service level 2.
      add(kTextOff, 2);
      add(kTextFull, 1);
      if (services_.driver.GetServiceLevel() >= kCcxOptimizedServiceLevel)
        add(kTextOptimized, 0);
      break;
    case GlobalsRow::kAuthServer:
      add(kTextType1, 0);
      add(kTextType2, 1);
      break;
    case GlobalsRow::kTtlsInnerMethod: {
      uint32_t value = 0;
      for (int text :
           {kTextAutoEap, kTextMschapv2, kTextMschap, kTextPap, kTextChap, kTextEapMschapv2})
        add(text, value++);
      break;
    }
    case GlobalsRow::kPmkCaching:
      add(kTextStandard, 0);
      add(kTextOpmk, 1);
      break;
    case GlobalsRow::kTxDiversity:
      add(kTextMainOnlyTx, 0);
      add(kTextAuxOnlyTx, 1);
      add(kTextOn, 3);
      break;
    case GlobalsRow::kRxDiversity:
      add(kTextMainOnlyRx, 0);
      add(kTextAuxOnlyRx, 1);
      add(kTextOnStartMain, 3);
      add(kTextOnStartAux, 2);
      break;
    case GlobalsRow::kTrayIcon:
      add(kTextNotAvailable, 0);
      break;
    case GlobalsRow::kSupplicant:
      add(kTextKestu, 0);
      add(kTextThirdParty, 1);
      break;
    case GlobalsRow::kAggressiveScan:
    case GlobalsRow::kWmm:
    case GlobalsRow::kLed:
    case GlobalsRow::kAutoProfile:
      add(kTextOff, 0);
      add(kTextOn, 1);
      break;
    case GlobalsRow::kDfsScanTime:
    case GlobalsRow::kFragThreshold:
    case GlobalsRow::kRtsThreshold:
    case GlobalsRow::kAdminPassword:
    case GlobalsRow::kAuthTimeout:
    case GlobalsRow::kCertsPath:
      break;
  }
  // Custom always comes last with value 0; SelectedPosition and ChooseEntry rely on its position,
  // not on that value.
  if (HasCustomEntry(row))
    add(kTextCustom, 0);
  return choices;
}

bool GlobalsPageModel::ThirdPartyActive() {
  store::ConfigIndex active = 0;
  services_.store.GetActiveConfig(&active, nullptr);
  return active == store::kThirdPartyIndex;
}

int GlobalsPageModel::SelectedPosition(GlobalsRow row, const std::vector<Choice>& choices) {
  uint32_t value = 0;
  if (const store::RecordField* field = NumericField(row))
    value = store::GetNumber(&copy_, *field);
  else if (row == GlobalsRow::kSupplicant)
    value = ThirdPartyActive() ? 1 : 0;
  else if (row == GlobalsRow::kAutoProfile)
    value = copy_.autoProfile & kAutoProfileEnableBit;
  // When the adapter has 802.11n, WMM shows On whatever is stored.
  if (row == GlobalsRow::kWmm && services_.cache.Has80211n())
    value = 1;  // WMM is always on with 802.11n
  // Custom is left out of the search. A stored RoamTrigger of 62 matches none of the nine entries
  // 50..90, so the result is 9, which is Custom. A row without Custom answers -1, which Value
  // shows as empty.
  size_t listed = HasCustomEntry(row) ? choices.size() - 1 : choices.size();
  for (size_t i = 0; i < listed; ++i) {
    if (choices[i].value == value)
      return static_cast<int>(i);
  }
  return HasCustomEntry(row) ? static_cast<int>(listed) : -1;
}

bool GlobalsPageModel::Changeable(GlobalsRow row) {
  // Outside administrator mode no row is changeable, and the tray icon row never is.
  if (!adminMode_ || row == GlobalsRow::kTrayIcon)
    return false;
  if (row == GlobalsRow::kWmm)
    return !services_.cache.Has80211n();
  // Rx diversity is changeable only on 802.11n adapters, while WMM is changeable only on the
  // others.
  if (row == GlobalsRow::kRxDiversity)
    return services_.cache.Has80211n();
  if (row == GlobalsRow::kAutoProfile)
    return !ThirdPartyActive();
  if (row == GlobalsRow::kSupplicant) {
    // The supplicant may switch only while Auto Profile is off both in the store and in the
    // unsaved copy; the stored record is read fresh and its password wiped straight away.
    GlobalConfig stored;
    services_.globals.ReadGlobalConfig(&stored);
    explicit_bzero(stored.adminPWD, sizeof stored.adminPWD);
    return ((stored.autoProfile | copy_.autoProfile) & kAutoProfileEnableBit) == 0;
  }
  return true;
}

std::string GlobalsPageModel::Value(GlobalsRow row) {
  // The password row always shows the placeholder, never a stored or typed value.
  if (row == GlobalsRow::kAdminPassword)
    return std::string(kPasswordPlaceholder);
  if (row == GlobalsRow::kCertsPath)
    return session::WidenField(copy_.certPath, sizeof copy_.certPath);
  if (Spec(row).edit)
    return std::to_string(store::GetNumber(&copy_, *NumericField(row)));
  std::vector<Choice> choices = Choices(row);
  int position = SelectedPosition(row, choices);
  return position < 0 ? "" : choices[static_cast<size_t>(position)].text;
}

ValueEditor GlobalsPageModel::SelectRow(GlobalsRow row) {
  ValueEditor editor;
  editor.enabled = Changeable(row);
  // This is reset for each row; only the BG channel set row with Custom selected shows the
  // Channels button.
  channelsVisible_ = false;
  if (Spec(row).edit) {
    editor.kind = ValueEditor::Kind::kEdit;
    if (row == GlobalsRow::kAdminPassword) {
      // The stored password never goes to the view; typing replaces it.
      editor.masked = true;
      editor.maxLength = store::kAdminPasswordMaxLength;
    } else if (row == GlobalsRow::kCertsPath) {
      editor.text = session::WidenField(copy_.certPath, sizeof copy_.certPath);
      editor.maxLength = kCertPathMaxLength;
    } else {
      editor.text = Value(row);
    }
    return editor;
  }
  std::vector<Choice> choices = Choices(row);
  for (const Choice& choice : choices)
    editor.entries.push_back(choice.text);
  editor.selected = SelectedPosition(row, choices);
  if (row == GlobalsRow::kBgChannelSet)
    channelsVisible_ = editor.selected == static_cast<int>(choices.size()) - 1;
  // Selecting the tray icon row turns Commit off even while other rows hold edits.
  if (row == GlobalsRow::kTrayIcon)
    commitEnabled_ = false;
  return editor;
}

// Commit is enabled only for an administrator; edits made otherwise are still recorded and kept.
void GlobalsPageModel::MarkEdited(GlobalsRow row) {
  edited_.set(static_cast<size_t>(row));
  dirty_ = true;
  commitEnabled_ = adminMode_;
}

void GlobalsPageModel::ChooseEntry(GlobalsRow row, int position) {
  std::vector<Choice> choices = Choices(row);
  // Read-only rows and positions outside the list change nothing.
  if (!Changeable(row) || position < 0 || static_cast<size_t>(position) >= choices.size())
    return;
  uint32_t value = choices[static_cast<size_t>(position)].value;
  bool custom = HasCustomEntry(row) && static_cast<size_t>(position) == choices.size() - 1;
  // The supplicant acts on the store at once and is not recorded in edited_, so it neither marks
  // the page dirty nor waits for Commit.
  if (row == GlobalsRow::kSupplicant) {
    ChooseSupplicant(position);
    return;
  }
  dirty_ = true;
  commitEnabled_ = adminMode_;
  if (row == GlobalsRow::kBgChannelSet) {
    // Custom on the BG channel set opens the channel dialog, and its mask is stored only if the
    // dialog returns one.
    channelsVisible_ = custom;
    if (custom) {
      PressChannels();
      return;
    }
  } else if (custom) {
    return;  // "Custom" keeps the stored value
  }
  if (row == GlobalsRow::kCcxFeatures) {
    ChooseCcx(value);
  } else if (row == GlobalsRow::kAutoProfile) {
    // For example, autoProfile 0x6 with On (1) becomes 0x7, and Off clears only bit 0.
    copy_.autoProfile = (copy_.autoProfile & ~kAutoProfileEnableBit) | value;
  } else {
    store::SetNumber(&copy_, *NumericField(row), value);
  }
  MarkEdited(row);
}

void GlobalsPageModel::ChooseCcx(uint32_t value) {
  // The warning for Off depends on the chip set read at start-up and shows whether or not the
  // value changes.
  if (value == kCcxOff && services_.radioChipSet == kCcxOffWarnChipSet)
    prompt_.Show(texts_.Load(kTextCckmDisabled), MessageIcon::kExclamation);
  bool changed = copy_.CCXfeatures != value;
  copy_.CCXfeatures = value;
  // The restart notice appears only for a real change at a low service level.
  if (changed && services_.driver.GetServiceLevel() <= kRestartServiceLevel) {
    prompt_.Show(texts_.Load(kTextRadioReenable), MessageIcon::kInformation);
  }
}

void GlobalsPageModel::ChooseSupplicant(int position) {
  bool wasThirdParty = ThirdPartyActive();
  // Picking the supplicant already in charge must not switch profiles.
  if (wasThirdParty == (position == 1))
    return;
  std::string name = store::kThirdPartyConfigName;
  // Returning to the built-in supplicant activates the configuration named in the first profile
  // record; the record is wiped once its name is copied.
  if (position == 0) {
    store::ProfileRecord first{};
    services_.store.ReadProfile(store::kFirstProfileIndex, &first);
    name.assign(first.ConfigName, strnlen(first.ConfigName, sizeof first.ConfigName));
    explicit_bzero(&first, sizeof first);
  }
  int result = services_.store.ActivateConfig(name.c_str());
  // A power-cycle result counts as success here; any other result shows the store's message and
  // skips the reload notice.
  if (result != store::kResultDone && result != store::kResultPowerCycle) {
    prompt_.Show(texts_.Load(StoreResultTextNumber(result)), MessageIcon::kError);
    return;
  }
  // The active configuration is read again after activation, so the notice appears only when it
  // really changed.
  if (wasThirdParty != ThirdPartyActive() &&
      services_.driver.GetServiceLevel() <= kRestartServiceLevel) {
    prompt_.Show(texts_.Load(kTextDriverReload), MessageIcon::kInformation);
  }
}

void GlobalsPageModel::EditText(GlobalsRow row, std::string_view utf8) {
  if (!Changeable(row) || !Spec(row).edit)
    return;
  if (row == GlobalsRow::kAdminPassword) {
    // The previous pending password is zeroed before it is replaced.
    ForgetPendingPassword();
    pendingPassword_ = session::NarrowText(utf8, nullptr);
    // Overlong input is cut to the maximum length, and the cut-off bytes are zeroed before the
    // resize drops them.
    if (pendingPassword_.size() > store::kAdminPasswordMaxLength) {
      explicit_bzero(pendingPassword_.data() + store::kAdminPasswordMaxLength,
                     pendingPassword_.size() - store::kAdminPasswordMaxLength);
      pendingPassword_.resize(store::kAdminPasswordMaxLength);
    }
  } else if (row == GlobalsRow::kCertsPath) {
    session::NarrowToField(utf8, copy_.certPath, sizeof copy_.certPath);
  } else {
    // Only the leading number is stored, or 0 when there is none; the range is checked only when
    // Commit writes.
    store::SetNumber(&copy_, *NumericField(row), LeadingNumber(utf8));
  }
  MarkEdited(row);
}

void GlobalsPageModel::PressChannels() {
  // The current mask is the dialog's starting point; Cancel gives nullopt and leaves the copy and
  // the dirty state as they were.
  if (std::optional<uint32_t> mask = channels_.ChooseChannels(copy_.bLRS)) {
    copy_.bLRS = *mask;
    MarkEdited(GlobalsRow::kBgChannelSet);
  }
}

void GlobalsPageModel::CorrectAdhocChannel() {
  if (!AdhocChannelForbidden(regDomain_, copy_.defAdhocChannel))
    return;
  copy_.defAdhocChannel = 1;
  services_.globals.UpdateGlobalConfig([](GlobalConfig& g) { g.defAdhocChannel = 1; });
}

// This runs inside UpdateGlobalConfig on the record as it is stored now, so only edited rows
// overwrite it.
void GlobalsPageModel::ApplyEdits(GlobalConfig& record) const {
  for (int i = 0; i < kGlobalsRowCount; ++i) {
    if (!edited_.test(static_cast<size_t>(i)))
      continue;
    auto row = static_cast<GlobalsRow>(i);
    if (const store::RecordField* field = NumericField(row)) {
      store::SetNumber(&record, *field, store::GetNumber(&copy_, *field));
    } else if (row == GlobalsRow::kAutoProfile) {
      record.autoProfile = (record.autoProfile & ~kAutoProfileEnableBit) |
                           (copy_.autoProfile & kAutoProfileEnableBit);
    } else if (row == GlobalsRow::kCertsPath) {
      std::memcpy(record.certPath, copy_.certPath, sizeof record.certPath);
    } else if (row == GlobalsRow::kAdminPassword) {
      // The whole field is zeroed, the length is written as a 32-bit number at its offset and the
      // text at another; EditText keeps the length within the maximum.
      auto length = static_cast<uint32_t>(pendingPassword_.size());
      std::memset(record.adminPWD, 0, sizeof record.adminPWD);
      std::memcpy(record.adminPWD + store::kAdminPasswordLengthOffset, &length, sizeof length);
      std::memcpy(record.adminPWD + store::kAdminPasswordTextOffset, pendingPassword_.data(),
                  length);
    }
  }
}

void GlobalsPageModel::Commit() {
  // Only an administrator writes: edits kept from before a logout wait for the next login.
  if (!adminMode_)
    return;
  // A password row that was edited down to nothing is refused rather than stored empty.
  if (edited_.test(static_cast<size_t>(GlobalsRow::kAdminPassword)) && pendingPassword_.empty()) {
    prompt_.Show(texts_.Load(kTextEmptyPassword), MessageIcon::kError);
    return;
  }
  GlobalConfig merged{};
  // merged keeps the written record only to list its out-of-range fields if the write fails; its
  // password is wiped right after.
  int result = services_.globals.UpdateGlobalConfig([&](GlobalConfig& record) {
    ApplyEdits(record);
    merged = record;
  });
  explicit_bzero(merged.adminPWD, sizeof merged.adminPWD);
  dirty_ = false;
  // On failure edited_, the copy and the pending password stay as they are, so the user can
  // correct the values and commit again.
  if (result != store::kResultDone) {
    prompt_.Show(texts_.Load(kTextSaveGlobalFailed), MessageIcon::kError);
    for (int text : GlobalRangeTextNumbers(merged))
      prompt_.Show(texts_.Load(text), MessageIcon::kError);
    return;
  }
  commitEnabled_ = false;
  edited_.reset();
  ForgetPendingPassword();
  // After success the copy is reread, so it shows what the store now holds.
  ReadStoredCopy();
  prompt_.InformationSound();
}

bool GlobalsPageModel::ConfirmClose() {
  // There is nothing to ask when nothing changed, or outside administrator mode, where Commit
  // could not write anyway.
  if (!dirty_ || !adminMode_)
    return true;
  switch (prompt_.AskYesNoCancel(texts_.Load(kTextCommitQuestion))) {
    case Answer::kYes:
      Commit();
      return true;
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      return false;
  }
  return false;
}

void GlobalsPageModel::SetAdminMode(bool on) {
  adminMode_ = on;
  // Commit is enabled again on login only if edits are waiting.
  commitEnabled_ = on && dirty_;
}

void GlobalsPageModel::ForgetPendingPassword() {
  // The characters are zeroed first, because clear alone does not overwrite them.
  explicit_bzero(pendingPassword_.data(), pendingPassword_.size());
  pendingPassword_.clear();
}

}  // namespace zpk::pages::profiles
