// zpkctl talks to nothing in a runtime folder that another local user could have prepared.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "adapter/driver_commands.h"
#include "cli/cli_runner.h"
#include "cli/command.h"
#include "platform/paths.h"
#include "platform/unix_socket.h"
#include "support/temp_dir.h"
#include "support/untrusted_dir.h"

namespace zpk::cli {
namespace {

using zpk::testing::UntrustedDir;

// Each kind of untrusted runtime folder gets a listening device socket where zpkctl would connect.
// status must then fail and name the folder, both at the start of standard error and in the JSON
// error, without any connection reaching the socket.
TEST(RuntimeFolderTest, AnUntrustedFolderIsRefusedAndNothingIsSent) {
  for (UntrustedDir kind :
       {UntrustedDir::kOpenToAll, UntrustedDir::kOtherOwner, UntrustedDir::kSymbolicLink}) {
    SCOPED_TRACE(zpk::testing::UntrustedDirName(kind));
    zpk::testing::TempDir base;
    const std::string dir = zpk::testing::MakeUntrustedDir(kind, base.path());
    // An empty path means the folder could not be prepared. This is allowed only for kOtherOwner,
    // and that case is then skipped.
    if (dir.empty()) {
      ASSERT_EQ(kind, UntrustedDir::kOtherOwner) << "only another owner may need root";
      continue;
    }
    // The other user's device socket, where the link leads for a symbolic link.
    const std::string served = kind == UntrustedDir::kSymbolicLink ? base.path() + "/target" : dir;
    // For a symbolic link, the device folder and socket are made under the link's target, so
    // zpkctl would reach them only by following the link.
    ASSERT_EQ(mkdir((served + "/device").c_str(), 0700), 0);
    platform::Fd listener =
        platform::ListenStream(platform::DeviceSocketPath(served, adapter::kDeviceName));
    ASSERT_TRUE(listener.valid());

    const testing::CliRun run = testing::RunCli(
        {"--json", "--registry", base.path() + "/registry.db", "--runtime-dir", dir, "status"});
    EXPECT_EQ(run.status, kExitFailed);
    const std::string named = "the runtime directory " + dir + " ";
    EXPECT_EQ(run.err.rfind("Error: " + named, 0), 0u) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["result"], 1);
    EXPECT_EQ(document["error"].get<std::string>().rfind(named, 0), 0u) << run.out;
    // A zero-timeout poll that returns 0 means no connection is waiting on the listener.
    pollfd waiting{listener.get(), POLLIN, 0};
    EXPECT_EQ(poll(&waiting, 1, 0), 0) << "a connection reached the other user's socket";
  }
}

}  // namespace
}  // namespace zpk::cli
