#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/prompt.h"
#include "app/text_source.h"
#include "session/config_cache.h"
#include "store/config_store.h"

// The profile name dialog: a new profile from the new-profile defaults, named by the user and
// added to the store. Opened empty, or with a network's SSID and security; a network whose SSID
// is free as a profile name gets its profile at once.

namespace zpk::connection {

// A network to build the profile for.
struct ProfilePreset {
  std::string ssid;  // 8-bit, as the air carries it
  uint32_t wepType = 0;
  uint32_t eapType = 0;
};

enum class NameOutcome {
  kStay,    // the name was refused; the dialog stays open
  kAdded,   // the profile was added; the dialog closes with OK
  kFailed,  // the store is full or refused the profile; the dialog closes as a failure
};

class ProfileNameModel {
 public:
  ProfileNameModel(store::ConfigStore& store, session::wifiManager& cache, app::Prompt& prompt,
                   const app::TextSource& texts);

  // Builds the new profile. Returns true when the preset's SSID is free as a name, so that the
  // dialog runs Accept(proposal()) at once.
  bool Start(const std::optional<ProfilePreset>& preset);
  // The text the name box starts with (UTF-8).
  const std::string& proposal() const { return proposal_; }
  // Names and adds the profile (OK or Enter), telling the user what failed.
  NameOutcome Accept(const std::string& typed);

  const store::ProfileRecord& profile() const { return profile_; }

 private:
  bool NameTaken(const std::string& name);

  store::ConfigStore& store_;
  session::wifiManager& cache_;
  app::Prompt& prompt_;
  const app::TextSource& texts_;
  store::ProfileRecord profile_{};
  std::string proposal_;
};

}  // namespace zpk::connection
