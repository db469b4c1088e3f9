/*
 * Computes where the product keeps its registry store, certificates and runtime directory, trying
 * ZPK_ variables first, then XDG variables, then fixed fallbacks under HOME or /tmp. Windows-style
 * object names become socket paths by keeping the part after the last backslash and replacing
 * unsafe characters. The process-wide runtime directory lives in a function-local static guarded
 * by a mutex; it is filled from DefaultRuntimeDir on first use and can be replaced by
 * SetRuntimeDir. PrepareRuntimeDir creates and also checks the folder, while EnsureRuntimeDir only
 * creates folders.
 */
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace zpk::platform {

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : fallback;
}

std::string HomeDir() {
  return EnvOr("HOME", "/tmp");
}

// Replaces every character outside the allowed set with '_' and prefixes '_' to empty, "." and
// "..". So "a b" becomes "a_b" and ".." becomes "_..", and the result is always a single ordinary
// path component.
std::string SafeName(std::string_view name) {
  std::string safe(name);
  for (char& c : safe) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '{' || c == '}' || c == '-';
    if (!ok)
      c = '_';
  }
  if (safe.empty() || safe == "." || safe == "..")
    safe = "_" + safe;
  return safe;
}

// The part of an object name after its last backslash.
std::string_view LastComponent(std::string_view name) {
  size_t slash = name.rfind('\\');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::mutex& RuntimeDirMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& RuntimeDirStorage() {
  // Initialised once, on the first call, so the environment is read at that moment.
  static std::string dir = DefaultRuntimeDir();
  return dir;
}

bool MakeDir(const std::string& dir) {
  // EEXIST also counts as success when the existing entry is not a directory; PrepareRuntimeDir
  // inspects the entry afterwards.
  return mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
}

// What makes the folder `info` describes unfit to hold the sockets; empty when it is fit.
std::string RuntimeDirFault(const struct stat& info) {
  // Checked first because the information comes from lstat, which describes a link itself rather
  // than its target.
  if (S_ISLNK(info.st_mode))
    return "is a symbolic link";
  if (!S_ISDIR(info.st_mode))
    return "is not a directory";
  if (info.st_uid != geteuid()) {
    return "belongs to user " + std::to_string(info.st_uid) + ", not to user " +
           std::to_string(geteuid());
  }
  if ((info.st_mode & 077) != 0) {
    char mode[8];
    // A mode of 0750 is reported as "0750".
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "grants access to group or others (mode " + std::string(mode) + ")";
  }
  return {};
}

}  // namespace

std::string DefaultRegistryPath() {
  std::string state = EnvOr("XDG_STATE_HOME", HomeDir() + "/.local/state");
  return EnvOr("ZPK_REGISTRY", state + "/zpk/registry.db");
}

RegistryLocation LocateRegistry(const std::string& option) {
  if (!option.empty())
    return {option, true};
  const char* variable = std::getenv("ZPK_REGISTRY");
  // The store counts as named when ZPK_REGISTRY is set and non-empty, even though the path itself
  // then comes from DefaultRegistryPath.
  return {DefaultRegistryPath(), variable && *variable};
}

std::string DefaultRuntimeDir() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  // With XDG_RUNTIME_DIR=/run/user/1000 this gives /run/user/1000/zpk; without that variable, user
  // 1000 gets /tmp/zpk-1000.
  std::string fallback =
      xdg && *xdg ? std::string(xdg) + "/zpk" : "/tmp/zpk-" + std::to_string(getuid());
  return EnvOr("ZPK_RUNTIME_DIR", fallback);
}

std::string DefaultCertDir() {
  std::string data = EnvOr("XDG_DATA_HOME", HomeDir() + "/.local/share");
  return EnvOr("ZPK_CERT_DIR", data + "/zpk/certs");
}

bool PrepareRuntimeDir(const std::string& runtimeDir, std::string* error) {
  // A trailing slash would make lstat look through a symbolic link.
  std::string dir = runtimeDir;
  // The loop keeps a lone "/" so the path never becomes empty.
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  struct stat info {};
  // errno here belongs to whichever of mkdir or lstat failed.
  if (!MakeDir(dir) || lstat(dir.c_str(), &info) != 0) {
    *error = "cannot create the runtime directory " + runtimeDir + ": " + std::strerror(errno);
    return false;
  }
  const std::string fault = RuntimeDirFault(info);
  if (fault.empty())
    return true;
  *error = "the runtime directory " + runtimeDir + " " + fault + "; refusing to use it";
  return false;
}

bool EnsureRuntimeDir(const std::string& runtimeDir, std::string_view subdir) {
  if (!MakeDir(runtimeDir))
    return false;
  return subdir.empty() || MakeDir(runtimeDir + "/" + std::string(subdir));
}

std::string DeviceSocketPath(const std::string& runtimeDir, std::string_view objectName) {
  // Only the part after the last backslash is kept, so "\\.\scanner" maps to device/scanner.
  return runtimeDir + "/device/" + SafeName(LastComponent(objectName));
}

std::string PipeSocketPath(const std::string& runtimeDir, std::string_view objectName) {
  return runtimeDir + "/pipe/" + SafeName(LastComponent(objectName));
}

std::string EventSocketPath(const std::string& runtimeDir, std::string_view objectName) {
  return runtimeDir + "/event/" + SafeName(LastComponent(objectName));
}

const std::string& RuntimeDir() {
  std::lock_guard lock(RuntimeDirMutex());
  return RuntimeDirStorage();
}

void SetRuntimeDir(std::string dir) {
  std::lock_guard lock(RuntimeDirMutex());
  RuntimeDirStorage() = std::move(dir);
}

}  // namespace zpk::platform
