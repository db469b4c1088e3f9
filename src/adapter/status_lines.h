#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "adapter/status_record.h"

// The three lines with which the program shows the adapter's live state: the status line
// ("Status: Connected to Office"), the IP line and the signal strength text.

namespace zpk::adapter {

struct StatusLines {
  std::string status;
  std::string ip;
  std::string signal;
  bool associated = false;  // the IP and signal lines show live values
  // The values the lines show, without their labels, for machine-readable output: the state
  // ("Connected to Office"), the dotted address and the signal in dBm, empty where the lines show
  // none.
  std::string state;
  std::string address;
  std::optional<int32_t> signalDbm;
};

struct StatusInputs {
  // Whether the active configuration is a profile with a non-empty SSID; otherwise the name
  // shown is the SSID the adapter reports.
  bool profileHasSsid = false;
  std::string_view currentSsid;  // at most 32 bytes
  bool radioEnabled = true;
};

StatusLines BuildStatusLines(const StatusRecord& status, const StatusInputs& inputs);

// "major.minor.build" of a StatusRecord driverVersion.
std::string DriverVersionText(uint32_t driverVersion);

}  // namespace zpk::adapter
