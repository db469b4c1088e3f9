#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "adapter/status_record.h"
#include "mrwd/kernel_interface.h"
#include "mrwd/nl80211_client.h"
#include "mrwd/rfkill.h"

// What the kernel tells about the radio of a Wi-Fi interface: the link's signal, rate and beacon
// counts, the transmit power and the regulatory domain from nl80211, and the radio switch from
// rfkill. What cannot be opened (no wireless stack, no /dev/rfkill) stays unknown.

namespace zpk::mrwd {

class RadioHardware {
 public:
  explicit RadioHardware(const KernelInterface& interface) : interface_(interface) {}

  // Opens nl80211 and rfkill; failures are logged once and leave those facts unknown.
  void Open();

  // Fills the status fields nl80211 knows: rssi, bitRate, beaconCount (of an associated link)
  // and txPower.
  void FillStatus(adapter::StatusRecord* status);
  // The regulatory domain code; 64 (no answer) when unknown.
  uint16_t RegulatoryDomain();
  // Whether the radio is blocked (by software or a hardware switch); nullopt when unknown.
  std::optional<bool> Blocked();
  // Blocks or unblocks the radio's switch; false when there is none or the write fails.
  bool SetBlocked(bool blocked);

 private:
  const KernelInterface& interface_;
  std::mutex mutex_;  // everything below
  Nl80211Client nl80211_;
  bool nl80211Open_ = false;
  Rfkill rfkill_;
  bool rfkillOpen_ = false;
  std::optional<uint32_t> rfkillIndex_;
  std::optional<bool> blocked_;
};

}  // namespace zpk::mrwd
