#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Runtime folders that another local user could have prepared before the programs run, for the
// tests that check they are refused.

namespace zpk::testing {

enum class UntrustedDir {
  kOpenToAll,     // a folder of this user, mode 0777
  kOtherOwner,    // a folder of user "nobody", mode 0700
  kSymbolicLink,  // a symbolic link to an otherwise fit folder
};

inline const char* UntrustedDirName(UntrustedDir kind) {
  switch (kind) {
    case UntrustedDir::kOpenToAll:
      return "open to all";
    case UntrustedDir::kOtherOwner:
      return "another owner";
    case UntrustedDir::kSymbolicLink:
      return "symbolic link";
  }
  return "";
}

// Makes `base`/run the given way and returns its path; the folder that the path leads to is
// `base`/target for the symbolic link. Empty when this process cannot make it: another owner
// takes root, whose forked child becomes "nobody" and makes the folder in a folder open to all.
inline std::string MakeUntrustedDir(UntrustedDir kind, const std::string& base) {
  const std::string run = base + "/run";
  switch (kind) {
    case UntrustedDir::kOpenToAll:
      if (mkdir(run.c_str(), 0700) != 0 || chmod(run.c_str(), 0777) != 0)
        return {};
      return run;
    case UntrustedDir::kSymbolicLink: {
      const std::string target = base + "/target";
      if (mkdir(target.c_str(), 0700) != 0 || symlink(target.c_str(), run.c_str()) != 0)
        return {};
      return run;
    }
    case UntrustedDir::kOtherOwner: {
      constexpr uid_t kNobody = 65534;
      if (geteuid() != 0 || chmod(base.c_str(), 01777) != 0)
        return {};
      pid_t child = fork();
      if (child == 0)
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && mkdir(run.c_str(), 0700) == 0 ? 0
                                                                                            : 1);
      int status = 0;
      if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        return {};
      return run;
    }
  }
  return {};
}

}  // namespace zpk::testing
