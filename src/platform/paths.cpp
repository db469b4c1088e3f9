#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
  static std::string dir = DefaultRuntimeDir();
  return dir;
}

bool MakeDir(const std::string& dir) {
  return mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST;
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
  return {DefaultRegistryPath(), variable && *variable};
}

std::string DefaultRuntimeDir() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  std::string fallback =
      xdg && *xdg ? std::string(xdg) + "/zpk" : "/tmp/zpk-" + std::to_string(getuid());
  return EnvOr("ZPK_RUNTIME_DIR", fallback);
}

std::string DefaultCertDir() {
  std::string data = EnvOr("XDG_DATA_HOME", HomeDir() + "/.local/share");
  return EnvOr("ZPK_CERT_DIR", data + "/zpk/certs");
}

bool EnsureRuntimeDir(const std::string& runtimeDir, std::string_view subdir) {
  if (!MakeDir(runtimeDir))
    return false;
  return subdir.empty() || MakeDir(runtimeDir + "/" + std::string(subdir));
}

std::string DeviceSocketPath(const std::string& runtimeDir, std::string_view objectName) {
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
