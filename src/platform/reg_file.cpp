#include "platform/reg_file.h"

#include <vector>

#include "platform/registry.h"

namespace zpk::platform {

namespace {

constexpr std::string_view kRootName = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kRootShortName = "HKLM";

}  // namespace

bool KeyPathFromRooted(std::string_view rooted, std::string* path, std::string* error) {
  size_t slash = rooted.find('\\');
  std::string root = FoldName(rooted.substr(0, slash));
  if (root != FoldName(kRootName) && root != FoldName(kRootShortName)) {
    *error = "only HKEY_LOCAL_MACHINE keys are supported: " + std::string(rooted);
    return false;
  }
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : rooted.substr(slash + 1);
  std::vector<std::string_view> parts;
  if (!SplitKeyPath(rest, &parts)) {
    *error = "invalid key name: " + std::string(rooted);
    return false;
  }
  *path = std::string(rest);
  return true;
}

std::string RootedFromKeyPath(std::string_view path) {
  return std::string(kRootName) + "\\" + std::string(path);
}

}  // namespace zpk::platform
