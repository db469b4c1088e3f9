/*
 * Supplies a StatusRecord for an adapter associated with an access point called "Office", with
 * fixed client and access point addresses, names and radio values. Only the access point's IP
 * address can be varied. Value-initialising the record first leaves every field not set here at
 * zero.
 */
#pragma once

#include <array>
#include <cstring>

#include "adapter/status_record.h"

namespace zpk::diagnostics::testing {

// An adapter associated with the "Office" access point at `apIp`, signal -58 dBm.
inline adapter::StatusRecord OfficeStatus(std::array<uint8_t, 4> apIp = {127, 20, 0, 1}) {
  adapter::StatusRecord r{};
  r.cardState = adapter::kCardAssociated;
  // Both strcpy calls rely on configName and apName being large enough to hold these literals.
  std::strcpy(r.configName, "Office");
  const uint8_t clientMac[6] = {0x00, 0x17, 0x23, 0x0a, 0x0b, 0x0c};
  std::memcpy(r.clientMac, clientMac, sizeof clientMac);
  const uint8_t clientIp[4] = {127, 20, 0, 10};
  std::memcpy(r.clientIp, clientIp, sizeof clientIp);
  const uint8_t apMac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  std::memcpy(r.apMac, apMac, sizeof apMac);
  // All four bytes of the caller's address are copied into apIp.
  std::memcpy(r.apIp, apIp.data(), apIp.size());
  std::strcpy(r.apName, "AP-3F-East");
  r.channel = 36;
  r.rssi = -58;
  r.bitRate = 108;
  r.txPower = 50;
  r.dtimPeriod = 1;
  r.beaconPeriod = 100;
  return r;
}

}  // namespace zpk::diagnostics::testing
