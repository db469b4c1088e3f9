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
  // Asked at each reading of the display, so that a change of permissions shows at once.
  std::function<bool()> canWriteConfig;
  uint32_t radioChipSet = 0;
  // The "Notification" preference, read at each choice, as it may have changed since.
  std::function<uint32_t()> notification = [] { return 0u; };
};

// What the display shows: the profile choice, or a read-only text instead of it.
struct ProfileDisplay {
  bool choice = false;                   // the combo box shows; else the read-only text
  std::string text;                      // the read-only text
  std::vector<std::string> names;        // the combo box's entries (UTF-8)
  std::vector<std::string> storedNames;  // the same as the store keeps them (8-bit)
  int selected = -1;                     // the entry of the active profile; -1 for none
  bool choiceEnabled = false;
};

// What activating a profile warns about.
struct ChoiceWarnings {
  bool reboot = false;
  bool cckm = false;
};

// Reading and activating run on a worker (the registry and the driver may stall); the display
// and the warnings belong to the window thread.
class MainPageModel {
 public:
  MainPageModel(MainPageServices services, const app::TextSource& texts, app::Prompt& prompt);

  // Any thread. Reloads the configuration cache and builds the display from the store as it is
  // now, so that profiles added or renamed from outside show by their names.
  ProfileDisplay ReadDisplay();
  // Window thread: the display the page now shows.
  void Show(ProfileDisplay display) { display_ = std::move(display); }
  // Window thread: the stored name of shown entry `position`; nullopt outside the list.
  std::optional<std::string> NameAt(int position) const;
  // Any thread. Makes the profile called `storedName` the one in force and reports what the user
  // must be warned of.
  ChoiceWarnings Activate(const std::string& storedName);
  // Window thread: shows the warnings of a choice.
  void Warn(const ChoiceWarnings& warnings);

  const ProfileDisplay& display() const { return display_; }

 private:
  MainPageServices services_;
  const app::TextSource& texts_;
  app::Prompt& prompt_;
  ProfileDisplay display_;
};

}  // namespace zpk::connection
