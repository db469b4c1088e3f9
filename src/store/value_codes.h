#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Value codes of the enumerated record fields and the labels the program shows for them.

namespace zpk::store {

inline constexpr std::array<std::string_view, 3> kAuthTypeLabels = {"Open", "Shared", "LEAP"};

inline constexpr std::array<std::string_view, 9> kEapTypeLabels = {
    "None",    "LEAP",     "EAP-FAST", "PEAP-MSCHAP", "PEAP-GTC",
    "EAP-TLS", "EAP-TTLS", "PEAP-TLS", "WAPI-CERT"};

inline constexpr std::array<std::string_view, 3> kPowerSaveLabels = {"CAM", "Maximum", "Fast"};

inline constexpr std::array<std::string_view, 13> kRadioModeLabels = {
    "B Rates Only",    "BG Rates Full",   "G Rates Only",  "BG subset",     "A Rates Only",
    "ABG Rates Full",  "BGA Rates Full",  "Ad Hoc",        "GN Rates Only", "AN Rates Only",
    "ABGN Rates Full", "BGAN Rates Full", "BGN Rates Full"};

inline constexpr std::array<std::string_view, 3> kCcxFeatureLabels = {"Optimized", "Full", "Off"};

// Encryption and key management codes.
inline constexpr uint32_t kWepTypeCount = 17;
inline constexpr uint32_t kWepTypeWapiPsk = 15;
inline constexpr uint32_t kWepTypeWapiCert = 16;
// EAP methods (EAPType).
inline constexpr uint32_t kEapTypeLeap = 1;
inline constexpr uint32_t kEapTypeFast = 2;
inline constexpr uint32_t kEapTypePeapMschap = 3;
inline constexpr uint32_t kEapTypePeapGtc = 4;
inline constexpr uint32_t kEapTypeTls = 5;
inline constexpr uint32_t kEapTypeTtls = 6;
inline constexpr uint32_t kEapTypePeapTls = 7;
inline constexpr uint32_t kEapTypeWapiCert = 8;
inline constexpr uint32_t kRadioModeAdHoc = 7;

// Labels the editor gives the two WAPI codes, which the name table lacks.
inline constexpr std::string_view kWapiPskLabel = "WAPI-PSK";
inline constexpr std::string_view kWapiCertLabel = "WAPI-CERT";

// True for the encryption codes that take no EAP method; false for EAP-class and unknown codes.
bool IsPskClass(uint32_t wepType);
// True for the encryption codes that need an EAP method.
bool IsEapClass(uint32_t wepType);

// The name-table label of an encryption code (codes 0..14, through the 15-entry row map);
// nullopt for 15, 16 and unknown codes.
std::optional<std::string_view> WepTypeName(uint32_t wepType);
// The name-table label, else the editor's label for the WAPI codes, else nullopt.
std::optional<std::string_view> WepTypeLabel(uint32_t wepType);

// Transmit power codes offered and accepted on commit.
inline constexpr uint32_t kTxPowerChoices[] = {0, 1, 5, 10, 20, 30, 50};
inline constexpr uint32_t kTxPowerNormaliseMax = 50;
// "Maximum" for 0, else "%dmW".
std::string TxPowerLabel(uint32_t txPower);

// Bit rates in 500 kbit/s units; 0 is automatic.
inline constexpr uint32_t kLegacyBitRates[] = {0, 2, 4, 11, 12, 18, 22, 24, 36, 48, 72, 96, 108};
inline constexpr uint32_t kProfileReadBitRates[] = {
    0, 2, 4, 11, 12, 18, 22, 24, 36, 48, 72, 96, 108, 13, 26, 39, 52, 78, 104, 117, 130, 144};
inline constexpr uint32_t kThirdPartyBitRates[] = {0,   2,   4,   11, 12, 18, 22, 24, 36,  48,
                                                   72,  96,  108, 13, 26, 39, 52, 78, 104, 117,
                                                   130, 144, 14,  28, 42, 56, 86, 114};
bool InValueSet(std::span<const uint32_t> set, uint32_t value);
// "Auto" for 0, "5.5 Mbps" for 11, else the rate in Mbit/s ("54 Mbps", "6.5 Mbps").
std::string BitRateLabel(uint32_t bitRate);

// The label of a code in a label table, or nullopt when the code is out of range.
std::optional<std::string_view> LabelOf(std::span<const std::string_view> labels, uint32_t code);
// The code whose label equals `label` (case-insensitive), or nullopt.
std::optional<uint32_t> CodeOf(std::span<const std::string_view> labels, std::string_view label);

}  // namespace zpk::store
