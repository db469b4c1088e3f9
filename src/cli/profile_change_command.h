#pragma once

#include <string>

#include "cli/config_command.h"
#include "store/records.h"

// What "profile set" and "profile rename" share: read the named profile, change it, and commit it
// under its old name, which renames it when the change gave it another name and tells the driver
// when it is the active profile.

namespace zpk::cli {

class ProfileChangeCommand : public ConfigCommand {
 protected:
  // Changes the profile read; kExitOk, or the exit status after writing the reason.
  virtual int Change(CliContext& context, store::ProfileRecord* profile) = 0;
  int Apply(CliContext& context, session::Session& session) final;

  std::string name_;  // of the profile to change
};

}  // namespace zpk::cli
