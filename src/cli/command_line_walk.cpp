/*
 * Replays a partial command line against the parser tree without running it, so that callers learn
 * which command the words reach and what is still pending.
 */
#include "cli/command_line_walk.h"

#include <algorithm>

namespace zpk::cli {

namespace {

bool IsOptionWord(const std::string& word) {
  // A lone "-" is not an option word, so it is taken as an argument or command word like any
  // other.
  return word.size() > 1 && word[0] == '-';
}

CLI::Option* FindOption(CLI::App& root, CLI::App& command, const std::string& word) {
  std::string name = word.substr(0, word.find('='));
  CLI::Option* option = command.get_option_no_throw(name);
  return option != nullptr ? option : root.get_option_no_throw(name);
}

CLI::App* FindSubcommand(CLI::App& command, const std::string& word) {
  std::vector<CLI::App*> subcommands = command.get_subcommands({});
  auto named = std::find_if(subcommands.begin(), subcommands.end(),
                            [&](CLI::App* subcommand) { return subcommand->check_name(word); });
  return named == subcommands.end() ? nullptr : *named;
}

}  // namespace

CommandLinePosition WalkCommandLine(CLI::App& root, const std::vector<std::string>& words) {
  CommandLinePosition position;
  position.command = &root;
  // Example: "profile show --registry r.db home" ends at "profile show" with one argument, because
  // r.db is skipped as the option's value.
  for (const std::string& word : words) {
    if (position.awaitedOption != nullptr) {
      position.awaitedOption = nullptr;  // this word is its value
      continue;
    }
    if (IsOptionWord(word)) {
      CLI::Option* option = FindOption(root, *position.command, word);
      // An option that takes a value and has no "=value" makes the next word its value; flags
      // expect no value and take nothing.
      if (option != nullptr && option->get_expected_min() > 0 &&
          word.find('=') == std::string::npos)
        position.awaitedOption = option;
      continue;
    }
    if (position.command->get_subcommands({}).empty()) {
      ++position.arguments;  // a verb's argument
      continue;
    }
    CLI::App* subcommand = FindSubcommand(*position.command, word);
    // For "profile shw" the walk stops at "shw", with the command and path still at "profile".
    if (subcommand == nullptr) {
      position.unknownWord = word;
      return position;
    }
    position.command = subcommand;
    position.path += (position.path.empty() ? "" : " ") + word;
  }
  return position;
}

}  // namespace zpk::cli
