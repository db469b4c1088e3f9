/*
 * Describes each record's fields as a name, byte offset, width and kind, so readers and writers
 * move data between registry values and record bytes by walking a table. Numeric global fields
 * also carry a default and a RepairRule, which the default builder and the global check use.
 * GetNumber and SetNumber read and write 1-, 2- or 4-byte little-endian numbers at a field's
 * offset, while TextField and SecretField give raw pointers into the record. The Find functions
 * look fields up by registry value name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "store/records.h"

// Field tables of the three records: registry value name, place in the record and kind. The
// registry record readers and writers, the settings file and the command line all walk these
// tables, so a field is described once.

namespace zpk::store {

// Chooses how a field is decoded and written: text of at most width - 1 characters, a number, or a
// secret block decoded with the field's key.
enum class FieldKind { kText, kDword, kSecret };

struct RecordField {
  std::string_view name;  // registry value name and settings-file element name
  // Byte offset from the start of the record; being 16 bits, it limits records to 65535 bytes.
  uint16_t offset;
  uint16_t width;  // bytes in the record: text width with terminator, 4/2/1 for numbers, 128
  FieldKind kind;
};

// Profile fields in the order the profile writer stores them.
inline constexpr std::array<RecordField, 14> kProfileFields = {{
    {"ConfigName", offsetof(ProfileRecord, ConfigName), kNameWidth, FieldKind::kText},
    {"SSID", offsetof(ProfileRecord, SSID), kNameWidth, FieldKind::kText},
    {"ClientName", offsetof(ProfileRecord, ClientName), kClientNameWidth, FieldKind::kText},
    {"TxPower", offsetof(ProfileRecord, TxPower), 4, FieldKind::kDword},
    {"AuthType", offsetof(ProfileRecord, AuthType), 4, FieldKind::kDword},
    {"EAPType", offsetof(ProfileRecord, EAPType), 4, FieldKind::kDword},
    {"PowerSave", offsetof(ProfileRecord, PowerSave), 4, FieldKind::kDword},
    {"WEPType", offsetof(ProfileRecord, WEPType), 4, FieldKind::kDword},
    {"BitRate", offsetof(ProfileRecord, BitRate), 4, FieldKind::kDword},
    {"RadioMode", offsetof(ProfileRecord, RadioMode), 4, FieldKind::kDword},
    {"Save1", offsetof(ProfileRecord, Save1), kSecretBlockSize, FieldKind::kSecret},
    {"Save2", offsetof(ProfileRecord, Save2), kSecretBlockSize, FieldKind::kSecret},
    {"Save3", offsetof(ProfileRecord, Save3), kSecretBlockSize, FieldKind::kSecret},
    {"Save4", offsetof(ProfileRecord, Save4), kSecretBlockSize, FieldKind::kSecret},
}};

// Third-party fields in the order the third-party writer stores them.
inline constexpr std::array<RecordField, 5> kThirdPartyFields = {{
    {"TxPower", offsetof(ThirdPartyConfig, TxPower), 4, FieldKind::kDword},
    {"PowerSave", offsetof(ThirdPartyConfig, PowerSave), 4, FieldKind::kDword},
    {"BitRate", offsetof(ThirdPartyConfig, BitRate), 4, FieldKind::kDword},
    {"RadioMode", offsetof(ThirdPartyConfig, RadioMode), 4, FieldKind::kDword},
    {"ClientName", offsetof(ThirdPartyConfig, ClientName), kClientNameWidth, FieldKind::kText},
}};

// The range check of a numeric global field and the value that replaces an out-of-range one.
struct RepairRule {
  // kNone accepts every value, and fields built without a rule get it.
  enum Kind { kNone, kRange, kOneOf } kind = kNone;
  uint32_t min = 0;
  uint32_t max = 0;
  // Refers to static arrays such as kPingPayloads without owning them, so they must outlive the
  // table.
  std::span<const uint32_t> allowed = {};
  // Written by CheckGlobalConfig's repair. In each table entry that has a rule it equals the
  // default: RoamTrigger 95 becomes 70.
  uint32_t replacement = 0;

  // True when `value` needs no repair. Values compare as unsigned.
  constexpr bool Accepts(uint32_t value) const {
    switch (kind) {
      case kNone:
        return true;
      case kRange:
        // Inclusive at both ends: Range(256, 2346, ...) accepts 256 and 2346 and refuses 255.
        return value >= min && value <= max;
      case kOneOf:
        // A linear scan: PingPayload 100 is not among kPingPayloads and is refused.
        for (uint32_t a : allowed) {
          if (a == value)
            return true;
        }
        return false;
    }
    // Reached only for a value outside the enum's three kinds.
    return true;
  }
};

// DefaultGlobalConfig stores each entry's defaultValue through SetNumber.
struct GlobalNumericField {
  RecordField field;
  uint32_t defaultValue;
  RepairRule repair;
};

// The allowed sets that the OneOf rules in the table point at.
inline constexpr uint32_t kPingPayloads[] = {32, 64, 128, 256, 512, 1024};
inline constexpr uint32_t kTxDiversityModes[] = {0, 1, 3};

namespace detail {
// Builds a dword field 4 bytes wide unless `width` says otherwise; RoamPeriodms passes 2 and
// BeaconMissTimeout passes 1.
constexpr GlobalNumericField Num(std::string_view name, uint16_t offset, uint32_t def,
                                 RepairRule repair = {}, uint16_t width = 4) {
  return {{name, offset, width, FieldKind::kDword}, def, repair};
}
constexpr RepairRule Range(uint32_t min, uint32_t max, uint32_t replacement) {
  return {RepairRule::kRange, min, max, {}, replacement};
}
constexpr RepairRule OneOf(std::span<const uint32_t> allowed, uint32_t replacement) {
  return {RepairRule::kOneOf, 0, 0, allowed, replacement};
}
}  // namespace detail

// offsetof yields size_t, and the cast fits it into RecordField's 16-bit offset. The macro is
// undefined after the table.
#define ZPK_GLOBAL_OFFSET(field) static_cast<uint16_t>(offsetof(GlobalConfig, field))
// Every numeric field of GlobalConfig in record order, with its default and repair rule.
inline constexpr std::array<GlobalNumericField, 50> kGlobalNumericFields = {{
    detail::Num("Frag", ZPK_GLOBAL_OFFSET(Frag), 2346, detail::Range(256, 2346, 2346)),
    detail::Num("RTS", ZPK_GLOBAL_OFFSET(RTS), 2347, detail::Range(0, 2347, 2347)),
    detail::Num("RxDiversity", ZPK_GLOBAL_OFFSET(RxDiversity), 3, detail::Range(0, 3, 3)),
    detail::Num("TxDiversity", ZPK_GLOBAL_OFFSET(TxDiversity), 3,
                detail::OneOf(kTxDiversityModes, 3)),
    detail::Num("RoamTrigger", ZPK_GLOBAL_OFFSET(RoamTrigger), 70, detail::Range(50, 90, 70)),
    detail::Num("RoamDelta", ZPK_GLOBAL_OFFSET(RoamDelta), 10, detail::Range(0, 55, 10)),
    detail::Num("RoamPeriod", ZPK_GLOBAL_OFFSET(RoamPeriod), 10, detail::Range(2, 60, 10)),
    detail::Num("Preamble", ZPK_GLOBAL_OFFSET(Preamble), 0, detail::Range(0, 2, 0)),
    detail::Num("GShortSlot", ZPK_GLOBAL_OFFSET(GShortSlot), 0, detail::Range(0, 2, 0)),
    detail::Num("BTCoexist", ZPK_GLOBAL_OFFSET(BTCoexist), 0, detail::Range(0, 1, 0)),
    detail::Num("PingPayload", ZPK_GLOBAL_OFFSET(PingPayload), 32,
                detail::OneOf(kPingPayloads, 32)),
    detail::Num("PingTimeout", ZPK_GLOBAL_OFFSET(PingTimeout), 5000, detail::Range(0, 30000, 5000)),
    detail::Num("PingDelay", ZPK_GLOBAL_OFFSET(PingDelay), 1000, detail::Range(0, 7200000, 1000)),
    detail::Num("RadioState", ZPK_GLOBAL_OFFSET(RadioState), 1),
    detail::Num("displayPWDS", ZPK_GLOBAL_OFFSET(displayPWDS), 2),
    detail::Num("AdminOverride", ZPK_GLOBAL_OFFSET(AdminOverride), 0),
    detail::Num("TxMax", ZPK_GLOBAL_OFFSET(TxMax), 100),
    detail::Num("FCCtest", ZPK_GLOBAL_OFFSET(FCCtest), 0),
    detail::Num("TestChan", ZPK_GLOBAL_OFFSET(TestChan), 1),
    detail::Num("TestRate", ZPK_GLOBAL_OFFSET(TestRate), 2),
    detail::Num("TestPwr", ZPK_GLOBAL_OFFSET(TestPwr), 0),
    detail::Num("RegDomain", ZPK_GLOBAL_OFFSET(RegDomain), 3),
    detail::Num("LEDused", ZPK_GLOBAL_OFFSET(LEDused), 0),
    detail::Num("txTestTime", ZPK_GLOBAL_OFFSET(txTestTime), 60000),
    detail::Num("WME", ZPK_GLOBAL_OFFSET(WME), 1),
    detail::Num("CCXfeatures", ZPK_GLOBAL_OFFSET(CCXfeatures), 2),
    detail::Num("bLRS", ZPK_GLOBAL_OFFSET(bLRS), 0xFFFF),
    detail::Num("avgWindow", ZPK_GLOBAL_OFFSET(avgWindow), 8),
    detail::Num("probeDelay", ZPK_GLOBAL_OFFSET(probeDelay), 10),
    detail::Num("polledIRQ", ZPK_GLOBAL_OFFSET(polledIRQ), 0),
    detail::Num("keepAlive", ZPK_GLOBAL_OFFSET(keepAlive), 9),
    detail::Num("trayIcon", ZPK_GLOBAL_OFFSET(trayIcon), 1),
    detail::Num("aggScanTimer", ZPK_GLOBAL_OFFSET(aggScanTimer), 1),
    detail::Num("authTimeout", ZPK_GLOBAL_OFFSET(authTimeout), 8, detail::Range(3, 60, 8)),
    detail::Num("autoProfile", ZPK_GLOBAL_OFFSET(autoProfile), 0),
    detail::Num("OPMK", ZPK_GLOBAL_OFFSET(OPMK), 0),
    detail::Num("defAdhocChannel", ZPK_GLOBAL_OFFSET(defAdhocChannel), 1),
    detail::Num("silentRunning", ZPK_GLOBAL_OFFSET(silentRunning), 0),
    detail::Num("scanDFSTime", ZPK_GLOBAL_OFFSET(scanDFSTime), 120, detail::Range(20, 500, 120)),
    detail::Num("suppInfo", ZPK_GLOBAL_OFFSET(suppInfo), 0),
    detail::Num("uAPSD", ZPK_GLOBAL_OFFSET(uAPSD), 0),
    detail::Num("TxMaxA", ZPK_GLOBAL_OFFSET(TxMaxA), 100),
    detail::Num("adminFiles", ZPK_GLOBAL_OFFSET(adminFiles), 0),
    detail::Num("DFSchannels", ZPK_GLOBAL_OFFSET(DFSchannels), 0),
    detail::Num("interferenceMode", ZPK_GLOBAL_OFFSET(interferenceMode), 1, detail::Range(0, 3, 1)),
    detail::Num("AuthServerType", ZPK_GLOBAL_OFFSET(AuthServerType), 0),
    detail::Num("TTLSInnerMethod", ZPK_GLOBAL_OFFSET(TTLSInnerMethod), 0),
    detail::Num("aLRS", ZPK_GLOBAL_OFFSET(aLRS), 0xFFFFFF),
    detail::Num("RoamPeriodms", ZPK_GLOBAL_OFFSET(RoamPeriodms), 5000,
                detail::Range(10, 60000, 5000), 2),
    detail::Num("BeaconMissTimeout", ZPK_GLOBAL_OFFSET(BeaconMissTimeout), 3, {}, 1),
}};
#undef ZPK_GLOBAL_OFFSET

// Kept out of kGlobalNumericFields because they are not numbers; the global reader, the global
// writer and DefaultGlobalConfig handle them separately.
inline constexpr RecordField kCertPathField = {"certPath", offsetof(GlobalConfig, certPath),
                                               kCertPathWidth, FieldKind::kText};
inline constexpr RecordField kAdminPwdField = {"adminPWD", offsetof(GlobalConfig, adminPWD),
                                               kSecretBlockSize, FieldKind::kSecret};

// Reads a numeric field of 1, 2 or 4 bytes (little-endian) from a record.
inline uint32_t GetNumber(const void* record, const RecordField& field) {
  // The loop runs from the highest byte down, shifting earlier bytes up, so bytes are read
  // little-endian whatever the host order. With width 2 and bytes 0x88, 0x13 the result is 0x1388,
  // that is 5000.
  const auto* bytes = static_cast<const uint8_t*>(record) + field.offset;
  uint32_t value = 0;
  for (int i = field.width - 1; i >= 0; --i)
    value = (value << 8) | bytes[i];
  return value;
}

// Stores a numeric field, keeping the low bytes that fit its width.
inline void SetNumber(void* record, const RecordField& field, uint32_t value) {
  // Writes the lowest byte first and drops the bytes beyond the width: 5000 (0x1388) in a 1-byte
  // field stores 0x88, that is 136.
  auto* bytes = static_cast<uint8_t*>(record) + field.offset;
  for (int i = 0; i < field.width; ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// A raw pointer to the field's first byte with no width or terminator check, so callers bound
// their writes by field.width.
inline char* TextField(void* record, const RecordField& field) {
  return static_cast<char*>(record) + field.offset;
}
inline const char* TextField(const void* record, const RecordField& field) {
  return static_cast<const char*>(record) + field.offset;
}
// The same for secret blocks, seen as bytes.
inline uint8_t* SecretField(void* record, const RecordField& field) {
  return static_cast<uint8_t*>(record) + field.offset;
}
inline const uint8_t* SecretField(const void* record, const RecordField& field) {
  return static_cast<const uint8_t*>(record) + field.offset;
}

// Finds a field by its registry value name (case-insensitive); nullptr when there is none.
const RecordField* FindProfileField(std::string_view name);
const RecordField* FindThirdPartyField(std::string_view name);
// Searches only the numeric table, so certPath and adminPWD are not found here.
const GlobalNumericField* FindGlobalNumericField(std::string_view name);

}  // namespace zpk::store
