/*
 * Defines the packed 131-byte status snapshot, the byte widths of its name fields, the cardState
 * codes and the store's radioType bit names. The static_asserts fix every field offset at compile
 * time. The record can therefore be copied byte for byte to or from a reply buffer, and any change
 * to a width or to the field order stops the build.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/adapter_facts.h"

// The adapter's status snapshot as the driver returns it at offset 8 of the AdapterStatus reply.

namespace zpk::adapter {

// Fixed byte widths of the three name fields. Changing one shifts every later offset asserted
// below.
inline constexpr size_t kConfigNameWidth = 33;
inline constexpr size_t kClientNameWidth = 17;
inline constexpr size_t kApNameWidth = 17;

// cardState codes.
inline constexpr uint32_t kCardDown = 0;
inline constexpr uint32_t kCardNotAssociated = 1;
inline constexpr uint32_t kCardAssociated = 2;
inline constexpr uint32_t kCardAuthenticated = 3;
inline constexpr uint32_t kCardRadioTest = 4;
inline constexpr uint32_t kCardForeignAdapter = 5;
inline constexpr uint32_t kCardRadioDisabled = 6;
inline constexpr uint32_t kCardError = 7;

// radioType bits, as the store knows them too.
using store::kRadio5GHz;
using store::kRadio80211n;
using store::kRadioExtraFlag;

#pragma pack(push, 1)
// Packing removes all padding, so every uint32 field after the names sits at an unaligned offset
// (eapType at 91). Callers copy the whole record with memcpy rather than pointing into a buffer.
struct StatusRecord {
  uint32_t cardState;
  char configName[kConfigNameWidth];
  uint8_t clientMac[6];
  uint8_t clientIp[4];
  char clientName[kClientNameWidth];
  uint8_t apMac[6];
  uint8_t apIp[4];
  char apName[kApNameWidth];
  uint32_t eapType;
  uint32_t channel;
  int32_t rssi;
  uint32_t bitRate;
  uint32_t txPower;
  uint32_t driverVersion;
  uint32_t radioType;
  uint32_t dtimPeriod;
  uint32_t beaconPeriod;
  uint32_t beaconCount;
};
#pragma pack(pop)

// 131 = 4 + 33 + 6 + 4 + 17 + 6 + 4 + 17 + 10 × 4. Each offset is the running sum of the sizes
// before it, e.g. clientMac at 4 + 33 = 37 and eapType at 74 + 17 = 91.
static_assert(sizeof(StatusRecord) == 131);
static_assert(offsetof(StatusRecord, configName) == 4);
static_assert(offsetof(StatusRecord, clientMac) == 37);
static_assert(offsetof(StatusRecord, clientIp) == 43);
static_assert(offsetof(StatusRecord, clientName) == 47);
static_assert(offsetof(StatusRecord, apMac) == 64);
static_assert(offsetof(StatusRecord, apIp) == 70);
static_assert(offsetof(StatusRecord, apName) == 74);
static_assert(offsetof(StatusRecord, eapType) == 91);
static_assert(offsetof(StatusRecord, channel) == 95);
static_assert(offsetof(StatusRecord, rssi) == 99);
static_assert(offsetof(StatusRecord, bitRate) == 103);
static_assert(offsetof(StatusRecord, txPower) == 107);
static_assert(offsetof(StatusRecord, driverVersion) == 111);
static_assert(offsetof(StatusRecord, radioType) == 115);
static_assert(offsetof(StatusRecord, dtimPeriod) == 119);
static_assert(offsetof(StatusRecord, beaconPeriod) == 123);
static_assert(offsetof(StatusRecord, beaconCount) == 127);

}  // namespace zpk::adapter
