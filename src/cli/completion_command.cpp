#include "cli/completion_command.h"

#include <unistd.h>

#include "cli/cli_context.h"
#include "cli/completion.h"
#include "cli/completion_scripts.h"
#include "platform/paths.h"
#include "session/session.h"
#include "session/text_narrowing.h"

namespace zpk::cli {

namespace {

constexpr const char* kCandidatesMode = "words";
constexpr const char* kFilesLine = "@files";

// The value of `option` on the command line being completed ("--registry PATH" or
// "--registry=PATH"); empty when it is not there.
std::string OptionValue(const std::vector<std::string>& words, const std::string& option) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == option && i + 1 < words.size())
      return words[i + 1];
    if (words[i].rfind(option + "=", 0) == 0)
      return words[i].substr(option.size() + 1);
  }
  return {};
}

// The names of the stored profiles, from the registry the completed command line would use; none
// when that registry does not exist (a Tab creates no store).
std::vector<std::string> StoredProfileNames(const std::vector<std::string>& words) {
  session::SessionOptions options{OptionValue(words, "--registry"),
                                  OptionValue(words, "--runtime-dir")};
  if (access(platform::LocateRegistry(options.registryPath).path.c_str(), F_OK) != 0)
    return {};
  std::string error;
  std::unique_ptr<session::Session> session = session::Session::Open(options, &error);
  if (!session)
    return {};
  store::ProfileRecord profiles[store::kMaxProfiles];
  uint32_t count = 0;
  uint32_t missing = 0;
  session->store().ReadAllProfiles(profiles, &count, &missing);
  std::vector<std::string> names;
  for (uint32_t i = 0; i < count; ++i) {
    if (((missing >> i) & 1u) == 0)
      names.push_back(session::WidenField(profiles[i].ConfigName, sizeof profiles[i].ConfigName));
  }
  return names;
}

}  // namespace

void CompletionCommand::Configure(CLI::App& app) {
  root_ = app.get_parent();
  app.add_option("SHELL", what_, "bash, zsh or fish")
      ->required()
      ->check(CLI::IsMember({"bash", "zsh", "fish", kCandidatesMode}));
  app.add_option("WORDS", words_, "With \"words --\": the command line so far");
}

int CompletionCommand::Execute(CliContext& context) {
  if (what_ == kCandidatesMode)
    PrintCandidates(context);
  else
    context.out() << CompletionScript(what_);
  return kExitOk;
}

void CompletionCommand::PrintCandidates(CliContext& context) const {
  CompletionCandidates candidates = CandidatesAfter(*root_, words_);
  for (const std::string& word : candidates.words)
    context.out() << word << '\n';
  if (candidates.files)
    context.out() << kFilesLine << '\n';
  if (candidates.profileNames) {
    for (const std::string& name : StoredProfileNames(words_))
      context.out() << name << '\n';
  }
}

}  // namespace zpk::cli
