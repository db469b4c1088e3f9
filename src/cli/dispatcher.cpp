#include "cli/dispatcher.h"

#include <CLI/CLI.hpp>
#include <algorithm>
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
  std::string adminPasswordFile;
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
  app.add_option("--admin-password-file", options->adminPasswordFile,
                 "File holding the administrator password (\"-\": standard input) for the "
                 "commands that change configuration; without it the password is asked on the "
                 "terminal. Every command takes it.");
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

// Names a command word that is neither a command nor a group ("zpkctl bogus", "zpkctl profile
// bogus"); empty when every word up to the verb is known.
std::string UnknownCommandMessage(CLI::App& app, const std::vector<std::string>& args) {
  CLI::App* level = &app;
  std::string path;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() > 1 && arg[0] == '-') {
      const CLI::Option* option = level->get_option_no_throw(arg);
      if (option == nullptr)
        option = app.get_option_no_throw(arg);
      if (option != nullptr && option->get_expected_min() > 0 && arg.find('=') == std::string::npos)
        ++i;  // the option's value
      continue;
    }
    std::vector<CLI::App*> commands = level->get_subcommands({});
    auto named = std::find_if(commands.begin(), commands.end(),
                              [&](CLI::App* command) { return command->check_name(arg); });
    CLI::App* command = named == commands.end() ? nullptr : *named;
    if (command == nullptr)
      return "unknown command: " + path + arg;
    if (command->get_subcommands({}).empty())
      return {};  // a verb: its own arguments follow
    level = command;
    path += arg + " ";
  }
  return {};
}

bool JsonAsked(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--json") != args.end();
}

// What the parser refuses: the message once on standard error and, with --json, the failure
// document on standard output.
int ReportUsageError(CliContext& context, const std::string& message) {
  context.Usage(message);
  context.err() << "Run with --help for more information.\n";
  return kExitUsage;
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
  CliContext context(out, err);
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
      return app.exit(e, out, err) == 0 ? kExitOk : kExitUsage;  // --help and the like
    context.set_json(JsonAsked(args));
    std::string unknown = UnknownCommandMessage(app, args);
    return ReportUsageError(context, unknown.empty() ? e.what() : unknown);
  }

  context.set_json(options.json);
  context.set_admin_password_file(options.adminPasswordFile);
  context.set_session_options({options.registryPath, options.runtimeDir});

  for (auto& [command, parser] : parsers) {
    if (!parser->parsed())
      continue;
    try {
      // Like the window, repair the configuration tree first when InstallKey asks for it; the
      // registry editor commands see the tree as it is.
      if (command->Group() != "reg" && context.session() != nullptr)
        session::BootstrapWhenAsked(*context.session());
      return context.Conclude(command->Execute(context));
    } catch (const std::exception& e) {  // out of memory, a file system error: fail cleanly
      context.Error(e.what());
      return context.Conclude(kExitFailed);
    }
  }
  return kExitUsage;  // unreachable: the parser requires a command
}

}  // namespace zpk::cli
