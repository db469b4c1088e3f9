#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The simulated radio environment: the adapter's own properties and the networks around it, read
// from the environment JSON file. Loading checks every field and refuses unknown ones.

namespace zpk::sim {

using MacAddress = std::array<uint8_t, 6>;
using Ipv4Address = std::array<uint8_t, 4>;

struct AdapterSpec {
  MacAddress mac{0x00, 0x17, 0x23, 0x0a, 0x0b, 0x0c};
  uint32_t radioType = 3;
  uint32_t driverVersion = 0x00030411;  // "3.4.17": major << 16 | minor << 8 | build
  uint8_t ndisMajor = 6;
  uint8_t ndisMinor = 20;
  uint16_t regDomain = 0;  // a code, or two letters (low byte first)
  uint32_t txPower = 50;
  // The SSID another supplicant has connected the adapter to while ThirdPartyConfig is in
  // force; empty when none has.
  std::string thirdPartySsid;
};

struct Network {
  std::string ssid;
  MacAddress bssid{};
  uint32_t channel = 0;
  int32_t rssi = 0;
  std::string security;           // as named in the file ("ies" when given as elements)
  std::vector<uint8_t> ies;       // the WPA / RSN elements the network announces
  bool privacy = false;           // the capability's privacy bit
  std::vector<uint32_t> offered;  // WEPType codes a profile may use to join
  std::string passphrase;
  std::array<std::vector<uint8_t>, 4> wepKeys;
  uint32_t wepKeyIndex = 1;  // 1..4, the key the network transmits with
  uint32_t eapType = 0;      // EAPType code of the network's EAP method, 0 for none
  std::map<std::string, std::string> users;
  std::string apName;
  Ipv4Address apIp{};
  uint32_t beaconPeriod = 100;
  uint32_t dtimPeriod = 1;
  Ipv4Address subnet{};
  uint32_t prefixLength = 24;
  bool hidden = false;
};

struct Environment {
  AdapterSpec adapter;
  std::vector<Network> networks;
};

// Parses an environment document; nullopt with a message naming the field on any error.
std::optional<Environment> ParseEnvironment(std::string_view json, std::string* error);
std::optional<Environment> LoadEnvironment(const std::string& path, std::string* error);

// "MAJOR.MINOR" of an NDIS version ("6.20"); false when malformed.
bool ParseNdisVersion(std::string_view text, uint8_t* major, uint8_t* minor);

// The WEPType codes that the WPA / RSN elements in `ies` offer, one per announced combination
// of key management and pairwise cipher; empty when there are none.
std::vector<uint32_t> OfferedByElements(const std::vector<uint8_t>& ies);

}  // namespace zpk::sim
