#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/value_editor.h"
#include "store/records.h"

// The "Globals" page of the Manage Profiles sheet: a property list over the GlobalConfig record.
// Choices change the page's copy; Commit writes the fields the user changed over the record as
// it is stored then, so changes others made meanwhile survive. The supplicant row acts at once,
// and an ad hoc channel the regulatory domain forbids is corrected as soon as the page opens.

namespace zpk::pages::profiles {

enum class GlobalsRow {
  kRoamTrigger,
  kRoamDelta,
  kRoamPeriod,
  kBgChannelSet,
  kDfsChannels,
  kDfsScanTime,
  kAdhocChannel,
  kAggressiveScan,
  kCcxFeatures,
  kWmm,
  kAuthServer,
  kTtlsInnerMethod,
  kPmkCaching,
  kTxDiversity,
  kRxDiversity,
  kFragThreshold,
  kRtsThreshold,
  kLed,
  kTrayIcon,
  kAdminPassword,
  kAuthTimeout,
  kCertsPath,
  kSupplicant,
  kAutoProfile,
};
inline constexpr int kGlobalsRowCount = 24;

// Runs the channel selection dialog over a mask; nullopt when it was cancelled.
class ChannelChooser {
 public:
  virtual ~ChannelChooser() = default;
  virtual std::optional<uint32_t> ChooseChannels(uint32_t mask) = 0;
};

class GlobalsPageModel {
 public:
  // Reads the record and corrects a forbidden ad hoc channel at once.
  GlobalsPageModel(EditorServices& services, const app::TextSource& texts, app::Prompt& prompt,
                   ChannelChooser& channels, bool adminMode);
  ~GlobalsPageModel();
  GlobalsPageModel(const GlobalsPageModel&) = delete;
  GlobalsPageModel& operator=(const GlobalsPageModel&) = delete;

  std::string Label(GlobalsRow row) const;
  // The row's value as the list shows it.
  std::string Value(GlobalsRow row);
  // Selects a row and offers its value editor.
  ValueEditor SelectRow(GlobalsRow row);
  // The user picked entry `position` of the row's drop-down.
  void ChooseEntry(GlobalsRow row, int position);
  // The user changed the text box of the row.
  void EditText(GlobalsRow row, std::string_view utf8);
  // The "Channels" button.
  void PressChannels();
  // Writes the edited fields; nothing outside administrator mode.
  void Commit();
  // OK or closing the sheet: asks about uncommitted changes (only an administrator can commit
  // them); false keeps the sheet open.
  bool ConfirmClose();
  // Administrator mode changed: what is changeable follows at once, edits made so far stay.
  void SetAdminMode(bool on);

  bool dirty() const { return dirty_; }
  bool commitEnabled() const { return commitEnabled_; }
  bool channelsButtonVisible() const { return channelsVisible_; }
  bool channelsButtonEnabled() const { return channelsVisible_ && adminMode_; }
  const store::GlobalConfig& globalCopy() const { return copy_; }

 private:
  struct Choice {
    std::string text;  // UTF-8
    uint32_t value;
  };
  std::vector<Choice> Choices(GlobalsRow row);
  int SelectedPosition(GlobalsRow row, const std::vector<Choice>& choices);
  bool Changeable(GlobalsRow row);
  bool ThirdPartyActive();
  void ChooseSupplicant(int position);
  void ChooseCcx(uint32_t value);
  void CorrectAdhocChannel();
  // The stored record into copy_, without its administrator password.
  void ReadStoredCopy();
  void ApplyEdits(store::GlobalConfig& record) const;
  void MarkEdited(GlobalsRow row);
  void ForgetPendingPassword();

  EditorServices& services_;
  const app::TextSource& texts_;
  app::Prompt& prompt_;
  ChannelChooser& channels_;
  bool adminMode_;
  store::GlobalConfig copy_{};
  uint32_t regDomain_ = 0;
  std::bitset<kGlobalsRowCount> edited_;
  std::string pendingPassword_;  // Latin-1
  bool dirty_ = false;
  bool commitEnabled_ = false;
  bool channelsVisible_ = false;
};

}  // namespace zpk::pages::profiles
