/*
 * Builds the main page's profile display from the store and global settings, and activates a
 * chosen profile. ReadDisplay reloads the cache, then shows one of three read-only texts or lists
 * profiles 1..count with the active one selected. Activate switches the store, re-reads the live
 * globals, and returns flags that Warn turns into prompts. Each profile record copy is wiped with
 * explicit_bzero as soon as the field it is needed for has been taken out.
 */
#include "pages/connection/main_page_model.h"

#include <string.h>

#include <algorithm>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "session/text_narrowing.h"
#include "store/store_results.h"

namespace zpk::connection {

namespace {

// Bit 0 of autoProfile and of the Notification preference are tested as bits; the remaining
// constants are compared as whole values.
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

ProfileDisplay MainPageModel::ReadDisplay() {
  services_.cache.ReloadConfigs();
  store::GlobalConfig global{};
  services_.globals.ReadGlobalConfigLive(&global);
  uint32_t count = 0;
  bool countRead = services_.store.GetProfileCount(&count) == store::kResultDone;
  store::ConfigIndex active = 0;
  services_.store.GetActiveConfig(&active, nullptr);

  ProfileDisplay display;
  // The auto-profile text takes precedence over everything, even an unreadable count.
  if ((global.autoProfile & kAutoProfileBit) != 0) {
    display.text = texts_.Load(kTextAutoProfile);
    return display;
  }
  // An active index of 0 with the count read shows kTextThirdPartyConfig; a failed count shows
  // kTextDefaultProfile whatever profile is active.
  if (active == 0 || !countRead) {
    display.text = texts_.Load(countRead ? kTextThirdPartyConfig : kTextDefaultProfile);
    return display;
  }
  // The count is capped at kMaxProfiles. Indexes are 1-based, so entry i-1 of the list is profile
  // i.
  count = std::min<uint32_t>(count, store::kMaxProfiles);
  for (uint32_t i = 1; i <= count; ++i) {
    store::ProfileRecord profile = services_.cache.GetProfile(static_cast<store::ConfigIndex>(i));
    // strnlen stops at the field's size, so a name that fills the field without a terminator is
    // still bounded.
    std::string name(profile.ConfigName, strnlen(profile.ConfigName, sizeof profile.ConfigName));
    // The cache hands the secrets out in clear; this worker's stack outlives the job.
    explicit_bzero(&profile, sizeof profile);
    display.names.push_back(session::WidenLatin1(name));
    display.storedNames.push_back(std::move(name));
  }
  display.choice = true;
  // An active index of 3 with a count of 5 selects entry 2; an active index above the capped count
  // selects nothing.
  display.selected = active >= 1 && static_cast<uint32_t>(active) <= count ? active - 1 : -1;
  display.choiceEnabled = services_.canWriteConfig();
  return display;
}

std::optional<std::string> MainPageModel::NameAt(int position) const {
  // A negative position, such as -1 for no item, returns nullopt.
  if (position < 0 || static_cast<size_t>(position) >= display_.storedNames.size())
    return std::nullopt;
  return display_.storedNames[static_cast<size_t>(position)];
}

ChoiceWarnings MainPageModel::Activate(const std::string& storedName) {
  // The result is not shown: the display shows what the store then holds.
  services_.store.ActivateConfig(storedName.c_str());
  store::ProfileRecord chosen{};
  services_.store.ReadProfileByName(storedName.c_str(), &chosen);
  store::GlobalConfig global{};
  services_.globals.ReadGlobalConfigLive(&global);
  services_.store.FlushConfigs();
  // Only WEPType is kept before the record is wiped.
  uint32_t wepType = chosen.WEPType;
  explicit_bzero(&chosen, sizeof chosen);
  bool cckmProfile = wepType == kWepTypeWpaCckm || wepType == kWepTypeWpa2Cckm;
  // The cckm flag needs all three conditions: CCX off in the live globals, the chip set that lacks
  // CCKM in that mode, and a WPA or WPA2 CCKM profile.
  return {(services_.notification() & kNotificationRebootBit) != 0,
          global.CCXfeatures == kCcxOff &&
              services_.radioChipSet == kChipSetWithoutCckmUnderCcxOff && cckmProfile};
}

void MainPageModel::Warn(const ChoiceWarnings& warnings) {
  // The reboot note comes first, then the CCKM warning with an exclamation icon; either one can
  // show alone.
  if (warnings.reboot)
    prompt_.Show(texts_.Load(kTextRebootRequired), app::MessageIcon::kNone);
  if (warnings.cckm)
    prompt_.Show(texts_.Load(kTextCckmDisabled), app::MessageIcon::kExclamation);
}

}  // namespace zpk::connection
