#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "mrwd/wpa_reply.h"

// What nl80211 says about the radio link, read from the attributes of its replies: the station
// (the access point we are associated with), the interface and the regulatory domain. The
// parsers are pure functions over the attribute bytes (a generic netlink message's payload after
// its genl header), with every length checked; Nl80211Client fetches the bytes.

namespace zpk::mrwd {

// NL80211_CMD_GET_STATION's NL80211_ATTR_STA_INFO, the fields the status and the diagnostics use.
struct StationInfo {
  std::optional<MacAddress> mac;              // NL80211_ATTR_MAC
  std::optional<int> signalDbm;               // STA_INFO_SIGNAL (u8 read as signed dBm)
  std::optional<int> signalAverageDbm;        // STA_INFO_SIGNAL_AVG
  std::optional<int> beaconSignalAverageDbm;  // STA_INFO_BEACON_SIGNAL_AVG
  // Rates in 100 kbit/s: BITRATE32 when present, else the u16 BITRATE.
  std::optional<uint32_t> txBitrate100Kbps;
  std::optional<uint32_t> rxBitrate100Kbps;
  std::optional<uint64_t> beaconsReceived;   // STA_INFO_BEACON_RX
  std::optional<uint32_t> beaconsLost;       // STA_INFO_BEACON_LOSS
  std::optional<uint32_t> connectedSeconds;  // STA_INFO_CONNECTED_TIME
  std::optional<uint32_t> inactiveMs;        // STA_INFO_INACTIVE_TIME
};
// nullopt when the attributes hold no well-formed NL80211_ATTR_STA_INFO.
std::optional<StationInfo> ParseStationAttributes(std::span<const uint8_t> attributes);

// NL80211_CMD_GET_INTERFACE.
struct InterfaceInfo {
  std::optional<uint32_t> ifindex;
  std::optional<uint32_t> wiphy;
  std::string name;
  std::optional<MacAddress> mac;
  std::optional<int32_t> txPowerMbm;  // NL80211_ATTR_WIPHY_TX_POWER_LEVEL; some drivers omit it
};
std::optional<InterfaceInfo> ParseInterfaceAttributes(std::span<const uint8_t> attributes);

// NL80211_CMD_GET_REG.
struct RegulatoryInfo {
  std::string alpha2;  // "US", "DE"; "00" is the world domain
  std::optional<uint8_t> dfsRegion;
};
// nullopt without a two-character NL80211_ATTR_REG_ALPHA2.
std::optional<RegulatoryInfo> ParseRegulatoryAttributes(std::span<const uint8_t> attributes);

// The adapter's regulatory domain value for an alpha2: 3 (worldwide) for "00", the two letters
// (first letter in the low byte) for a country, 64 (no answer) for anything else.
uint32_t RegulatoryDomainCode(const std::string& alpha2);
// Transmit power in whole milliwatts from mBm (100 mBm = 1 dBm), rounded; 0 below 1 mW.
uint32_t MilliwattsFromMbm(int32_t mbm);
// A rate in 100 kbit/s as the adapter reports it: 500 kbit/s units, 11 for 5.5 Mbit/s.
uint32_t AdapterRateFrom100Kbps(uint32_t rate100Kbps);

}  // namespace zpk::mrwd
