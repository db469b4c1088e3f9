/*
 * Builds zpkctl's parser from the global options and every command from AllCommands. A command
 * with a group is placed under a group parser, which is made once and shared. Each command's own
 * parser is kept beside it for the dispatcher.
 */
#include "cli/zpkctl_parser.h"

#include <map>

#include "cli/command_list.h"
#include "platform/build_version.h"

namespace zpk::cli {

namespace {

void AddGlobalOptions(CLI::App& app, GlobalOptions* options) {
  app.add_option("--registry", options->registryPath,
                 "Registry database (default: $ZPK_REGISTRY, else "
                 "$XDG_STATE_HOME/zpk/registry.db)");
  app.add_option("--runtime-dir", options->runtimeDir,
                 "Directory of the adapter's sockets (default: $ZPK_RUNTIME_DIR, else "
                 "$XDG_RUNTIME_DIR/zpk, else /tmp/zpk-<uid>)");
  app.add_flag("--json", options->json, "Print one JSON document on standard output");
  app.add_option("--admin-password-file", options->adminPasswordFile,
                 "File holding the administrator password (\"-\": standard input) for the "
                 "commands that change configuration; without it the password is asked on the "
                 "terminal. Every command takes it.");
}

// Adds every command under its group's parser; returns each command's own parser.
std::vector<std::pair<Command*, CLI::App*>> AddCommands(
    CLI::App& app, const std::vector<std::unique_ptr<Command>>& commands) {
  // The first command naming a group creates its parser; later commands of that group reuse it
  // through this map.
  std::map<std::string, CLI::App*> groups;
  std::vector<std::pair<Command*, CLI::App*>> parsers;
  for (const auto& command : commands) {
    CLI::App* parent = &app;
    if (!command->Group().empty()) {
      CLI::App*& group = groups[command->Group()];
      if (!group) {
        group = app.add_subcommand(command->Group(), GroupDescription(command->Group()));
        // With exactly one subcommand required, "zpkctl thirdparty" on its own is a parse error,
        // not a silent no-op.
        group->require_subcommand(1);
        // This lets options the group does not know pass up to the top parser, so global options
        // may stand after the group name.
        group->fallthrough();
      }
      parent = group;
    }
    CLI::App* own = parent->add_subcommand(command->Name(), command->Description());
    own->fallthrough();  // global options may follow the command
    if (command->Hidden())
      own->group("");  // CLI11 leaves a command of no group out of --help
    command->Configure(*own);
    parsers.emplace_back(command.get(), own);
  }
  return parsers;
}

}  // namespace

std::unique_ptr<ZpkctlParser> MakeZpkctlParser() {
  auto parser = std::make_unique<ZpkctlParser>();
  parser->app.require_subcommand(1);
  parser->app.set_version_flag("--version", "zpkctl " + std::string(platform::kBuildVersionText));
  AddGlobalOptions(parser->app, &parser->options);
  // The commands are stored in the parser before their parsers are built, so the Command pointers
  // in `parsers` stay valid as long as the parser lives.
  parser->commands = AllCommands();
  parser->parsers = AddCommands(parser->app, parser->commands);
  return parser;
}

}  // namespace zpk::cli
