/*
 * Prepares and launches a wpa_supplicant child: Start ends any earlier child, checks the interface
 * name, makes two owner-only folders, writes a configuration file naming the control folder, and
 * hands the argument list to ChildProcess.
 */
#include "mrwd/supplicant_process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mrwd/interface_name.h"
#include "platform/private_file.h"

namespace zpk::mrwd {

bool MakePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return false;
  struct stat info {};
  // lstat does not follow a symbolic link, so a link, or a folder that already existed under
  // another owner, is refused rather than used.
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
    return false;
  return chmod(path.c_str(), 0700) == 0;
}

std::string SupplicantConfigText(const SupplicantOptions& options) {
  // For control folder D and apScan 1 this gives "ctrl_interface=D\nap_scan=1\n".
  return "ctrl_interface=" + options.controlDir + "\nap_scan=" + std::to_string(options.apScan) +
         "\n";
}

std::vector<std::string> SupplicantArguments(const SupplicantOptions& options,
                                             const std::string& configFile) {
  std::vector<std::string> arguments = options.launcher;
  arguments.insert(arguments.end(), {options.program, "-i", options.interface, "-D", options.driver,
                                     "-c", configFile});
  return arguments;
}

bool SupplicantProcess::Start(const SupplicantOptions& options, std::string* error) {
  Stop();
  // The name is checked before it becomes part of the configuration file's path and the argument
  // list.
  if (!IsInterfaceName(options.interface)) {
    *error = "not an interface name: " + options.interface;
    return false;
  }
  if (!MakePrivateFolder(options.stateDir) || !MakePrivateFolder(options.controlDir)) {
    *error = "cannot make the private folders " + options.stateDir + " and " + options.controlDir;
    return false;
  }
  const std::string configFile =
      options.stateDir + "/wpa_supplicant-" + options.interface + ".conf";
  const std::string text = SupplicantConfigText(options);
  if (!platform::WritePrivateFile(configFile, text, error))
    return false;
  return child_.Start(SupplicantArguments(options, configFile), error);
}

}  // namespace zpk::mrwd
