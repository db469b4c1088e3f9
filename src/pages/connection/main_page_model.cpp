#include "pages/connection/main_page_model.h"

#include <algorithm>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "session/text_narrowing.h"
#include "store/store_results.h"

namespace zpk::connection {

namespace {

constexpr uint32_t kAutoProfileBit = 1;
constexpr uint32_t kNotificationRebootBit = 1;
constexpr uint32_t kCcxOff = 2;
constexpr uint32_t kChipSetWithoutCckmUnderCcxOff = 5;
constexpr uint32_t kWepTypeWpaCckm = 7;
constexpr uint32_t kWepTypeWpa2Cckm = 10;

}  // namespace

MainPageModel::MainPageModel(MainPageServices services, const app::TextSource& texts,
                             app::Prompt& prompt)
    : services_(std::move(services)), texts_(texts), prompt_(prompt) {}

const ProfileDisplay& MainPageModel::Refresh() {
  // Profiles added or renamed from outside since the last look are shown by their names now.
  services_.cache.ReloadConfigs();
  store::GlobalConfig global{};
  services_.globals.ReadGlobalConfigLive(&global);
  uint32_t count = 0;
  bool countRead = services_.store.GetProfileCount(&count) == store::kResultDone;
  store::ConfigIndex active = 0;
  services_.store.GetActiveConfig(&active, nullptr);

  display_ = ProfileDisplay{};
  storedNames_.clear();
  if ((global.autoProfile & kAutoProfileBit) != 0) {
    display_.text = texts_.Load(kTextAutoProfile);
    return display_;
  }
  if (active == 0 || !countRead) {
    display_.text = texts_.Load(countRead ? kTextThirdPartyConfig : kTextDefaultProfile);
    return display_;
  }
  count = std::min<uint32_t>(count, store::kMaxProfiles);
  for (uint32_t i = 1; i <= count; ++i) {
    store::ProfileRecord profile = services_.cache.GetProfile(static_cast<store::ConfigIndex>(i));
    std::string name(profile.ConfigName, strnlen(profile.ConfigName, sizeof profile.ConfigName));
    display_.names.push_back(session::WidenLatin1(name));
    storedNames_.push_back(std::move(name));
  }
  display_.choice = true;
  display_.selected = active >= 1 && static_cast<uint32_t>(active) <= count ? active - 1 : -1;
  display_.choiceEnabled = services_.canWriteConfig();
  return display_;
}

void MainPageModel::Choose(int position) {
  if (position < 0 || static_cast<size_t>(position) >= storedNames_.size())
    return;
  const std::string& name = storedNames_[static_cast<size_t>(position)];
  // The result is not shown: the display shows what the store then holds.
  services_.store.ActivateConfig(name.c_str());
  store::ProfileRecord chosen{};
  services_.store.ReadProfileByName(name.c_str(), &chosen);
  WarnAfterChoice(chosen);
  services_.store.FlushConfigs();
}

void MainPageModel::WarnAfterChoice(const store::ProfileRecord& chosen) {
  store::GlobalConfig global{};
  services_.globals.ReadGlobalConfigLive(&global);
  if ((services_.notification.value_or(0) & kNotificationRebootBit) != 0)
    prompt_.Show(texts_.Load(kTextRebootRequired), app::MessageIcon::kNone);
  uint32_t wepType = chosen.WEPType;
  bool cckm = wepType == kWepTypeWpaCckm || wepType == kWepTypeWpa2Cckm;
  if (global.CCXfeatures == kCcxOff && services_.radioChipSet == kChipSetWithoutCckmUnderCcxOff &&
      cckm)
    prompt_.Show(texts_.Load(kTextCckmDisabled), app::MessageIcon::kExclamation);
}

}  // namespace zpk::connection
