#include "cli/dispatcher.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>

#include "cli/cli_context.h"
#include "cli/command_line_walk.h"
#include "cli/zpkctl_parser.h"
#include "session/bootstrap.h"

namespace zpk::cli {

namespace {

// Names a command word that is neither a command nor a group ("zpkctl bogus", "zpkctl profile
// bogus"); empty when every word up to the verb is known.
std::string UnknownCommandMessage(CLI::App& app, const std::vector<std::string>& args) {
  CommandLinePosition position = WalkCommandLine(app, args);
  if (position.unknownWord.empty())
    return {};
  return "unknown command: " + position.path + (position.path.empty() ? "" : " ") +
         position.unknownWord;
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
  std::unique_ptr<ZpkctlParser> parser = MakeZpkctlParser();
  CLI::App& app = parser->app;
  const GlobalOptions& options = parser->options;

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

  for (auto& [command, own] : parser->parsers) {
    if (!own->parsed())
      continue;
    try {
      // Like the window, repair the configuration tree first when InstallKey asks for it; the
      // registry editor commands see the tree as it is.
      if (command->BootstrapsFirst() && context.session() != nullptr)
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
