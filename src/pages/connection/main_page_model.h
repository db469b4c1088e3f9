#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/prompt.h"
#include "app/text_source.h"
#include "session/config_cache.h"
#include "store/config_store.h"
#include "store/global_settings.h"

// The main page's profile display and profile choice: which configuration is in force, the
// profiles to choose from, and what activating one warns about.

namespace zpk::connection {

// What the page works with; all of it outlives the model.
struct MainPageServices {
  store::ConfigStore& store;
  store::GlobalSettings& globals;
  session::wifiManager& cache;
  std::function<bool()> canWriteConfig;
  uint32_t radioChipSet = 0;
  std::optional<uint32_t> notification;  // the "Notification" preference
};

// What the display shows: the profile choice, or a read-only text instead of it.
struct ProfileDisplay {
  bool choice = false;             // the combo box shows; else the read-only text
  std::string text;                // the read-only text
  std::vector<std::string> names;  // the combo box's entries (UTF-8)
  int selected = -1;               // the entry of the active profile; -1 for none
  bool choiceEnabled = false;
};

class MainPageModel {
 public:
  MainPageModel(MainPageServices services, const app::TextSource& texts, app::Prompt& prompt);

  // Reloads the configuration cache and rebuilds the display from the store as it is now.
  const ProfileDisplay& Refresh();
  // The user picked entry `position` of the shown list: activates that profile by the name shown
  // and warns as configured. Does nothing for a position outside the list.
  void Choose(int position);

  const ProfileDisplay& display() const { return display_; }

 private:
  void WarnAfterChoice(const store::ProfileRecord& chosen);

  MainPageServices services_;
  const app::TextSource& texts_;
  app::Prompt& prompt_;
  ProfileDisplay display_;
  std::vector<std::string> storedNames_;  // the shown names as the store keeps them (8-bit)
};

}  // namespace zpk::connection
