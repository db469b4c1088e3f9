#pragma once

#include <CLI/CLI.hpp>

namespace zpk::cli {

// The --global, --thirdparty and --profiles choice of the settings-file commands; naming none
// takes every part.
struct SettingsParts {
  bool global = false;
  bool thirdParty = false;
  bool profiles = false;

  void Configure(CLI::App& app) {
    app.add_flag("--global", global, "Global settings");
    app.add_flag("--thirdparty", thirdParty, "Third-party configuration");
    app.add_flag("--profiles", profiles, "Profiles");
  }
  // Every part when none was named.
  SettingsParts Chosen() const {
    if (global || thirdParty || profiles)
      return *this;
    return {true, true, true};
  }
};

}  // namespace zpk::cli
