/*
 * Reads, checks, stores and announces the two single records, the global configuration and the
 * third-party configuration, on top of the table-driven value readers and writers. Reads start
 * from built defaults and overlay whatever values the registry key holds. Stores check the record
 * first and write nothing when the check fails. The Update methods run read, the caller's edit and
 * store in one registry transaction through EditInTransaction, and the global ones then send the
 * stored record to the driver. The driver's service level decides whether RadioState is queried
 * live and whether auto-profile selection may be stored.
 */
#include "store/global_settings.h"

#include <string.h>

#include <cstdlib>
#include <cstring>

#include "store/record_fields.h"
#include "store/record_io.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::store {

namespace {

constexpr const char* kDefaultAdminPasswordVariable = "ZPK_DEFAULT_ADMIN_PASSWORD";
// Used only when the environment variable is unset; the result is still cut to
// kAdminPasswordMaxLength.
constexpr const char* kInstallDefaultAdminPassword = "VIDOVU";
// Buffer for the InstallDir text value; it is zero-filled so a failed read leaves it empty.
constexpr size_t kInstallDirWidth = 261;
constexpr const char* kCertFolder = "Certs";
// Automatic profile selection and the live radio state need the WLAN service.
constexpr int kWlanServiceLevel = 2;
// Bit of autoProfile that StoreGlobalConfig clears when the WLAN service level is below
// kWlanServiceLevel.
constexpr uint32_t kAutoProfileEnableBit = 0x1;
// Defaults that ReadThirdPartyConfig sets before overlaying stored values; CheckThirdPartyConfig's
// repairs fall back to the same values.
constexpr uint32_t kThirdPartyDefaultPowerSave = 2;
constexpr uint32_t kThirdPartyDefaultRadioMode = 10;

// The fields the global check examines, in the order it examines them.
constexpr std::string_view kCheckedGlobalFields[] = {
    "Frag",        "RTS",         "PingTimeout", "PingDelay",   "authTimeout",     "scanDFSTime",
    "RxDiversity", "TxDiversity", "RoamTrigger", "RoamDelta",   "RoamPeriod",      "RoamPeriodms",
    "Preamble",    "GShortSlot",  "BTCoexist",   "PingPayload", "interferenceMode"};

// True when a NUL occurs within the first `width` bytes, so the text ends inside its fixed-width
// field.
bool HasTerminator(const char* text, size_t width) {
  return std::memchr(text, '\0', width) != nullptr;
}

bool OneOf(std::span<const uint32_t> set, uint32_t value) {
  return InValueSet(set, value);
}

// Accepts the check's upper bound of 12 but not ad-hoc, so a record that CheckThirdPartyConfig
// passes may still be refused by ValidateThirdPartyConfig.
bool ThirdPartyRadioModeCommittable(uint32_t radioMode) {
  return radioMode <= 12 && radioMode != kRadioModeAdHoc;
}

// Reads a record, lets `edit` change it and stores it, all in one transaction, which is committed
// only when `store` answers 0, so values others stored meanwhile are kept and a refusal writes
// nothing.
template <typename Record>
int EditInTransaction(platform::Registry& registry, const std::function<void(Record&)>& edit,
                      const std::function<void(Record*)>& read,
                      const std::function<int(const Record*)>& store) {
  // Every read and write of the callbacks runs under this transaction; per the value writers' own
  // rule, its destructor rolls back whatever is not committed.
  platform::RegistryTransaction transaction(registry);
  if (!transaction.began())
    return kResultRegistryFailure;
  Record record;
  // The readers passed here fill defaults first, so a missing key still gives a full record to
  // edit.
  read(&record);
  edit(record);
  int result = store(&record);
  // The local copy may hold the administrator password, so it is wiped before it leaves the stack.
  explicit_bzero(&record, sizeof record);
  if (result != kResultDone)
    return result;
  // A refusal from `store` returns above without Commit, so nothing is written.
  return transaction.Commit() == platform::RegStatus::kOk ? kResultDone : kResultRegistryFailure;
}

}  // namespace

std::string DefaultAdminPassword() {
  const char* configured = std::getenv(kDefaultAdminPasswordVariable);
  // A set but empty variable gives an empty password, not the installation default.
  std::string password = configured ? configured : kInstallDefaultAdminPassword;
  if (password.size() > kAdminPasswordMaxLength)
    password.resize(kAdminPasswordMaxLength);
  return password;
}

std::string DefaultCertPath(RegistryAccess& access) {
  char installDir[kInstallDirWidth] = {};
  std::string path;
  // Only a successful read (0) gives a path. The folder name is appended directly to the stored
  // text, so a stored "/opt/zpk/" gives "/opt/zpk/Certs".
  if (access.ReadTextValue(kParmsKey, kInstallDirValue, installDir, sizeof installDir) == 0)
    path = std::string(installDir) + kCertFolder;
  // This platform has no program-files folder to fall back on, so the path stays empty.
  if (path.size() > kCertPathWidth - 1)
    path.resize(kCertPathWidth - 1);
  return path;
}

GlobalConfig DefaultGlobalConfig(RegistryAccess& access) {
  // Zero-initialised, so certPath and adminPWD end in NULs after the shorter copies below, and
  // reserved stays zero.
  GlobalConfig record{};
  for (const GlobalNumericField& entry : kGlobalNumericFields)
    SetNumber(&record, entry.field, entry.defaultValue);
  std::string certPath = DefaultCertPath(access);
  // The path holds at most kCertPathWidth - 1 characters, so the last, zeroed byte terminates it.
  std::memcpy(record.certPath, certPath.data(), certPath.size());
  std::string password = DefaultAdminPassword();
  auto length = static_cast<uint32_t>(password.size());
  // adminPWD holds a 4-byte length at kAdminPasswordLengthOffset followed by the text; memcpy
  // stores it in host byte order without needing alignment.
  std::memcpy(record.adminPWD + kAdminPasswordLengthOffset, &length, sizeof length);
  std::memcpy(record.adminPWD + kAdminPasswordTextOffset, password.data(), password.size());
  return record;
}

int GlobalSettings::ReadGlobalConfig(GlobalConfig* record) {
  if (record == nullptr)
    return kResultInvalidRecord;
  *record = DefaultGlobalConfig(access_);
  // The default certPath is kept aside and the field cleared, so a stored certPath replaces it and
  // an empty or missing one falls back to the default. The registry read's result is ignored:
  // without a key, the record stays all defaults.
  char defaultCertPath[kCertPathWidth];
  std::memcpy(defaultCertPath, record->certPath, sizeof defaultCertPath);
  std::memset(record->certPath, 0, sizeof record->certPath);
  ReadGlobalValues(access_, record);
  if (record->certPath[0] == '\0')
    std::memcpy(record->certPath, defaultCertPath, sizeof defaultCertPath);
  return kResultDone;
}

int GlobalSettings::ReadGlobalConfigLive(GlobalConfig* record) {
  int result = ReadGlobalConfig(record);
  // Below the service level, the registry's RadioState stands and the result is that of
  // ReadGlobalConfig.
  if (result != kResultDone || driver_.GetServiceLevel() < kWlanServiceLevel)
    return result;
  // Seeded with the registry value, so RadioState is unchanged when the query fails.
  uint32_t state = record->RadioState;
  if (status_.GetRadioState(&state) != kRadioStateRead)
    return 1;
  record->RadioState = state;
  return kResultDone;
}

bool GlobalSettings::CheckGlobalConfig(GlobalConfig* record, bool repair, bool stop) {
  for (std::string_view name : kCheckedGlobalFields) {
    // Each checked name is looked up in kGlobalNumericFields, whose entry carries the rule and its
    // replacement.
    const GlobalNumericField* entry = FindGlobalNumericField(name);
    if (entry->repair.Accepts(GetNumber(record, entry->field)))
      continue;
    if (repair)
      SetNumber(record, entry->field, entry->repair.replacement);
    // With repair and stop both set, only the first bad field is replaced before false is
    // returned. Without stop the loop goes on and still returns true: Frag 100 with repair becomes
    // 2346 and the result is true.
    if (stop)
      return false;
  }
  return true;
}

int GlobalSettings::WriteGlobalConfig(const GlobalConfig& record) {
  return WriteGlobalValues(access_, record);
}

int GlobalSettings::StoreRadioState(uint32_t state) {
  // Read and written under one lock, so that a global write of another process in between is
  // not undone by this one.
  platform::RegistryTransaction transaction(access_.registry());
  if (!transaction.began())
    return kResultRegistryFailure;
  GlobalConfig global;
  // The result is ignored because ReadGlobalConfig fills defaults first. Unlike StoreGlobalConfig,
  // no check and no auto-profile rule is applied.
  ReadGlobalConfig(&global);
  global.RadioState = state;
  // A failed write returns before Commit, so the transaction rolls back.
  if (WriteGlobalConfig(global) != 0 || transaction.Commit() != platform::RegStatus::kOk)
    return kResultRegistryFailure;
  return kResultDone;
}

int GlobalSettings::StoreGlobalConfig(const GlobalConfig* record) {
  if (record == nullptr)
    return kResultInvalidRecord;
  // Works on a copy, so the caller's record is left as it was.
  GlobalConfig stored = *record;
  uint32_t length = 0;
  std::memcpy(&length, stored.adminPWD + kAdminPasswordLengthOffset, sizeof length);
  // Zeroes the bytes after the stated length, so leftovers of a longer earlier password are not
  // stored. A length of 5 clears kAdminPasswordMaxLength - 5 bytes; a length of 0, or of at least
  // the maximum, clears nothing.
  if (length != 0 && length < kAdminPasswordMaxLength) {
    std::memset(stored.adminPWD + kAdminPasswordTextOffset + length, 0,
                kAdminPasswordMaxLength - length);
  }
  if (driver_.GetServiceLevel() < kWlanServiceLevel)
    stored.autoProfile &= ~kAutoProfileEnableBit;
  // Checks without repairing and stops at the first bad field. The record checked and written
  // already has the password tail cleared and the auto-profile bit adjusted.
  if (!CheckGlobalConfig(&stored, false, true))
    return kResultInvalidRecord;
  return WriteGlobalConfig(stored) == 0 ? kResultDone : kResultRegistryFailure;
}

void GlobalSettings::NotifyGlobalConfig() {
  GlobalConfig stored;
  ReadGlobalConfig(&stored);
  // The record is read back from the registry, so the driver sees what is stored, including values
  // others wrote.
  AnnounceRecord(driver_, kGlobalIndex, stored);
  // Only the password block is wiped; the rest of the copy holds no secret.
  explicit_bzero(stored.adminPWD, sizeof stored.adminPWD);
}

int GlobalSettings::ApplyGlobalConfig(const GlobalConfig* record) {
  int result = StoreGlobalConfig(record);
  // The driver is told only after a successful write.
  if (result == kResultDone)
    NotifyGlobalConfig();
  return result;
}

int GlobalSettings::UpdateGlobalConfig(const std::function<void(GlobalConfig&)>& edit) {
  int result = EditInTransaction<GlobalConfig>(
      access_.registry(), edit, [this](GlobalConfig* record) { ReadGlobalConfig(record); },
      [this](const GlobalConfig* record) { return StoreGlobalConfig(record); });
  // Runs after EditInTransaction has committed, outside the transaction.
  if (result == kResultDone)
    NotifyGlobalConfig();
  return result;
}

int GlobalSettings::ReadThirdPartyConfig(ThirdPartyConfig* record) {
  if (record == nullptr)
    return kResultInvalidRecord;
  *record = ThirdPartyConfig{};
  record->PowerSave = kThirdPartyDefaultPowerSave;
  record->RadioMode = kThirdPartyDefaultRadioMode;
  ReadThirdPartyValues(access_, record);
  return kResultDone;
}

bool GlobalSettings::CheckThirdPartyConfig(ThirdPartyConfig* record, bool repair, bool stop) {
  // Pairs each verdict with the fix that replaces a bad value. All verdicts are computed on the
  // record as it was on entry, before any fix runs, so a repair cannot change a later verdict.
  struct Check {
    bool ok;
    void (*fix)(ThirdPartyConfig*);
  };
  const Check checks[] = {
      {HasTerminator(record->ClientName, kClientNameWidth),
       [](ThirdPartyConfig* r) { r->ClientName[kClientNameWidth - 1] = '\0'; }},
      {OneOf(kTxPowerChoices, record->TxPower), [](ThirdPartyConfig* r) { r->TxPower = 0; }},
      {record->PowerSave <= 2,
       [](ThirdPartyConfig* r) { r->PowerSave = kThirdPartyDefaultPowerSave; }},
      {OneOf(kThirdPartyBitRates, record->BitRate), [](ThirdPartyConfig* r) { r->BitRate = 0; }},
      {record->RadioMode <= 12,
       [](ThirdPartyConfig* r) { r->RadioMode = kThirdPartyDefaultRadioMode; }},
  };
  // PowerSave 7 with repair and no stop becomes kThirdPartyDefaultPowerSave, the loop goes on and
  // the result is still true.
  for (const Check& check : checks) {
    if (check.ok)
      continue;
    if (repair)
      check.fix(record);
    if (stop)
      return false;
  }
  return true;
}

bool GlobalSettings::ValidateThirdPartyConfig(const ThirdPartyConfig* record) {
  // Stricter than CheckThirdPartyConfig: BitRate must be in kLegacyBitRates and RadioMode must
  // pass ThirdPartyRadioModeCommittable. Nothing is repaired.
  return record != nullptr && HasTerminator(record->ClientName, kClientNameWidth) &&
         OneOf(kTxPowerChoices, record->TxPower) && record->PowerSave <= 2 &&
         OneOf(kLegacyBitRates, record->BitRate) &&
         ThirdPartyRadioModeCommittable(record->RadioMode);
}

int GlobalSettings::WriteThirdPartyConfig(const ThirdPartyConfig& record) {
  return WriteThirdPartyValues(access_, record);
}

int GlobalSettings::CommitThirdPartyConfig(const ThirdPartyConfig* record) {
  if (!ValidateThirdPartyConfig(record))
    return kResultInvalidRecord;
  // The record is written only after validation passes.
  return WriteThirdPartyConfig(*record) == 0 ? kResultDone : kResultRegistryFailure;
}

int GlobalSettings::UpdateThirdPartyConfig(const std::function<void(ThirdPartyConfig&)>& edit) {
  // Unlike UpdateGlobalConfig, the driver is not told afterwards.
  return EditInTransaction<ThirdPartyConfig>(
      access_.registry(), edit, [this](ThirdPartyConfig* record) { ReadThirdPartyConfig(record); },
      [this](const ThirdPartyConfig* record) { return CommitThirdPartyConfig(record); });
}

}  // namespace zpk::store
