#include "cli/dispatcher.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "cli/cli_context.h"
#include "cli/command_list.h"
#include "session/bootstrap.h"

namespace zpk::cli {

namespace {

struct GlobalOptions {
  std::string registryPath;
  std::string runtimeDir;
  bool json = false;
};

void AddGlobalOptions(CLI::App& app, GlobalOptions* options) {
  app.add_option("--registry", options->registryPath,
                 "Registry database (default: $ZPK_REGISTRY, else "
                 "$XDG_STATE_HOME/zpk/registry.db)");
  app.add_option("--runtime-dir", options->runtimeDir,
                 "Directory of the adapter's sockets (default: $ZPK_RUNTIME_DIR, else "
                 "$XDG_RUNTIME_DIR/zpk, else /tmp/zpk-<uid>)");
  app.add_flag("--json", options->json, "Print one JSON document on standard output");
}

// Adds every command under its group's parser; returns each command's own parser.
std::vector<std::pair<Command*, CLI::App*>> AddCommands(
    CLI::App& app, const std::vector<std::unique_ptr<Command>>& commands) {
  std::map<std::string, CLI::App*> groups;
  std::vector<std::pair<Command*, CLI::App*>> parsers;
  for (const auto& command : commands) {
    CLI::App* parent = &app;
    if (!command->Group().empty()) {
      CLI::App*& group = groups[command->Group()];
      if (!group) {
        group = app.add_subcommand(command->Group(), GroupDescription(command->Group()));
        group->require_subcommand(1);
        group->fallthrough();
      }
      parent = group;
    }
    CLI::App* own = parent->add_subcommand(command->Name(), command->Description());
    own->fallthrough();  // global options may follow the command
    command->Configure(*own);
    parsers.emplace_back(command.get(), own);
  }
  return parsers;
}

}  // namespace

int RunZpkctl(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app("Kestu Connection Manager, command line", "zpkctl");
  app.require_subcommand(1);
  GlobalOptions options;
  AddGlobalOptions(app, &options);
  std::vector<std::unique_ptr<Command>> commands = AllCommands();
  auto parsers = AddCommands(app, commands);

  std::vector<const char*> argv{"zpkctl"};
  for (const std::string& arg : args)
    argv.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;
  }

  CliContext context(out, err);
  context.set_json(options.json);
  context.set_session_options({options.registryPath, options.runtimeDir});

  for (auto& [command, parser] : parsers) {
    if (!parser->parsed())
      continue;
    try {
      // Like the window, repair the configuration tree first when InstallKey asks for it; the
      // registry editor commands see the tree as it is.
      if (command->Group() != "reg" && context.session() != nullptr)
        session::BootstrapWhenAsked(*context.session());
      return command->Execute(context);
    } catch (const std::exception& e) {  // out of memory, a file system error: fail cleanly
      context.Error(e.what());
      return kExitFailed;
    }
  }
  return kExitUsage;  // unreachable: the parser requires a command
}

}  // namespace zpk::cli
