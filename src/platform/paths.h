#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the product's files and named objects live. Windows object names map to files in the
// runtime directory here and nowhere else.

namespace zpk::platform {

// --registry / ZPK_REGISTRY, else $XDG_STATE_HOME/zpk/registry.db (~/.local/state/zpk/...).
std::string DefaultRegistryPath();

// Where the registry store is and whether the user named it. The folder of a named store must
// exist (a mistyped path is an error, not a new empty store); the default one is created on first
// use.
struct RegistryLocation {
  std::string path;
  bool named = false;
};
// `option` is the --registry value (empty when not given), which wins over ZPK_REGISTRY.
RegistryLocation LocateRegistry(const std::string& option);
// --runtime-dir / ZPK_RUNTIME_DIR, else $XDG_RUNTIME_DIR/zpk, else /tmp/zpk-<uid>.
std::string DefaultRuntimeDir();
// ZPK_CERT_DIR, else $XDG_DATA_HOME/zpk/certs (~/.local/share/zpk/certs).
std::string DefaultCertDir();
// Creates the runtime directory owner-only when it is missing, then makes sure no other user can
// have put it there or reach into it: it must be a directory, not a symbolic link, of this user,
// granting nothing to group or others. Otherwise false, with the folder and its fault in *error.
// Every program calls it before it serves or connects to a socket there.
bool PrepareRuntimeDir(const std::string& runtimeDir, std::string* error);
// Creates the runtime directory (and the given subdirectory) owner-only; false on failure.
bool EnsureRuntimeDir(const std::string& runtimeDir, std::string_view subdir = {});

// "\\.\NAME" -> <runtime>/device/NAME; "\\.\pipe\NAME" -> <runtime>/pipe/NAME;
// "Global\NAME" (or "Local\NAME", or a bare name) -> <runtime>/event/NAME. Characters outside
// [A-Za-z0-9._{}-] in NAME become '_'.
std::string DeviceSocketPath(const std::string& runtimeDir, std::string_view objectName);
std::string PipeSocketPath(const std::string& runtimeDir, std::string_view objectName);
std::string EventSocketPath(const std::string& runtimeDir, std::string_view objectName);

// The process-wide runtime directory used by the platform layer (DefaultRuntimeDir() until set).
const std::string& RuntimeDir();
void SetRuntimeDir(std::string dir);

}  // namespace zpk::platform
