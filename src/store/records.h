/*
 * Declares the three configuration records, the index values that select a record, and the field
 * widths they share. ProfileRecord and GlobalConfig are packed to byte alignment, and their sizes
 * and chosen offsets are asserted at compile time. Adding, removing or resizing a field therefore
 * stops the build until the asserts are updated. ThirdPartyConfig keeps natural alignment. Indexes
 * 1..20 name profiles, while 0, -1 and 100 name the third-party, global and default-settings
 * records.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The three configuration records. Their byte layouts travel to the driver unchanged, so they are
// packed, little-endian and checked at compile time. Text fields are 8-bit and zero-terminated;
// a field's width includes the terminator.

namespace zpk::store {

// Selects a configuration record in every store operation.
using ConfigIndex = int32_t;
inline constexpr ConfigIndex kThirdPartyIndex = 0;
inline constexpr ConfigIndex kFirstProfileIndex = 1;
inline constexpr ConfigIndex kMaxProfiles = 20;
// -1 lies outside 0..20 and differs from 100, so ConfigKeyPathView can tell the four kinds of
// record apart by value alone.
inline constexpr ConfigIndex kGlobalIndex = -1;
inline constexpr ConfigIndex kDefaultSettingsIndex = 100;

// 100 is not a profile index by this test, even though the profile readers and writers also accept
// the default-settings key.
inline constexpr bool IsProfileIndex(ConfigIndex index) {
  return index >= kFirstProfileIndex && index <= kMaxProfiles;
}

// Every scrambled secret has exactly this size: the four Save blocks and adminPWD. DecodeSecret
// refuses a stored value of any other length.
inline constexpr size_t kSecretBlockSize = 128;
// Each width counts the terminator, so a name or SSID holds at most 32 characters and a client
// name at most 16.
inline constexpr size_t kNameWidth = 33;        // ConfigName, SSID
inline constexpr size_t kClientNameWidth = 17;  // ClientName
inline constexpr size_t kCertPathWidth = 65;

#pragma pack(push, 1)

// The offsets follow from byte packing. The three text fields end at 33 + 33 + 17 = 83, the seven
// 4-byte numbers reach 111, and the four 128-byte blocks bring the size to 623.
struct ProfileRecord {
  char ConfigName[kNameWidth];
  char SSID[kNameWidth];
  char ClientName[kClientNameWidth];
  uint32_t TxPower;
  uint32_t AuthType;
  uint32_t EAPType;
  uint32_t PowerSave;
  uint32_t WEPType;
  uint32_t BitRate;
  uint32_t RadioMode;
  uint8_t Save1[kSecretBlockSize];
  uint8_t Save2[kSecretBlockSize];
  uint8_t Save3[kSecretBlockSize];
  uint8_t Save4[kSecretBlockSize];
};

// Twenty-six numbers fill bytes 0..103. certPath and adminPWD then take 65 + 128 bytes, up to 297.
// Twenty-two more numbers reach 385, and the 2-, 1- and 5-byte tail gives 393.
struct GlobalConfig {
  uint32_t Frag;
  uint32_t RTS;
  uint32_t RxDiversity;
  uint32_t TxDiversity;
  uint32_t RoamTrigger;
  uint32_t RoamDelta;
  uint32_t RoamPeriod;
  uint32_t Preamble;
  uint32_t GShortSlot;
  uint32_t BTCoexist;
  uint32_t PingPayload;
  uint32_t PingTimeout;
  uint32_t PingDelay;
  uint32_t RadioState;
  uint32_t displayPWDS;
  uint32_t AdminOverride;
  uint32_t TxMax;
  uint32_t FCCtest;
  uint32_t TestChan;
  uint32_t TestRate;
  uint32_t TestPwr;
  uint32_t RegDomain;
  uint32_t LEDused;
  uint32_t txTestTime;
  uint32_t WME;
  uint32_t CCXfeatures;
  char certPath[kCertPathWidth];
  uint8_t adminPWD[kSecretBlockSize];
  uint32_t bLRS;
  uint32_t avgWindow;
  uint32_t probeDelay;
  uint32_t polledIRQ;
  uint32_t keepAlive;
  uint32_t trayIcon;
  uint32_t aggScanTimer;
  uint32_t authTimeout;
  uint32_t autoProfile;
  uint32_t OPMK;
  uint32_t defAdhocChannel;
  uint32_t silentRunning;
  uint32_t scanDFSTime;
  uint32_t suppInfo;
  uint32_t uAPSD;
  uint32_t TxMaxA;
  uint32_t adminFiles;
  uint32_t DFSchannels;
  uint32_t interferenceMode;
  uint32_t AuthServerType;
  uint32_t TTLSInnerMethod;
  uint32_t aLRS;
  uint16_t RoamPeriodms;
  uint8_t BeaconMissTimeout;
  uint8_t reserved[5];
};

#pragma pack(pop)

// Never leaves the program as a block, so it needs no packing.
struct ThirdPartyConfig {
  char ClientName[kClientNameWidth];
  uint32_t PowerSave;
  uint32_t TxPower;
  uint32_t BitRate;
  uint32_t RadioMode;
};

// Without pack(1), TxPower would be aligned from 83 up to 84 and this assert would fail; the
// offset asserts pin each listed field to its byte position.
static_assert(sizeof(ProfileRecord) == 623);
static_assert(offsetof(ProfileRecord, SSID) == 33);
static_assert(offsetof(ProfileRecord, ClientName) == 66);
static_assert(offsetof(ProfileRecord, TxPower) == 83);
static_assert(offsetof(ProfileRecord, AuthType) == 87);
static_assert(offsetof(ProfileRecord, EAPType) == 91);
static_assert(offsetof(ProfileRecord, PowerSave) == 95);
static_assert(offsetof(ProfileRecord, WEPType) == 99);
static_assert(offsetof(ProfileRecord, BitRate) == 103);
static_assert(offsetof(ProfileRecord, RadioMode) == 107);
static_assert(offsetof(ProfileRecord, Save1) == 111);
static_assert(offsetof(ProfileRecord, Save2) == 239);
static_assert(offsetof(ProfileRecord, Save3) == 367);
static_assert(offsetof(ProfileRecord, Save4) == 495);

static_assert(sizeof(GlobalConfig) == 393);
static_assert(offsetof(GlobalConfig, PingPayload) == 40);
static_assert(offsetof(GlobalConfig, RadioState) == 52);
static_assert(offsetof(GlobalConfig, RegDomain) == 84);
static_assert(offsetof(GlobalConfig, CCXfeatures) == 100);
static_assert(offsetof(GlobalConfig, certPath) == 104);
static_assert(offsetof(GlobalConfig, adminPWD) == 169);
static_assert(offsetof(GlobalConfig, bLRS) == 297);
static_assert(offsetof(GlobalConfig, authTimeout) == 325);
static_assert(offsetof(GlobalConfig, autoProfile) == 329);
static_assert(offsetof(GlobalConfig, interferenceMode) == 369);
static_assert(offsetof(GlobalConfig, aLRS) == 381);
static_assert(offsetof(GlobalConfig, RoamPeriodms) == 385);
static_assert(offsetof(GlobalConfig, BeaconMissTimeout) == 387);
static_assert(offsetof(GlobalConfig, reserved) == 388);

// The adminPWD block: a 32-bit length, the password text and a reserved word.
inline constexpr size_t kAdminPasswordLengthOffset = 0;
// The text follows the 4-byte length, and 4 + 120 = 124 leaves the last 4 bytes of the 128-byte
// block for the reserved word.
inline constexpr size_t kAdminPasswordTextOffset = 4;
inline constexpr size_t kAdminPasswordMaxLength = 120;

}  // namespace zpk::store
