#pragma once

#include <string>

namespace CLI {
class App;
}

namespace zpk::cli {

class CliContext;

// Exit statuses of zpkctl.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // refused or failed; the reason is on standard error
constexpr int kExitUsage = 2;

// What a command says when its change reached the store but no adapter took it.
inline constexpr const char* kNotChanged = "the adapter did not get the change";

// One zpkctl command ("reg query", "status", "profile add", ...). A command declares its
// options and positionals on the parser it is given, which fill its own members, and runs with
// the context once the whole command line has been parsed.
//
// Administrator mode is not the dispatcher's business: a command that changes configuration
// asks for it itself (terminal prompt or --admin-password-file) before it writes.
class Command {
 public:
  virtual ~Command() = default;

  // The group word ("reg", "profile") or empty for a top-level command.
  virtual std::string Group() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  // A hidden command is left out of --help (the shells' completion helper).
  virtual bool Hidden() const { return false; }
  // Whether the configuration tree is bootstrapped before the command runs, as the window does
  // at start; the registry editor commands see the tree as it is.
  virtual bool BootstrapsFirst() const { return Group() != "reg"; }
  // Adds the command's options and positionals to its own subcommand parser.
  virtual void Configure(CLI::App& app) = 0;
  // Runs the command; returns kExitOk, kExitFailed or kExitUsage.
  virtual int Execute(CliContext& context) = 0;
};

}  // namespace zpk::cli
