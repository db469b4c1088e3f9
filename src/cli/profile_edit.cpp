#include "cli/profile_edit.h"

#include <string.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "cli/command.h"
#include "cli/field_values.h"
#include "cli/secret_input.h"
#include "cli/store_messages.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

constexpr uint32_t kEapLeap = 1;
constexpr uint32_t kEapFast = 2;
constexpr uint32_t kEapPeapMschap = 3;
constexpr uint32_t kEapPeapGtc = 4;
constexpr uint32_t kEapTls = 5;
constexpr uint32_t kEapTtls = 6;
constexpr uint32_t kEapPeapTls = 7;
constexpr size_t kHexKeyLength = 64;
constexpr size_t kWepAsciiFlagsOffset = 104;
constexpr size_t kWep40Bytes = 5;
constexpr size_t kWep104Bytes = 13;

constexpr const char* kPassphraseLengthMessage =
    "Error: Passphrase must be between 8 and 64 characters long.";
constexpr const char* kPassphraseHexMessage = "PSK must be hexadecimal chars only (0-9,a-f)";
constexpr const char* kTxKeyMessage = "Error: Invalid Tx KEY .";
constexpr std::string_view kConfigNameField = "ConfigName";

// The longest credential texts, as the key entry fields of the window take them.
struct TextLimit {
  const char* what;
  size_t maxLength;
};
constexpr TextLimit kUserLimit = {"User name", store::kCredentialTextMaxLength};
constexpr TextLimit kPasswordLimit = {"Password", store::kCredentialTextMaxLength};
constexpr TextLimit kPacFileLimit = {"PAC file name", store::kPacTextMaxLength};
constexpr TextLimit kPacPasswordLimit = {"PAC password", store::kPacTextMaxLength};

// True when `text` fits; otherwise reports the limit (the record would cut the text).
bool FitsLimit(CliContext& context, const std::string& text, const TextLimit& limit) {
  if (text.size() <= limit.maxLength)
    return true;
  ReportMessage(context, store::kResultBadArgument,
                std::string("Error: ") + limit.what + " must be at most " +
                    std::to_string(limit.maxLength) + " characters long.");
  return false;
}

// Clears a secret held in a string once it has been used.
struct Wipe {
  std::string& text;
  ~Wipe() { explicit_bzero(text.data(), text.size()); }
};

bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Reads a credential; one final line end is not part of it, any other control character (a tab,
// a second line) is refused rather than stored where nobody could type it.
bool ReadSecretOption(CliContext& context, const std::string& source, std::string* secret) {
  std::string error;
  if (!ReadSecret(source, secret, &error)) {
    context.Error(error);
    return false;
  }
  if (!HasControlCharacter(*secret))
    return true;
  explicit_bzero(secret->data(), secret->size());
  context.Error("the secret in " + (source == kStandardInput ? "standard input" : source) +
                " holds a control character (a tab, or a line end before its last line end)");
  return false;
}

int HexDigit(char c) {
  if (std::isdigit(static_cast<unsigned char>(c)))
    return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A WEP key as typed: 5 or 13 characters of text, or 10 or 26 hexadecimal digits; empty clears.
bool ParseWepKey(const std::string& text, int* kind, std::array<uint8_t, 16>* bytes, bool* ascii) {
  *bytes = {};
  *ascii = false;
  if (text.empty()) {
    *kind = store::kWepKeyEmpty;
    return true;
  }
  if (text.size() == kWep40Bytes || text.size() == kWep104Bytes) {
    *kind = text.size() == kWep40Bytes ? store::kWepKey40 : store::kWepKey104;
    *ascii = true;
    std::memcpy(bytes->data(), text.data(), text.size());
    return true;
  }
  if (text.size() != 2 * kWep40Bytes && text.size() != 2 * kWep104Bytes)
    return false;
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int high = HexDigit(text[2 * i]);
    int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0)
      return false;
    (*bytes)[i] = static_cast<uint8_t>(high << 4 | low);
  }
  *kind = text.size() == 2 * kWep40Bytes ? store::kWepKey40 : store::kWepKey104;
  return true;
}

bool IsHex(const std::string& text) {
  for (char c : text) {
    if (HexDigit(c) < 0)
      return false;
  }
  return true;
}

}  // namespace

void ProfileEditOptions::Configure(CLI::App& app) {
  app.add_option("FIELD=VALUE", assignments_,
                 "Record fields by registry value name (ConfigName, SSID, ClientName, TxPower, "
                 "AuthType, EAPType, PowerSave, WEPType, BitRate, RadioMode); VALUE is a code or "
                 "its label, e.g. WEPType=\"WPA2 PSK\"");
  userOption_ = app.add_option("--user", user_, "EAP user name");
  app.add_option("--password-file", passwordFile_, "File holding the EAP password (\"-\": stdin)");
  app.add_option("--passphrase-file", passphraseFile_,
                 "File holding the pass phrase or 64 hex digits (\"-\": stdin)");
  pacFileOption_ = app.add_option("--pac-file", pacFile_, "EAP-FAST PAC file name");
  app.add_option("--pac-password-file", pacPasswordFile_,
                 "File holding the PAC password (\"-\": stdin)");
  app.add_option("--wep-key", wepKeys_,
                 "N=FILE: WEP key N (1..4) from FILE (\"-\": stdin): 5 or 13 characters or 10 or "
                 "26 hex digits; an empty file clears the key");
  app.add_option("--tx-key", txKey_, "The WEP key (1..4) to transmit with")
      ->check(CLI::Range(1, 4));
  caOption_ = app.add_option("--ca-cert", caCert_,
                             "CA certificate: hash://microsoft, hash:// and 40 hex digits, or a "
                             "file name in the certificate folder");
  app.add_option("--user-cert", userCert_, "User certificate: hash:// and 40 hex digits");
}

bool ProfileEditOptions::EapOptionsGiven() const {
  return userOption_->count() > 0 || !passwordFile_.empty() || pacFileOption_->count() > 0 ||
         !pacPasswordFile_.empty() || caOption_->count() > 0 || !userCert_.empty();
}

bool ProfileEditOptions::Empty() const {
  return assignments_.empty() && !EapOptionsGiven() && passphraseFile_.empty() &&
         wepKeys_.empty() && txKey_ == 0;
}

int ProfileEditOptions::StandardInputUses() const {
  int uses = 0;
  for (const std::string* source : {&passwordFile_, &passphraseFile_, &pacPasswordFile_})
    uses += *source == kStandardInput;
  for (const std::string& key : wepKeys_)
    uses += key.size() > 2 && key.substr(2) == kStandardInput;
  return uses;
}

int ProfileEditOptions::ApplyAssignments(CliContext& context, store::ProfileRecord* record) const {
  for (const std::string& assignment : assignments_) {
    size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
      context.Error("expected FIELD=VALUE: " + assignment);
      return kExitUsage;
    }
    std::string name = assignment.substr(0, equals);
    std::string value = assignment.substr(equals + 1);
    const store::RecordField* field = store::FindProfileField(name);
    if (field == nullptr) {
      context.Error("unknown profile field: " + name);
      return kExitUsage;
    }
    if (field->name == kConfigNameField) {
      context.Error(
          "the profile's name is given as NAME, not as a field; \"profile rename\" "
          "changes it");
      return kExitUsage;
    }
    switch (field->kind) {
      case store::FieldKind::kText: {
        // Copied up to the field's width; the store refuses a name left without terminator.
        char* text = store::TextField(record, *field);
        std::memset(text, 0, field->width);
        std::memcpy(text, value.data(), std::min<size_t>(value.size(), field->width));
        break;
      }
      case store::FieldKind::kDword: {
        std::optional<uint32_t> code = ParseFieldValue(field->name, value);
        if (!code) {
          context.Error("not a value of " + std::string(field->name) + ": " + value);
          return kExitUsage;
        }
        store::SetNumber(record, *field, *code);
        break;
      }
      case store::FieldKind::kSecret:
        context.Error(std::string(field->name) +
                      " holds credentials; use --user, --password-file, --passphrase-file, "
                      "--pac-file, --pac-password-file, --wep-key, --tx-key, --ca-cert or "
                      "--user-cert");
        return kExitUsage;
    }
  }
  return kExitOk;
}

int ProfileEditOptions::ApplyPassphrase(CliContext& context, store::ProfileRecord* record) const {
  if (passphraseFile_.empty())
    return kExitOk;
  std::string passphrase;
  Wipe wipe{passphrase};
  if (!ReadSecretOption(context, passphraseFile_, &passphrase))
    return kExitFailed;
  int result = store::SetPassphrase(record, passphrase.c_str());
  if (result == store::kResultBadArgument) {
    bool hexLength = passphrase.size() == kHexKeyLength && !IsHex(passphrase);
    return ReportMessage(context, result,
                         hexLength ? kPassphraseHexMessage : kPassphraseLengthMessage);
  }
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

int ProfileEditOptions::ApplyEapCredentials(CliContext& context,
                                            store::ProfileRecord* record) const {
  if (!EapOptionsGiven())
    return kExitOk;
  std::string password;
  std::string pacPassword;
  Wipe wipePassword{password};
  Wipe wipePac{pacPassword};
  if (!passwordFile_.empty() && !ReadSecretOption(context, passwordFile_, &password))
    return kExitFailed;
  if (!pacPasswordFile_.empty() && !ReadSecretOption(context, pacPasswordFile_, &pacPassword))
    return kExitFailed;
  if (!FitsLimit(context, user_, kUserLimit) || !FitsLimit(context, password, kPasswordLimit) ||
      !FitsLimit(context, pacFile_, kPacFileLimit) ||
      !FitsLimit(context, pacPassword, kPacPasswordLimit))
    return kExitFailed;
  store::CertificateReference ca;
  if (caOption_->count() > 0 && !store::ParseCertificateReference(caCert_, &ca)) {
    context.Error(
        "not a certificate reference (hash://microsoft, hash:// and 40 hex digits, or "
        "a plain file name of at most 32 bytes): " +
        caCert_);
    return kExitUsage;
  }
  store::CertificateReference userCertificate;
  if (!userCert_.empty() && (!store::ParseCertificateReference(userCert_, &userCertificate) ||
                             userCertificate.kind != store::kCertThumbprint)) {
    context.Error("a user certificate is given as hash:// and 40 hex digits: " + userCert_);
    return kExitUsage;
  }
  const char* user = userOption_->count() > 0 ? user_.c_str() : nullptr;
  const char* secret = passwordFile_.empty() ? nullptr : password.c_str();
  const uint8_t* thumbprint = userCert_.empty() ? nullptr : userCertificate.thumbprint.data();
  bool pacGiven = pacFileOption_->count() > 0 || !pacPasswordFile_.empty();
  bool certificateGiven = caOption_->count() > 0 || !userCert_.empty();

  int result = store::kResultWrongEapType;
  store::EapCredentials current;
  switch (record->EAPType) {
    case kEapLeap:
      if (!pacGiven && !certificateGiven)
        result = store::SetLeapCredentials(record, user, secret);
      break;
    case kEapFast:
      if (certificateGiven)
        break;
      store::GetEapFastCredentials(record, &current);
      result = store::SetEapFastCredentials(
          record, user ? user : current.user.c_str(), secret ? secret : current.password.c_str(),
          pacFileOption_->count() > 0 ? pacFile_.c_str() : current.pacFile.c_str(),
          pacPasswordFile_.empty() ? current.pacPassword.c_str() : pacPassword.c_str());
      explicit_bzero(current.password.data(), current.password.size());
      explicit_bzero(current.pacPassword.data(), current.pacPassword.size());
      break;
    case kEapPeapMschap:
    case kEapPeapGtc:
    case kEapTtls: {
      if (pacGiven || !userCert_.empty())
        break;
      auto get = record->EAPType == kEapPeapMschap ? store::GetPeapMschapCredentials
                 : record->EAPType == kEapPeapGtc  ? store::GetPeapGtcCredentials
                                                   : store::GetEapTtlsCredentials;
      auto set = record->EAPType == kEapPeapMschap ? store::SetPeapMschapCredentials
                 : record->EAPType == kEapPeapGtc  ? store::SetPeapGtcCredentials
                                                   : store::SetEapTtlsCredentials;
      result = get(record, &current);
      if (result != store::kResultDone)
        break;
      // The setter clears both blocks, so what is not given is written back as it was.
      result =
          set(record, user ? user : current.user.c_str(),
              secret ? secret : current.password.c_str(), caOption_->count() > 0 ? ca : current.ca);
      explicit_bzero(current.password.data(), current.password.size());
      break;
    }
    case kEapTls:
    case kEapPeapTls:
    case store::kEapTypeWapiCert: {
      if (pacGiven || secret != nullptr)
        break;
      auto set = record->EAPType == kEapTls       ? store::SetEapTlsCredentials
                 : record->EAPType == kEapPeapTls ? store::SetPeapTlsCredentials
                                                  : store::SetWapiCertCredentials;
      result = set(record, user, thumbprint, ca);
      break;
    }
    default:
      break;
  }
  if (result == store::kResultBadArgument)
    context.Error("a WAPI certificate profile takes its CA from an installed certificate");
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

int ProfileEditOptions::ApplyWepKeys(CliContext& context, store::ProfileRecord* record) const {
  store::WepKeys before;
  if (store::GetWepKeys(record, &before) != store::kResultDone)
    before.transmitKey = 0;
  for (const std::string& entry : wepKeys_) {
    int number = entry.size() > 2 && entry[1] == '=' ? entry[0] - '0' : 0;
    if (number < 1 || number > static_cast<int>(store::kWepKeyCount)) {
      context.Error("expected N=FILE with N 1..4: " + entry);
      return kExitUsage;
    }
    std::string text;
    Wipe wipe{text};
    if (!ReadSecretOption(context, entry.substr(2), &text))
      return kExitFailed;
    int kind;
    std::array<uint8_t, 16> bytes;
    bool ascii;
    if (!ParseWepKey(text, &kind, &bytes, &ascii)) {
      context.Error("WEP key " + std::to_string(number) +
                    " must be 5 or 13 characters or 10 or 26 hexadecimal digits");
      return kExitUsage;
    }
    // Clearing the transmit key would leave the profile none to send with.
    if (kind == store::kWepKeyEmpty && number == before.transmitKey && txKey_ == 0)
      return ReportMessage(context, store::kResultBadArgument, kTxKeyMessage);
    int result = store::SetWepKey(record, number, kind, bytes.data(), false);
    explicit_bzero(bytes.data(), bytes.size());
    if (result != store::kResultDone)
      return ReportStoreResult(context, result);
    uint8_t flag = static_cast<uint8_t>(1u << (number - 1));
    record->Save4[kWepAsciiFlagsOffset] =
        static_cast<uint8_t>(ascii ? record->Save4[kWepAsciiFlagsOffset] | flag
                                   : record->Save4[kWepAsciiFlagsOffset] & ~flag);
  }
  if (txKey_ == 0)
    return kExitOk;
  store::WepKeys keys;
  int result = store::GetWepKeys(record, &keys);
  if (result != store::kResultDone)
    return ReportStoreResult(context, result);
  const store::WepKey& key = keys.keys[static_cast<size_t>(txKey_ - 1)];
  if (key.kind == store::kWepKeyEmpty)
    return ReportMessage(context, store::kResultBadArgument, kTxKeyMessage);
  result = store::SetWepKey(record, txKey_, key.kind, key.bytes.data(), true);
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

int ProfileEditOptions::Apply(CliContext& context, store::ProfileRecord* record) const {
  if (StandardInputUses() > 1) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  for (auto step : {&ProfileEditOptions::ApplyAssignments, &ProfileEditOptions::ApplyPassphrase,
                    &ProfileEditOptions::ApplyEapCredentials, &ProfileEditOptions::ApplyWepKeys}) {
    int status = (this->*step)(context, record);
    if (status != kExitOk)
      return status;
  }
  return kExitOk;
}

}  // namespace zpk::cli
