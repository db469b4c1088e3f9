#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace zpk::testing {

// The user and group "nobody": no file of the tests belongs to them.
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a child process that file permissions bind. Root, which they do not bind, first
// hands `owned` (the test's folder) to an unprivileged user and becomes that user. The child
// prints its own failures; its exit status carries them to the calling test.
inline void RunUnprivileged(const std::filesystem::path& owned, const std::function<void()>& body) {
  fflush(stdout);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(owned))
        if (lchown(entry.path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0)
          _exit(3);
      if (chown(owned.c_str(), kUnprivilegedId, kUnprivilegedId) != 0 ||
          setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 ||
          setuid(kUnprivilegedId) != 0 || setuid(0) == 0)
        _exit(3);
    }
    body();
    fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child died (status " << status << ")";
  ASSERT_NE(WEXITSTATUS(status), 3) << "could not become an unprivileged user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged child failed (see above)";
}

}  // namespace zpk::testing
