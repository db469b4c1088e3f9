#pragma once

#include <functional>

#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/connection/profile_name_model.h"
#include "pages/connection/scan_list.h"
#include "store/config_store.h"

// "Configure" in the scan dialog: a new profile from the network of the selected row, after the
// administrator's password, the store's room and the user's Yes.

namespace zpk::connection {

struct ScanConfigureServices {
  std::function<bool()> canWriteConfig;
  app::AdminGate& gate;
  store::ConfigStore& store;
  app::Prompt& prompt;
  const app::TextSource& texts;
  // Runs the profile name dialog for the network; true when it added a profile.
  std::function<bool(const ProfilePreset&)> nameProfile;
};

// The question asked before the profile is made.
std::string CreateProfileQuestion(const ScanRow& row, const app::TextSource& texts);

// Returns true when a profile was made from the row's network.
bool ConfigureFromRow(const ScanRow& row, const ScanConfigureServices& services);

}  // namespace zpk::connection
