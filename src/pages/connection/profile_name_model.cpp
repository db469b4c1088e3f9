/*
 * Builds a new profile record from the store's defaults, optionally seeded with a scanned
 * network's SSID and security. It adds that record under a user-chosen name that no stored profile
 * already has. Start must run before Accept, because Accept writes the name into the record Start
 * prepared. Names are compared as narrowed fixed-width field text read afresh from the store each
 * time. Every Accept that passes the name check reloads the wifiManager cache, whether the add
 * worked or not.
 */
#include "pages/connection/profile_name_model.h"

#include <array>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "pages/connection/status_page_model.h"
#include "session/text_narrowing.h"
#include "store/store_results.h"

namespace zpk::connection {

namespace {

// The name box takes at most this many characters.
constexpr size_t kNameBoxCharacters = 50;

// The field's text up to its terminator.
std::string FieldText(const char* field, size_t width) {
  // strnlen stops at width, so a field filled to the end with no terminator still yields width
  // characters.
  return std::string(field, strnlen(field, width));
}

}  // namespace

ProfileNameModel::ProfileNameModel(store::ConfigStore& store, session::wifiManager& cache,
                                   app::Prompt& prompt, const app::TextSource& texts)
    : store_(store), cache_(cache), prompt_(prompt), texts_(texts) {}

bool ProfileNameModel::Start(const std::optional<ProfilePreset>& preset) {
  profile_ = store::ProfileRecord{};
  store_.NewProfileDefaults(&profile_);
  proposal_.clear();
  if (!preset)
    return false;
  // The SSID is capped at adapter::kMaxSsidLength, and the memset leaves every byte past the
  // copied SSID zero.
  std::string ssid = preset->ssid.substr(0, adapter::kMaxSsidLength);
  std::memset(profile_.SSID, 0, sizeof profile_.SSID);
  std::memcpy(profile_.SSID, ssid.data(), ssid.size());
  profile_.WEPType = preset->wepType;
  profile_.EAPType = preset->eapType;
  proposal_ = session::WidenLatin1(ssid);
  // An empty SSID never counts as free, so a preset without one still opens the dialog.
  return !ssid.empty() && !NameTaken(ssid);
}

NameOutcome ProfileNameModel::Accept(const std::string& typed) {
  char name[store::kNameWidth] = {};
  // The name goes through the same narrowing it would be stored with, so NameTaken compares
  // exactly what would land in ConfigName.
  session::NarrowToField(CutToCharacters(typed, kNameBoxCharacters), name, sizeof name);
  std::string narrowed = FieldText(name, sizeof name);
  // An empty name is refused also when there is no profile yet to compare it with.
  if (narrowed.empty() || NameTaken(narrowed)) {
    prompt_.Show(texts_.Load(kTextUniqueNameNeeded), app::MessageIcon::kNone);
    return NameOutcome::kStay;
  }
  std::memcpy(profile_.ConfigName, name, sizeof profile_.ConfigName);
  uint32_t count = 0;
  store_.GetProfileCount(&count);
  NameOutcome outcome = NameOutcome::kAdded;
  // Refused when the store already holds kMaxProfiles profiles.
  if (count + 1 > static_cast<uint32_t>(store::kMaxProfiles)) {
    prompt_.Show(texts_.Load(kTextNameDialogStoreFull), app::MessageIcon::kNone);
    outcome = NameOutcome::kFailed;
  } else if (store_.AddProfile(&profile_) != store::kResultDone) {
    prompt_.Show(texts_.Load(kTextAddingProfileFailed), app::MessageIcon::kNone);
    outcome = NameOutcome::kFailed;
  }
  // Runs after success and after either failure, so the cache follows whatever the store now
  // holds.
  cache_.ReloadConfigs();
  return outcome;
}

bool ProfileNameModel::NameTaken(const std::string& name) {
  std::array<store::ProfileRecord, store::kMaxProfiles> profiles{};
  uint32_t count = 0;
  store_.ReadAllProfiles(profiles.data(), &count);
  // Bounded by the array as well as by count, so a count above kMaxProfiles cannot index past the
  // records read.
  for (uint32_t i = 0; i < count && i < profiles.size(); ++i) {
    if (FieldText(profiles[i].ConfigName, sizeof profiles[i].ConfigName) == name)
      return true;
  }
  return false;
}

}  // namespace zpk::connection
