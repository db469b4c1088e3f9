/*
 * Lists every zpkctl command in one place, in the order help shows them, and gives the description
 * of each command group; each command object then declares its own parser through Configure.
 */
#include "cli/command_list.h"

#include "cli/completion_command.h"
#include "cli/global_set_command.h"
#include "cli/global_show_command.h"
#include "cli/log_level_command.h"
#include "cli/ping_command.h"
#include "cli/profile_activate_command.h"
#include "cli/profile_add_command.h"
#include "cli/profile_delete_command.h"
#include "cli/profile_list_command.h"
#include "cli/profile_rename_command.h"
#include "cli/profile_set_command.h"
#include "cli/profile_show_command.h"
#include "cli/radio_command.h"
#include "cli/reg_add_command.h"
#include "cli/reg_delete_command.h"
#include "cli/reg_export_command.h"
#include "cli/reg_import_command.h"
#include "cli/reg_query_command.h"
#include "cli/renew_command.h"
#include "cli/report_command.h"
#include "cli/scan_command.h"
#include "cli/settings_export_command.h"
#include "cli/settings_fileinfo_command.h"
#include "cli/settings_import_command.h"
#include "cli/status_command.h"
#include "cli/thirdparty_set_command.h"
#include "cli/thirdparty_show_command.h"

namespace zpk::cli {

std::string GroupDescription(const std::string& group) {
  // Only "reg" has its own text; any other group gets its name followed by "commands", so
  // "profile" gives "profile commands".
  if (group == "reg")
    return "The registry, with registry-editor key names (HKEY_LOCAL_MACHINE\\... or HKLM\\...)";
  return group + " commands";
}

std::vector<std::unique_ptr<Command>> AllCommands() {
  // Each call builds new command objects, so the members their parsers fill start out empty; the
  // caller owns the objects.
  std::vector<std::unique_ptr<Command>> commands;
  // The registry editor commands come first; by their group they are the ones that see the tree
  // without a bootstrap before they run.
  commands.push_back(std::make_unique<RegQueryCommand>());
  commands.push_back(std::make_unique<RegAddCommand>());
  commands.push_back(std::make_unique<RegDeleteCommand>());
  commands.push_back(std::make_unique<RegImportCommand>());
  commands.push_back(std::make_unique<RegExportCommand>());
  commands.push_back(std::make_unique<StatusCommand>());
  commands.push_back(std::make_unique<ScanCommand>());
  commands.push_back(std::make_unique<SettingsExportCommand>());
  commands.push_back(std::make_unique<SettingsImportCommand>());
  commands.push_back(std::make_unique<SettingsFileInfoCommand>());
  // The commands of a group stay next to each other in the list, here the profile commands from
  // listing through activation.
  commands.push_back(std::make_unique<ProfileListCommand>());
  commands.push_back(std::make_unique<ProfileShowCommand>());
  commands.push_back(std::make_unique<ProfileAddCommand>());
  commands.push_back(std::make_unique<ProfileSetCommand>());
  commands.push_back(std::make_unique<ProfileRenameCommand>());
  commands.push_back(std::make_unique<ProfileDeleteCommand>());
  commands.push_back(std::make_unique<ProfileActivateCommand>());
  commands.push_back(std::make_unique<GlobalShowCommand>());
  commands.push_back(std::make_unique<GlobalSetCommand>());
  commands.push_back(std::make_unique<ThirdPartyShowCommand>());
  commands.push_back(std::make_unique<ThirdPartySetCommand>());
  commands.push_back(std::make_unique<RadioCommand>());
  commands.push_back(std::make_unique<PingCommand>());
  commands.push_back(std::make_unique<RenewCommand>());
  commands.push_back(std::make_unique<ReconnectCommand>());
  commands.push_back(std::make_unique<ReportCommand>());
  commands.push_back(std::make_unique<LogLevelShowCommand>());
  commands.push_back(std::make_unique<LogLevelSetCommand>());
  // The completion command comes last; it hides itself from help and never bootstraps, so its
  // position does not change what help lists.
  commands.push_back(std::make_unique<CompletionCommand>());
  return commands;
}

}  // namespace zpk::cli
