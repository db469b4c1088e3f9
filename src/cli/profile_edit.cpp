/*
 * Parses the FIELD=VALUE positionals and credential options shared by profile add and profile set,
 * and applies them to a ProfileRecord in a fixed order: field assignments, pass phrase, EAP
 * credentials, then WEP keys and the transmit key. Secrets come from a file or standard input
 * through ReadSecret. They are refused when they hold a control character or are too long, and are
 * zeroed by Wipe guards on every way out of a step. The first step that fails stops Apply with its
 * status, and the steps before it have already changed the record.
 */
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
#include "cli/text_input.h"
#include "session/credential_edit.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/store_results.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

// ConfigName is refused as an assignment, because the name comes from NAME.
constexpr std::string_view kConfigNameField = "ConfigName";

// Clears a secret held in a string once it has been used.
// The longest credential texts, as the key entry fields of the window take them.
struct TextLimit {
  const char* what;
  size_t maxLength;
};
// User name and password share the credential limit; the PAC file name and PAC password share the
// PAC limit.
constexpr TextLimit kUserLimit = {"User name", store::kCredentialTextMaxLength};
constexpr TextLimit kPasswordLimit = {"Password", store::kCredentialTextMaxLength};
constexpr TextLimit kPacFileLimit = {"PAC file name", store::kPacTextMaxLength};
constexpr TextLimit kPacPasswordLimit = {"PAC password", store::kPacTextMaxLength};

// True when `text` fits; otherwise reports the limit (the record would cut the text).
bool FitsLimit(CliContext& context, const std::string& text, const TextLimit& limit) {
  // size() counts bytes, so a multi-byte UTF-8 character uses more than one unit of the limit.
  if (text.size() <= limit.maxLength)
    return true;
  // Reported as a bad-argument store result, with the limit given in the message.
  ReportMessage(context, store::kResultBadArgument,
                std::string("Error: ") + limit.what + " must be at most " +
                    std::to_string(limit.maxLength) + " characters long.");
  return false;
}

// Zeroes the string's current contents when the guard leaves scope, so every return path of the
// step that owns it clears the secret.
struct Wipe {
  std::string& text;
  ~Wipe() { explicit_bzero(text.data(), text.size()); }
};

// Control characters are bytes 0x00 to 0x1F and DEL (0x7F); bytes of 0x80 and above pass, so UTF-8
// text is accepted.
bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // The cast matters: where char is signed, a byte such as 0xE9 would be negative and so less
    // than 0x20.
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Reads a credential; one final line end is not part of it, any other control character (a tab,
// a second line) is refused rather than stored where nobody could type it.
bool ReadSecretOption(CliContext& context, const std::string& source, std::string* secret) {
  std::string error;
  if (!ReadSecret(source, secret, &error)) {
    // ReadSecret's own error text is written unchanged.
    context.Error(error);
    return false;
  }
  if (!HasControlCharacter(*secret))
    return true;
  // The refused secret is zeroed here, before the error is written, even though the caller may
  // also hold a Wipe guard on it.
  explicit_bzero(secret->data(), secret->size());
  // A source of "-" is named as standard input in the message.
  context.Error("the secret in " + (source == kStandardInput ? "standard input" : source) +
                " holds a control character (a tab, or a line end before its last line end)");
  return false;
}

}  // namespace

// The --user, --pac-file and --ca-cert options are kept as CLI::Option pointers, so that count()
// can tell an option given with an empty value from one not given at all.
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
  // CLI11 rejects values outside 1..4, so 0 is left to mean that no --tx-key was given.
  app.add_option("--tx-key", txKey_, "The WEP key (1..4) to transmit with")
      ->check(CLI::Range(1, 4));
  caOption_ = app.add_option("--ca-cert", caCert_,
                             "CA certificate: hash://microsoft, hash:// and 40 hex digits, or a "
                             "file name in the certificate folder");
  app.add_option("--user-cert", userCert_, "User certificate: hash:// and 40 hex digits");
}

// --user, --pac-file and --ca-cert count as given by count(), even when empty; the other file
// options count only when their value is not empty.
bool ProfileEditOptions::EapOptionsGiven() const {
  return userOption_->count() > 0 || !passwordFile_.empty() || pacFileOption_->count() > 0 ||
         !pacPasswordFile_.empty() || caOption_->count() > 0 || !userCert_.empty();
}

// Used by profile set to refuse a call that changes nothing; --tx-key counts as a change when it
// is not 0.
bool ProfileEditOptions::Empty() const {
  return assignments_.empty() && !EapOptionsGiven() && passphraseFile_.empty() &&
         wepKeys_.empty() && txKey_ == 0;
}

// Counts each source that is "-". A WEP entry counts when the part after "N=" is "-": "2=-" counts
// once, while "2=keyfile" does not count.
int ProfileEditOptions::StandardInputUses() const {
  int uses = 0;
  for (const std::string* source : {&passwordFile_, &passphraseFile_, &pacPasswordFile_})
    uses += *source == kStandardInput;
  for (const std::string& key : wepKeys_)
    uses += key.size() > 2 && key.substr(2) == kStandardInput;
  return uses;
}

// Each assignment is split at its first '=', so a value may itself hold '=': "SSID=a=b" sets SSID
// to "a=b". The first bad assignment stops the loop, and the ones before it have already been
// applied.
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
    // The field is compared by the table's name, not by the text typed.
    if (field->name == kConfigNameField) {
      context.Error(
          "the profile's name is given as NAME, not as a field; \"profile rename\" "
          "changes it");
      return kExitUsage;
    }
    switch (field->kind) {
      case store::FieldKind::kText: {
        bool cut = false;
        // NarrowArgument writes the value into the record's field, at most field->width bytes
        // wide, and sets cut when the value did not fit.
        if (!NarrowArgument(context, field->name, value, store::TextField(record, *field),
                            field->width, &cut)) {
          return kExitUsage;
        }
        // Text that does not fit makes the record invalid, as the store would find it.
        if (cut)
          return ReportStoreResult(context, store::kResultInvalidRecord);
        break;
      }
      case store::FieldKind::kDword: {
        // ParseFieldValue takes either the numeric code or its label, as in WEPType="WPA2 PSK".
        std::optional<uint32_t> code = ParseFieldValue(field->name, value);
        if (!code) {
          context.Error("not a value of " + std::string(field->name) + ": " + value);
          return kExitUsage;
        }
        store::SetNumber(record, *field, *code);
        break;
      }
      // Secret fields are reachable only through the credential options, so the credential
      // accessors always handle them.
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
  // With no --passphrase-file this step changes nothing.
  if (passphraseFile_.empty())
    return kExitOk;
  std::string passphrase;
  // The guard is set up before the read, so the pass phrase is zeroed on every return, including
  // the refusal report below.
  Wipe wipe{passphrase};
  if (!ReadSecretOption(context, passphraseFile_, &passphrase))
    return kExitFailed;
  int result = store::SetPassphrase(record, passphrase.c_str());
  // On a bad argument the refusal text is built from the pass phrase itself, before the guard
  // clears it.
  if (result == store::kResultBadArgument)
    return ReportMessage(context, result, session::PassphraseRefusalText(passphrase));
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

// Reads and checks every EAP secret, limit and certificate reference before anything is changed.
// Then it builds one EapChange that holds only the parts that were given and applies them together
// with ApplyEapChange.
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
  // The limits are checked after both reads, so a secret that is too long fails before any part of
  // the record changes.
  if (!FitsLimit(context, password, kPasswordLimit) ||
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
  std::optional<std::string> user;
  // NameArgument converts the --user text; a conversion failure ends the step with a usage error.
  if (userOption_->count() > 0 && !(user = NameArgument(context, "--user", user_)))
    return kExitUsage;
  if (user && !FitsLimit(context, *user, kUserLimit))
    return kExitFailed;
  session::EapChange change;
  change.user = user;
  if (!passwordFile_.empty())
    change.password = password;
  if (pacFileOption_->count() > 0)
    change.pacFile = pacFile_;
  if (!pacPasswordFile_.empty())
    change.pacPassword = pacPassword;
  if (caOption_->count() > 0)
    change.ca = ca;
  if (!userCert_.empty())
    change.userCertificate = userCertificate;
  int result = session::ApplyEapChange(record, change);
  // A bad-argument result gets this WAPI explanation first, and is then reported again below by
  // ReportStoreResult, because it is not kResultDone.
  if (result == store::kResultBadArgument)
    context.Error("a WAPI certificate profile takes its CA from an installed certificate");
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

// Each "N=FILE" entry is applied in the order given, then --tx-key is applied. The transmit key
// that was in force before the loop is read first, so that clearing it can be refused.
int ProfileEditOptions::ApplyWepKeys(CliContext& context, store::ProfileRecord* record) const {
  store::WepKeys before;
  if (store::GetWepKeys(record, &before) != store::kResultDone)
    before.transmitKey = 0;
  for (const std::string& entry : wepKeys_) {
    // "3=keyfile" gives 3; "10=keyfile" gives 0 because its second character is not '=', and "3="
    // gives 0 because it has no file name; 0 is refused.
    int number = entry.size() > 2 && entry[1] == '=' ? entry[0] - '0' : 0;
    if (number < 1 || number > static_cast<int>(store::kWepKeyCount)) {
      context.Error("expected N=FILE with N 1..4: " + entry);
      return kExitUsage;
    }
    std::string text;
    Wipe wipe{text};
    // The text after "N=" is the file name, or "-" for standard input.
    if (!ReadSecretOption(context, entry.substr(2), &text))
      return kExitFailed;
    std::optional<session::WepKeyEntry> key = session::ParseWepKey(text);
    if (!key) {
      context.Error("WEP key " + std::to_string(number) +
                    " must be 5 or 13 characters or 10 or 26 hexadecimal digits");
      return kExitUsage;
    }
    // Clearing the transmit key would leave the profile none to send with.
    if (key->kind == store::kWepKeyEmpty && number == before.transmitKey && txKey_ == 0)
      return ReportMessage(context, store::kResultBadArgument, session::kTxKeyText);
    int result = session::StoreWepKey(record, number, *key);
    // The parsed key bytes are zeroed as soon as they are stored, whether storing succeeded or
    // not.
    explicit_bzero(key->bytes.data(), key->bytes.size());
    if (result != store::kResultDone)
      return ReportStoreResult(context, result);
  }
  // A --tx-key of 0 means the option was not given.
  if (txKey_ == 0)
    return kExitOk;
  // The transmit key is selected after all keys are stored, so it may name a key set in the same
  // command.
  int result = session::SelectTransmitKey(record, txKey_);
  if (result == store::kResultBadArgument)
    return ReportMessage(context, result, session::kTxKeyText);
  return result == store::kResultDone ? kExitOk : ReportStoreResult(context, result);
}

// The standard-input check comes before any step, so that a command with two "-" sources fails
// before it reads anything.
int ProfileEditOptions::Apply(CliContext& context, store::ProfileRecord* record) const {
  if (StandardInputUses() > 1) {
    context.Error("only one secret can come from standard input");
    return kExitUsage;
  }
  // The steps run through member-function pointers in this order, and the first status that is not
  // kExitOk is returned.
  for (auto step : {&ProfileEditOptions::ApplyAssignments, &ProfileEditOptions::ApplyPassphrase,
                    &ProfileEditOptions::ApplyEapCredentials, &ProfileEditOptions::ApplyWepKeys}) {
    int status = (this->*step)(context, record);
    if (status != kExitOk)
      return status;
  }
  return kExitOk;
}

}  // namespace zpk::cli
