/*
 * Works out shell completion from the parser tree: the command line is walked to its current
 * position, then whatever may follow there is gathered from the reached command's subcommands,
 * positionals and options. The whole-tree listings of command paths and long options walk the tree
 * recursively.
 */
#include "cli/completion.h"

#include <algorithm>

#include "cli/command_line_walk.h"
#include "store/record_fields.h"

namespace zpk::cli {

namespace {

void AddFieldName(const store::RecordField& field, std::vector<std::string>* words) {
  // A field is offered as "name=", so the shell leaves the cursor ready for its value.
  if (field.kind != store::FieldKind::kSecret)  // secrets have options of their own
    words->push_back(std::string(field.name) + "=");
}

// The fields FIELD=VALUE may name in the record of a command group.
std::vector<std::string> FieldAssignments(const std::string& group) {
  // An unknown group, or one without records, gets no field names.
  std::vector<std::string> words;
  if (group == "profile") {
    for (const store::RecordField& field : store::kProfileFields)
      AddFieldName(field, &words);
  } else if (group == "thirdparty") {
    for (const store::RecordField& field : store::kThirdPartyFields)
      AddFieldName(field, &words);
  } else if (group == "global") {
    for (const store::GlobalNumericField& entry : store::kGlobalNumericFields)
      AddFieldName(entry.field, &words);
    AddFieldName(store::kCertPathField, &words);
  }
  return words;
}

// The values of a membership check, which the option's type name carries as "TEXT:{on,off,show}".
std::vector<std::string> Choices(const CLI::Option& option) {
  std::string type = option.get_type_name();
  size_t open = type.find(":{");
  size_t close = type.find('}', open);
  if (open == std::string::npos || close == std::string::npos)
    return {};
  std::vector<std::string> choices;
  // With "TEXT:{on,off,show}" the list becomes "on,off,show,"; the trailing comma lets the loop
  // take the last choice too, giving on, off and show. Without the braces there are no choices.
  std::string list = type.substr(open + 2, close - open - 2) + ",";
  for (size_t start = 0, comma; (comma = list.find(',', start)) != std::string::npos;
       start = comma + 1)
    choices.push_back(list.substr(start, comma - start));
  return choices;
}

std::vector<CLI::Option*> Positionals(CLI::App& command) {
  return command.get_options([](CLI::Option* option) { return option->get_positional(); });
}

// What the verb's argument number `index` takes, by the argument's name.
void AddArgumentCandidates(const CommandLinePosition& position, CompletionCandidates* candidates) {
  std::vector<CLI::Option*> positionals = Positionals(*position.command);
  size_t index = position.arguments;
  // Words past the last positional still go to it only when it takes more than one item: with two
  // positionals, the second a list, and five arguments, the index becomes 1.
  if (index >= positionals.size()) {
    if (positionals.empty() || positionals.back()->get_items_expected_max() <= 1)
      return;
    index = positionals.size() - 1;  // a list takes every further word
  }
  CLI::Option& argument = *positionals[index];
  const std::string& name = argument.get_name();
  // The group is the path's first word, so "profile show" gives "profile".
  std::string group = position.path.substr(0, position.path.find(' '));
  if (name == "FIELD=VALUE") {
    candidates->words = FieldAssignments(group);
  } else if (name == "FILE") {
    candidates->files = true;
  } else if (group == "profile" &&
             (name == "OLD" || (name == "NAME" && position.path != "profile add"))) {
    // OLD, and NAME outside "profile add", name an existing profile; the NAME of "profile add" is
    // a new one, so no stored names are offered for it.
    candidates->profileNames = true;
  } else {
    candidates->words = Choices(argument);
  }
}

void AddLongOptions(CLI::App& command, std::vector<std::string>* words) {
  for (CLI::Option* option : command.get_options()) {
    for (const std::string& name : option->get_lnames()) {
      std::string word = "--" + name;
      // An option shared by a command and the root is offered only once.
      if (std::find(words->begin(), words->end(), word) == words->end())
        words->push_back(word);
    }
  }
}

void AddVisibleSubcommands(CLI::App& command, std::vector<std::string>* words) {
  for (CLI::App* subcommand : command.get_subcommands({})) {
    // Subcommands placed in the empty group are the hidden ones, so they are left out.
    if (!subcommand->get_group().empty())
      words->push_back(subcommand->get_name());
  }
}

void AddCommandPaths(CLI::App& command, const std::string& prefix,
                     std::vector<std::string>* paths) {
  for (CLI::App* subcommand : command.get_subcommands({})) {
    std::string path = prefix + subcommand->get_name();
    // Only leaves are commands; a group adds its name and a space to the prefix of its children,
    // giving paths such as "profile show".
    if (subcommand->get_subcommands({}).empty())
      paths->push_back(path);
    else
      AddCommandPaths(*subcommand, path + " ", paths);
  }
}

void AddTreeOptions(CLI::App& command, std::vector<std::string>* options) {
  AddLongOptions(command, options);
  for (CLI::App* subcommand : command.get_subcommands({}))
    AddTreeOptions(*subcommand, options);
}

}  // namespace

CompletionCandidates CandidatesAfter(CLI::App& root, const std::vector<std::string>& words) {
  CompletionCandidates candidates;
  CommandLinePosition position = WalkCommandLine(root, words);
  // Past an unknown command word nothing fits, so nothing is offered.
  if (!position.unknownWord.empty())
    return candidates;
  if (position.awaitedOption != nullptr) {
    candidates.words = Choices(*position.awaitedOption);
    // An option's value is completed with its choices, or with file names when it has none.
    candidates.files = candidates.words.empty();
    return candidates;
  }
  if (position.command->get_subcommands({}).empty())
    AddArgumentCandidates(position, &candidates);
  else
    AddVisibleSubcommands(*position.command, &candidates.words);
  AddLongOptions(*position.command, &candidates.words);
  if (position.command != &root)
    AddLongOptions(root, &candidates.words);  // the global options follow any command
  return candidates;
}

std::vector<std::string> CommandPaths(CLI::App& root) {
  std::vector<std::string> paths;
  AddCommandPaths(root, "", &paths);
  return paths;
}

std::vector<std::string> LongOptions(CLI::App& root) {
  std::vector<std::string> options;
  AddTreeOptions(root, &options);
  return options;
}

}  // namespace zpk::cli
