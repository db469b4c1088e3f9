#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace zpk::cli {

// What a shell may offer for the word under the cursor of a zpkctl command line.
struct CompletionCandidates {
  std::vector<std::string> words;  // commands, options, fields ("WEPType="), choices
  bool files = false;              // file names as well
  bool profileNames = false;       // the stored profiles' names as well
};

// The candidates after `words` (the command line without the program name, up to the word
// under the cursor), read from the parser tree under `root`: a group's commands, a verb's
// options and the global ones, and for a verb's argument what its name says it takes (a stored
// profile, a record field, a file, one of its choices). Hidden commands are not offered.
CompletionCandidates CandidatesAfter(CLI::App& root, const std::vector<std::string>& words);

// Every command ("reg query", "status", "completion") of the tree under `root`, hidden ones
// included.
std::vector<std::string> CommandPaths(CLI::App& root);

// Every long option ("--registry", "--count") of the tree under `root`, without repeats.
std::vector<std::string> LongOptions(CLI::App& root);

}  // namespace zpk::cli
