#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Parsers of wpa_supplicant's control-interface replies and event lines. They read outside
// bytes: every length and number is checked, nothing is assumed about line endings, and a reply
// that is not what was asked for gives nullopt (or an empty list), never a partial value read
// past its end.

namespace zpk::mrwd {

using MacAddress = std::array<uint8_t, 6>;

// "aa:bb:cc:dd:ee:ff" (either case); nullopt for anything else.
std::optional<MacAddress> ParseMac(std::string_view text);
// Undoes wpa_supplicant's printf-style escaping of SSIDs (\\, \", \e, \n, \r, \t, \xNN); a broken
// escape is kept as it stands.
std::string DecodeEscapedText(std::string_view text);
// Lower- or upper-case hexadecimal of even length to bytes; nullopt for anything else.
std::optional<std::vector<uint8_t>> DecodeHex(std::string_view text);

// The "key=value" lines of a reply (STATUS, SIGNAL_POLL, BSS), split at the first '='; lines
// without one are left out. A repeated key keeps its first value.
std::map<std::string, std::string> ParseKeyValues(std::string_view reply);

// STATUS, the fields mrwd reads.
struct SupplicantStatus {
  std::string wpaState;  // DISCONNECTED, SCANNING, ASSOCIATED, COMPLETED, ...
  std::optional<MacAddress> bssid;
  uint32_t frequencyMhz = 0;
  std::string ssid;  // decoded bytes
  std::optional<int> networkId;
  std::string keyMgmt;
  std::string pairwiseCipher;
  std::string groupCipher;
  std::string ipAddress;
  std::optional<MacAddress> address;
  std::string supplicantPaeState;  // "Supplicant PAE state": AUTHENTICATED, HELD, ...
  std::string eapState;            // "EAP state": SUCCESS, FAILURE, ...
  std::string selectedMethod;      // "selectedMethod", e.g. "25 (EAP-PEAP)"
};
// nullopt when the reply has no wpa_state (FAIL, an empty or a foreign reply).
std::optional<SupplicantStatus> ParseStatus(std::string_view reply);

// SIGNAL_POLL.
struct SignalPoll {
  int rssiDbm = 0;
  int linkSpeedMbps = 0;        // the transmit rate
  std::optional<int> noiseDbm;  // absent when wpa_supplicant reports 9999 (unknown)
  uint32_t frequencyMhz = 0;
  std::optional<int> averageRssiDbm;
  std::optional<int> averageBeaconRssiDbm;
};
// nullopt when RSSI or FREQUENCY is missing or not a number.
std::optional<SignalPoll> ParseSignalPoll(std::string_view reply);

// One line of SCAN_RESULTS: "bssid / frequency / signal level / flags / ssid", tab-separated.
struct ScanResult {
  MacAddress bssid{};
  uint32_t frequencyMhz = 0;
  int levelDbm = 0;
  std::string flags;  // "[WPA2-PSK-CCMP][ESS]"
  std::string ssid;   // decoded bytes
};
// The well-formed lines after the header; malformed lines are skipped. The reply may have been
// cut at about 4 KiB, so the last line can be missing: page through BSS for the full list.
std::vector<ScanResult> ParseScanResults(std::string_view reply);

// One BSS reply.
struct BssInfo {
  std::optional<uint32_t> id;
  MacAddress bssid{};
  uint32_t frequencyMhz = 0;
  uint16_t beaconInterval = 0;
  uint16_t capabilities = 0;
  int levelDbm = 0;
  uint64_t tsf = 0;
  std::string flags;
  std::string ssid;                // decoded bytes
  std::vector<uint8_t> ies;        // from the probe response, else the beacon
  std::vector<uint8_t> beaconIes;  // when a beacon was stored apart
};
// nullopt for an empty reply (an unknown BSS, or one too large for the reply buffer) or one
// without a valid bssid.
std::optional<BssInfo> ParseBss(std::string_view reply);

// An unsolicited line: "<level>NAME params...", optionally after "IFNAME=<ifname> ".
enum class EventKind {
  kConnected,         // CTRL-EVENT-CONNECTED
  kDisconnected,      // CTRL-EVENT-DISCONNECTED
  kEapStarted,        // CTRL-EVENT-EAP-STARTED
  kEapMethod,         // CTRL-EVENT-EAP-METHOD
  kEapSuccess,        // CTRL-EVENT-EAP-SUCCESS
  kEapFailure,        // CTRL-EVENT-EAP-FAILURE
  kEapOther,          // any other CTRL-EVENT-EAP-*
  kSsidTempDisabled,  // CTRL-EVENT-SSID-TEMP-DISABLED
  kSsidReenabled,     // CTRL-EVENT-SSID-REENABLED
  kScanStarted,       // CTRL-EVENT-SCAN-STARTED
  kScanResults,       // CTRL-EVENT-SCAN-RESULTS
  kScanFailed,        // CTRL-EVENT-SCAN-FAILED
  kNetworkNotFound,   // CTRL-EVENT-NETWORK-NOT-FOUND
  kStateChange,       // CTRL-EVENT-STATE-CHANGE
  kTerminating,       // CTRL-EVENT-TERMINATING
  kOther,
};

struct SupplicantEvent {
  int level = 0;
  std::string ifname;  // from an "IFNAME=" prefix
  std::string name;    // "CTRL-EVENT-CONNECTED"
  EventKind kind = EventKind::kOther;
  // The "key=value" words after the name (a value in double or single quotes may hold spaces;
  // its quotes are removed). CTRL-EVENT-CONNECTED's "Connection to <bssid>" comes as "bssid".
  std::map<std::string, std::string> params;
  std::string text;  // everything after the name

  // The parameter, or "" when absent.
  std::string Param(const std::string& key) const;
};
// nullopt for a line that does not start with "<digits>" (a command reply on a monitor socket).
std::optional<SupplicantEvent> ParseEvent(std::string_view line);

}  // namespace zpk::mrwd
