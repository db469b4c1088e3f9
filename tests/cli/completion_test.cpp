/*
 * Checks shell completion against the command table built by MakeZpkctlParser. CandidatesAfter
 * takes the words typed before the cursor and returns candidate words plus two flags: whether file
 * names or stored profile names belong at the cursor. CommandPaths and LongOptions list the
 * table's command paths and long options, and the second test checks a few entries of each.
 */
#include "cli/completion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/zpkctl_parser.h"

namespace zpk::cli {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// One completion row. The candidate words must contain each offered entry and none of the
// notOffered ones, and both flags must match exactly.
struct Case {
  const char* name;
  std::vector<std::string> words;  // before the cursor
  std::vector<std::string> offered;
  std::vector<std::string> notOffered;
  bool files = false;
  bool profileNames = false;
};

// Rows cover the top level, a group's verbs, global options placed before the command, an option
// whose value is a file, and positions that take a stored profile name. They also cover field
// assignments offered as NAME= prefixes, which keep being offered after earlier ones, a command's
// fixed choices, and an unknown command that offers nothing.
TEST(CompletionTest, CandidatesFollowTheCommandTable) {
  const Case cases[] = {
      {"commands and global options",
       {},
       {"reg", "status", "profile", "global", "log-level", "--registry", "--json", "--version"},
       {"completion", "query", "--count"}},
      {"a group's verbs", {"profile"}, {"list", "show", "activate", "--help"}, {"status"}},
      {"a global option before the command", {"--registry", "/tmp/r.db"}, {"reg", "scan"}, {}},
      {"a verb's options with the global ones",
       {"ping"},
       {"--count", "--payload", "--registry"},
       {"status"}},
      {"an option's value is a file", {"--registry"}, {}, {"reg"}, true},
      {"profile names", {"profile", "activate"}, {}, {}, false, true},
      {"profile names after global options",
       {"--json", "profile", "show"},
       {"--help"},
       {},
       false,
       true},
      {"a new profile's name is not a stored one", {"profile", "add"}, {"--passphrase-file"}, {}},
      {"fields of a profile after its name",
       {"profile", "set", "Office"},
       {"SSID=", "WEPType=", "--wep-key"},
       {"Save1=", "Office"}},
      {"global fields", {"global", "set"}, {"RoamTrigger=", "certPath="}, {"SSID="}},
      {"global fields keep coming", {"global", "set", "RoamTrigger=2"}, {"PingDelay="}, {}},
      {"third-party fields", {"thirdparty", "set"}, {"ClientName=", "TxPower="}, {"SSID="}},
      {"a command's choices", {"radio"}, {"on", "off", "show"}, {}},
      {"nothing after the last argument", {"radio", "on"}, {"--json"}, {"on"}},
      {"a file argument", {"reg", "import"}, {}, {}, true},
      {"an unknown command", {"bogus"}, {}, {"reg", "--json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own parser and table.
    std::unique_ptr<ZpkctlParser> parser = MakeZpkctlParser();
    CompletionCandidates candidates = CandidatesAfter(parser->app, c.words);
    for (const std::string& word : c.offered)
      EXPECT_THAT(candidates.words, Contains(word));
    for (const std::string& word : c.notOffered)
      EXPECT_THAT(candidates.words, Not(Contains(word)));
    EXPECT_EQ(candidates.files, c.files);
    EXPECT_EQ(candidates.profileNames, c.profileNames);
  }
}

// Command paths name runnable commands, so "log-level set" appears but the bare group "profile"
// does not. The completion command is listed and itself has candidates to offer.
TEST(CompletionTest, ThePathsAndOptionsNameTheWholeTable) {
  std::unique_ptr<ZpkctlParser> parser = MakeZpkctlParser();
  EXPECT_THAT(CommandPaths(parser->app),
              AllOf(Contains("reg query"), Contains("status"), Contains("log-level set"),
                    Contains("completion"), Not(Contains("profile"))));
  EXPECT_THAT(LongOptions(parser->app),
              AllOf(Contains("--registry"), Contains("--refreshes"), Contains("--wep-key")));
  EXPECT_THAT(CandidatesAfter(parser->app, {"completion"}).words, Not(IsEmpty()));
}

}  // namespace
}  // namespace zpk::cli
