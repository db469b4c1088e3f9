#pragma once

#include <string>
#include <vector>

// Runs zpkctl against one store, as the harnesses' writers and readers do: each run is a process
// of its own, its output captured in files of a scratch directory.

namespace zpk::reliability {

struct ZpkctlResult {
  int status = -1;  // the exit status; -1 when the run was killed or did not end in time
  std::string out;
  std::string err;
};

class ZpkctlRunner {
 public:
  // `scratch` holds this runner's output files; `name` keeps them apart from other runners'.
  ZpkctlRunner(std::string zpkctl, std::string registry, std::string runtimeDir,
               std::string scratch, std::string name);

  // zpkctl --registry ... --runtime-dir ... ARGS.
  ZpkctlResult Run(const std::vector<std::string>& args);
  // Runs a command that needs the administrator password with --admin-password-file, trying the
  // password files in turn while the password is refused (another run may have changed it).
  ZpkctlResult RunAsAdmin(std::vector<std::string> args);
  // The files holding the administrator passwords that may be in force.
  void set_admin_password_files(std::vector<std::string> files) {
    adminPasswordFiles_ = std::move(files);
    current_ = 0;
  }

 private:
  std::string zpkctl_, registry_, runtimeDir_, outPath_, errPath_;
  std::vector<std::string> adminPasswordFiles_;
  size_t current_ = 0;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Writes `text` with a newline into `path` (mode 0600); the path.
std::string WriteSecretFile(const std::string& path, const std::string& text);

}  // namespace zpk::reliability
