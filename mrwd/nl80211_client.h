#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mrwd/station_info.h"

struct nl_sock;

// Asks the kernel's nl80211 (generic netlink, libnl-genl-3) about one radio: its station, its
// interface and its regulatory domain. The replies' attributes go to the parsers of
// station_info.h. On a machine without a wireless stack Open() fails and nothing is asked.

namespace zpk::mrwd {

class Nl80211Client {
 public:
  Nl80211Client() = default;
  ~Nl80211Client();
  Nl80211Client(const Nl80211Client&) = delete;
  Nl80211Client& operator=(const Nl80211Client&) = delete;

  // Connects and resolves the nl80211 family; false with `error` set when that fails.
  bool Open(std::string* error);

  // The station the interface is associated with (the first of the dump); nullopt when none or
  // on an error.
  std::optional<StationInfo> Station(uint32_t ifindex);
  std::optional<InterfaceInfo> Interface(uint32_t ifindex);
  // The domain of `wiphy` when it manages its own, else the global one.
  std::optional<RegulatoryInfo> Regulatory(std::optional<uint32_t> wiphy);

 private:
  // Sends one command with a u32 attribute (when `attribute` is not 0) and returns the attribute
  // bytes of each reply message.
  std::vector<std::vector<uint8_t>> Ask(uint8_t command, bool dump, uint16_t attribute,
                                        uint32_t value);

  nl_sock* socket_ = nullptr;
  int family_ = -1;
};

}  // namespace zpk::mrwd
