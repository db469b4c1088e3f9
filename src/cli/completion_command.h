#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "cli/command.h"

namespace zpk::cli {

// completion bash|zsh|fish: prints the shell's completion script. completion words -- WORD...:
// prints, one per line, what may follow WORD... on a zpkctl command line, the shells' scripts
// ask it at each Tab. Hidden from --help; it never bootstraps or creates a registry.
class CompletionCommand : public Command {
 public:
  std::string Group() const override { return ""; }
  std::string Name() const override { return "completion"; }
  std::string Description() const override {
    return "Print the completion script of a shell (bash, zsh, fish)";
  }
  bool Hidden() const override { return true; }
  bool BootstrapsFirst() const override { return false; }
  void Configure(CLI::App& app) override;
  int Execute(CliContext& context) override;

 private:
  void PrintCandidates(CliContext& context) const;

  CLI::App* root_ = nullptr;
  std::string what_;
  std::vector<std::string> words_;
};

}  // namespace zpk::cli
