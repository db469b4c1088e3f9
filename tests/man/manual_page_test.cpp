// The manual page of zpkctl names every command and every option its parser knows, so that the
// two cannot drift apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/completion.h"
#include "cli/zpkctl_parser.h"

namespace zpk::cli {
namespace {

std::string ManualPageSource() {
  const char* sourceDir = std::getenv("ZPK_SOURCE_DIR");
  std::ifstream file(std::string(sourceDir ? sourceDir : ".") + "/man/zpkctl.1.scd");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ManualPageTest, NamesEveryCommandAndOption) {
  std::string page = ManualPageSource();
  ASSERT_FALSE(page.empty()) << "man/zpkctl.1.scd not found";
  std::unique_ptr<ZpkctlParser> parser = MakeZpkctlParser();
  // Named in bold, as the page names its commands and options: *reg query*, *--registry*.
  for (const std::string& command : CommandPaths(parser->app))
    EXPECT_NE(page.find("*" + command + "*"), std::string::npos) << "command " << command;
  for (const std::string& option : LongOptions(parser->app))
    EXPECT_NE(page.find("*" + option + "*"), std::string::npos) << "option " << option;
}

}  // namespace
}  // namespace zpk::cli
