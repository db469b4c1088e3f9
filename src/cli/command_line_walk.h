#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace zpk::cli {

// Where a zpkctl command line stands after its words (without the program name): the deepest
// command its words name, the arguments given to that command, and an option still waiting for
// its value. The dispatcher names an unknown command with it; completion offers what may follow.
struct CommandLinePosition {
  CLI::App* command = nullptr;           // the root, a group or a verb
  std::string path;                      // the words that named it: "", "profile", "profile show"
  std::string unknownWord;               // a word that names no command where one was expected
  size_t arguments = 0;                  // words given to the verb that are not options
  CLI::Option* awaitedOption = nullptr;  // the last word is an option that takes a value
};

// Walks `words` from `root`. An option is looked up at the command reached so far, then among
// the root's (global) options; "--name=value" carries its value. The walk stops at an unknown
// command word.
CommandLinePosition WalkCommandLine(CLI::App& root, const std::vector<std::string>& words);

}  // namespace zpk::cli
