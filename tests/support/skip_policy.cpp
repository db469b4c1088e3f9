// Linked into every test binary: under continuous integration (ZPK_CI set, as .ci/run does) a
// skipped test fails, unless tests/allowed_skips.txt names it with the reason it may skip there.
// A skip that hides a failure on the machine that is meant to run everything is a failure.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The name patterns (fnmatch) of tests/allowed_skips.txt: the first word of each line that is
// neither empty nor a comment.
std::vector<std::string> AllowedSkips() {
  std::vector<std::string> patterns;
  std::ifstream in(ZPK_ALLOWED_SKIPS);
  std::string line;
  while (std::getline(in, line)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#')
      continue;
    patterns.push_back(line.substr(start, line.find_first_of(" \t", start) - start));
  }
  return patterns;
}

bool IsAllowed(const std::string& name) {
  for (const std::string& pattern : AllowedSkips())
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
      return true;
  return false;
}

class SkipPolicy : public ::testing::EmptyTestEventListener {
  // End events reach the listeners in reverse order: this failure is in place before the
  // printer reports the test.
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (!test.result()->Skipped())
      return;
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (!IsAllowed(name))
      ADD_FAILURE() << name << " skipped under ZPK_CI and is not in " << ZPK_ALLOWED_SKIPS;
  }
};

const bool kRegistered = [] {
  const char* ci = std::getenv("ZPK_CI");
  if (ci != nullptr && *ci != '\0')
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipPolicy);
  return true;
}();

}  // namespace
