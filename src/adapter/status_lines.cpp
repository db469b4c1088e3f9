/*
 * Builds the text lines of an adapter status display from a StatusRecord and caller inputs: the
 * status line, the state (the status without its prefix), the IP line and the signal line. The
 * network name comes from the record's configName when the profile has an SSID, else from the
 * current SSID cut to 32 characters. A disabled radio overrides the card state and hides the
 * address and signal.
 */
#include "adapter/status_lines.h"

#include <algorithm>
#include <cstring>

namespace zpk::adapter {

namespace {

constexpr std::string_view kStatusPrefix = "Status: ";
constexpr std::string_view kIpLabel = "IP:";
constexpr std::string_view kIpGap = "       ";  // seven spaces after the label's colon
constexpr std::string_view kNoAddress = "---.---.---.---";
constexpr std::string_view kSignalLabel = "Signal Strength: ";
constexpr std::string_view kNoSignal = "-- dBm";
constexpr int32_t kStrongestShown = -20;
constexpr int32_t kWeakestShown = -95;
constexpr size_t kMaxStatusLength = 200;

std::string AddressText(const uint8_t* octets) {
  return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." +
         std::to_string(octets[2]) + "." + std::to_string(octets[3]);
}

// The text of a state whose line names no network.
std::string StateText(uint32_t cardState) {
  switch (cardState) {
    case kCardDown:
      return "Down";
    case kCardNotAssociated:
      return "Not Associated";
    case kCardRadioTest:
      return "FCC Test Mode";
    case kCardForeignAdapter:
      return "Not MRW card";
    case kCardRadioDisabled:
      return "Externally Disabled";
    case kCardError:
      return "Error";
    default:
      // Every state not listed, unknown values included, shows as Initializing.
      return "Initializing";
  }
}

}  // namespace

StatusLines BuildStatusLines(const StatusRecord& status, const StatusInputs& inputs) {
  StatusLines lines;
  uint32_t cardState = status.cardState;
  std::string name =
      inputs.profileHasSsid
          ? std::string(status.configName, strnlen(status.configName, sizeof(status.configName)))
          : std::string(inputs.currentSsid.substr(0, 32));
  bool hasAddress = std::any_of(std::begin(status.clientIp), std::end(status.clientIp),
                                [](uint8_t octet) { return octet != 0; });
  if (cardState == kCardAssociated) {
    // With a non-zero address this reads Connected to, and without one Associated to.
    lines.status =
        std::string(kStatusPrefix) + (hasAddress ? "Connected to " : "Associated to ") + name;
    lines.associated = true;
  } else if (cardState == kCardAuthenticated) {
    lines.status = std::string(kStatusPrefix) + "Authenticated to " + name;
    lines.associated = true;
  } else {
    lines.status = std::string(kStatusPrefix) + StateText(cardState);
  }
  if (!inputs.radioEnabled) {
    lines.status = std::string(kStatusPrefix) + "Radio Disabled";
    lines.associated = false;
  }
  // Capped at 200 characters; the prefix always survives the cut, so the substr after it is in
  // range.
  lines.status.resize(std::min(lines.status.size(), kMaxStatusLength));
  lines.state = lines.status.substr(kStatusPrefix.size());

  if (lines.associated && hasAddress)
    lines.address = AddressText(status.clientIp);
  // With no address shown the line reads IP:, then seven spaces, then ---.---.---.---.
  lines.ip = std::string(kIpLabel) + std::string(kIpGap) +
             (lines.address.empty() ? std::string(kNoAddress) : lines.address);
  int32_t reported = status.rssi;  // a copy: the record is packed
  // Stronger readings are clamped to -20 and an unassociated card gets 0, which fails the range
  // check: -10 shows as -20 dBm, while 0 or -100 show as -- dBm.
  int32_t rssi = lines.associated ? std::min(reported, kStrongestShown) : 0;
  if (rssi >= kWeakestShown && rssi <= kStrongestShown)
    lines.signalDbm = rssi;
  lines.signal = std::string(kSignalLabel) +
                 (lines.signalDbm ? std::to_string(rssi) + " dBm" : std::string(kNoSignal));
  return lines;
}

std::string DriverVersionText(uint32_t driverVersion) {
  // For example 0x00020A05 gives 2.10.5.
  return std::to_string(driverVersion >> 16) + "." + std::to_string((driverVersion >> 8) & 0xFF) +
         "." + std::to_string(driverVersion & 0xFF);
}

}  // namespace zpk::adapter
