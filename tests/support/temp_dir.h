#pragma once

#include <stdlib.h>
#include <string.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zpk::testing {

// A temporary directory of its own (mkdtemp), removed with everything in it. Throws when none can
// be made, so that the test using it fails instead of working in a shared or missing folder.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zpktestXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder from " + pattern + ": " +
                               strerror(errno));
    path_ = pattern;
  }
  ~TempDir() {
    if (kept_)
      return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Leaves the folder in place when this goes: the evidence of a failed run.
  void Keep() { kept_ = true; }
  std::filesystem::path operator/(const std::string& name) const {
    return std::filesystem::path(path_) / name;
  }

 private:
  std::string path_;
  bool kept_ = false;
};

}  // namespace zpk::testing
