#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "mrwd/child_process.h"

// A private wpa_supplicant for one interface, run as mrwd's child in the foreground (never
// daemonized), so that mrwd reaps it and it ends with mrwd: the child gets SIGTERM when its
// parent dies.

namespace zpk::mrwd {

struct SupplicantOptions {
  std::string interface;
  // wpa_supplicant's -D: "nl80211,wext" for a radio, "wired" for a wired port.
  std::string driver = "nl80211,wext";
  // The control folder (created owner-only); the interface's socket is <controlDir>/<interface>.
  std::string controlDir;
  // A folder of mrwd's own for the configuration file wpa_supplicant starts from.
  std::string stateDir;
  // 1 for a radio (wpa_supplicant scans and selects), 0 for a wired port.
  int apScan = 1;
  std::string program = "wpa_supplicant";
  // Words in front of the program, e.g. {"ip", "netns", "exec", NAME} in a test. Empty: none.
  std::vector<std::string> launcher;
};

// The folder created (or, when it exists, checked) as a real directory owned by this user and
// set to mode 0700. False when it cannot be, e.g. when it is a symbolic link or someone else's.
bool MakePrivateFolder(const std::string& path);

// The configuration file's text: the control folder and AP_SCAN, no network (the networks come
// over the control interface).
std::string SupplicantConfigText(const SupplicantOptions& options);

// The argument list for execvp (launcher words, program, options).
std::vector<std::string> SupplicantArguments(const SupplicantOptions& options,
                                             const std::string& configFile);

class SupplicantProcess {
 public:
  // Creates the folders, writes the configuration file (owner-only) and starts the child. False
  // (with `error` set) when a folder or the file cannot be made or the program cannot be started;
  // whether wpa_supplicant accepted the interface shows when its control socket answers.
  bool Start(const SupplicantOptions& options, std::string* error);
  // Ends it (SIGTERM, then SIGKILL after `grace`) and reaps it.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000)) {
    child_.Stop(grace);
  }
  bool Running() { return child_.Running(); }

 private:
  ChildProcess child_;
};

}  // namespace zpk::mrwd
