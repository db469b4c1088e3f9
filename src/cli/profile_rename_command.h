/*
 * Renames a profile: the base command reads OLD, Change writes NEW into the record's ConfigName,
 * and the base commits the record under OLD.
 */
#pragma once

#include <string>

#include "cli/profile_change_command.h"

namespace zpk::cli {

// profile rename OLD NEW.
class ProfileRenameCommand : public ProfileChangeCommand {
 public:
  std::string Group() const override { return "profile"; }
  std::string Name() const override { return "rename"; }
  std::string Description() const override { return "Rename a profile (administrator)"; }

 protected:
  void ConfigureOptions(CLI::App& app) override;
  int Change(CliContext& context, store::ProfileRecord* profile) override;

 private:
  std::string newName_;
};

}  // namespace zpk::cli
