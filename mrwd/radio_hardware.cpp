/*
 * Reports what nl80211 and rfkill know about one Wi-Fi interface, with every method holding one
 * mutex so the shared netlink socket and rfkill descriptor are never used by two calls at once.
 * Open is expected first. Each later call checks the flag for its source and returns the unknown
 * value when that source did not open. The interface index is looked up by name on each call. The
 * radio's blocked state is cached, because a read of the rfkill device returns only events not yet
 * read.
 */
#include "mrwd/radio_hardware.h"

#include <net/if.h>

#include <algorithm>

#include "adapterside/daemon_log.h"
#include "mrwd/station_info.h"

namespace zpk::mrwd {

namespace {

// Returned by RegulatoryDomain when nl80211 is closed or gives no domain.
constexpr uint16_t kNoRegulatoryDomain = 64;

}  // namespace

void RadioHardware::Open() {
  std::lock_guard lock(mutex_);
  std::string error;
  // Failures are logged only here; the later calls just check the flags.
  nl80211Open_ = nl80211_.Open(&error);
  if (!nl80211Open_)
    adapterside::LogLine("nl80211: " + error + "; signal, rates and power stay unknown");
  rfkillIndex_ = RfkillIndexOfInterface("/sys", interface_.Name());
  // Short-circuit: without a switch index found in sysfs, the device is not opened.
  rfkillOpen_ = rfkillIndex_ && rfkill_.Open(&error);
  if (!rfkillOpen_)
    adapterside::LogLine("rfkill: no switch for " + interface_.Name() + " can be used");
}

void RadioHardware::FillStatus(adapter::StatusRecord* status) {
  std::lock_guard lock(mutex_);
  // An index of 0 means the name names no interface now, so nothing is filled.
  const uint32_t ifindex = if_nametoindex(interface_.Name().c_str());
  if (!nl80211Open_ || ifindex == 0)
    return;
  if (std::optional<InterfaceInfo> info = nl80211_.Interface(ifindex); info && info->txPowerMbm)
    status->txPower = MilliwattsFromMbm(*info->txPowerMbm);
  // Precondition: apMac is already filled in. An all-zero address means no association, so the
  // station figures are left unchanged.
  const bool associated = std::any_of(std::begin(status->apMac), std::end(status->apMac),
                                      [](uint8_t octet) { return octet != 0; });
  if (!associated)
    return;
  std::optional<StationInfo> station = nl80211_.Station(ifindex);
  if (!station)
    return;
  if (station->signalDbm)
    status->rssi = *station->signalDbm;
  if (station->txBitrate100Kbps)
    status->bitRate = AdapterRateFrom100Kbps(*station->txBitrate100Kbps);
  if (station->beaconsReceived)
    status->beaconCount = static_cast<uint32_t>(*station->beaconsReceived);
}

uint16_t RadioHardware::RegulatoryDomain() {
  std::lock_guard lock(mutex_);
  if (!nl80211Open_)
    return kNoRegulatoryDomain;
  const uint32_t ifindex = if_nametoindex(interface_.Name().c_str());
  // Without an index, the global domain is asked for.
  std::optional<InterfaceInfo> info = ifindex != 0 ? nl80211_.Interface(ifindex) : std::nullopt;
  std::optional<RegulatoryInfo> domain =
      nl80211_.Regulatory(info ? info->wiphy : std::optional<uint32_t>());
  return domain ? static_cast<uint16_t>(RegulatoryDomainCode(domain->alpha2)) : kNoRegulatoryDomain;
}

std::optional<bool> RadioHardware::Blocked() {
  std::lock_guard lock(mutex_);
  if (!rfkillOpen_)
    return std::nullopt;
  // Drains every pending event. Only events for this radio's index that are not deletions update
  // the cache, and the latest one wins. With no new events the last known state is returned, which
  // is nullopt before any event has been seen.
  for (const RfkillEvent& event : rfkill_.ReadEvents()) {
    if (event.index == *rfkillIndex_ && event.op != kRfkillOpDel)
      blocked_ = event.soft || event.hard;
  }
  return blocked_;
}

bool RadioHardware::SetBlocked(bool blocked) {
  std::lock_guard lock(mutex_);
  // blocked_ is not touched here; it changes only when Blocked reads the resulting event.
  return rfkillOpen_ && rfkill_.SetBlocked(*rfkillIndex_, blocked);
}

}  // namespace zpk::mrwd
