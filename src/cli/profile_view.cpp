/*
 * Builds an ordered label/text document for a profile and prints it as "label: text" lines.
 * ProfileDocument walks kProfileFields in table order. It copies text fields up to their width,
 * turns numbers into text through FieldValueText and skips secret fields. AddCredentials then
 * appends whatever credentials the record holds, with each set secret replaced by kHiddenSecret.
 * Text bytes are copied as stored, without conversion.
 */
#include "cli/profile_view.h"

#include <cstring>

#include "cli/field_values.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

// An unset secret stays blank so the reader can tell it apart from a set one; any non-empty secret
// becomes kHiddenSecret.
std::string Hidden(const std::string& secret) {
  return secret.empty() ? "" : kHiddenSecret;
}

// strnlen stops at the first NUL or at width, so a field that fills its whole width without a
// terminator is still read in bounds; e.g. width 32 with no NUL gives all 32 bytes.
std::string Text(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

void AddCredentials(const store::ProfileRecord& record, nlohmann::ordered_json* doc) {
  store::EapCredentials eap;
  // The getters are tried in order and the first that returns 0 fills eap; each branch writes only
  // the labels its credential kind has.
  if (store::GetLeapCredentials(&record, &eap) == 0 ||
      store::GetPeapMschapCredentials(&record, &eap) == 0 ||
      store::GetPeapGtcCredentials(&record, &eap) == 0 ||
      store::GetEapTtlsCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = eap.user;
    (*doc)["Password"] = Hidden(eap.password);
    if (record.EAPType != 1)
      (*doc)["CA certificate"] = store::CertificateReferenceText(eap.ca);
  } else if (store::GetEapFastCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = eap.user;
    (*doc)["Password"] = Hidden(eap.password);
    (*doc)["PAC file"] = eap.pacFile;
    (*doc)["PAC password"] = Hidden(eap.pacPassword);
  } else if (store::GetEapTlsCredentials(&record, &eap) == 0 ||
             store::GetPeapTlsCredentials(&record, &eap) == 0 ||
             store::GetWapiCertCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = eap.user;
    (*doc)["CA certificate"] = store::CertificateReferenceText(eap.ca);
    store::CertificateReference user{store::kCertThumbprint, {}, eap.userCertificate};
    (*doc)["User certificate"] =
        eap.hasUserCertificate ? store::CertificateReferenceText(user) : "";
  }
  // The pass phrase is added only when EAPType is 0 and WEPType is PSK-class and not 0, 1 or 8.
  if (record.EAPType == 0 && store::IsPskClass(record.WEPType) && record.WEPType != 0 &&
      record.WEPType != 1 && record.WEPType != 8) {
    (*doc)["Pass phrase"] = Hidden(store::GetPassphrase(record));
  }
  store::WepKeys keys;
  if (store::GetWepKeys(&record, &keys) == 0) {
    for (size_t i = 0; i < keys.keys.size(); ++i) {
      (*doc)["WEP key " + std::to_string(i + 1)] =
          keys.keys[i].kind == store::kWepKeyEmpty ? "" : kHiddenSecret;
    }
    (*doc)["Transmit key"] = keys.transmitKey == 0 ? "" : std::to_string(keys.transmitKey);
  }
}

}  // namespace

nlohmann::ordered_json ProfileDocument(const store::ProfileRecord& record) {
  nlohmann::ordered_json doc;
  for (const store::RecordField& field : store::kProfileFields) {
    switch (field.kind) {
      case store::FieldKind::kText:
        doc[std::string(field.name)] = Text(store::TextField(&record, field), field.width);
        break;
      case store::FieldKind::kDword:
        doc[std::string(field.name)] = FieldValueText(field.name, store::GetNumber(&record, field));
        break;
      case store::FieldKind::kSecret:
        break;  // shown through the credentials below
    }
  }
  AddCredentials(record, &doc);
  return doc;
}

void PrintProfile(std::ostream& out, const store::ProfileRecord& record) {
  nlohmann::ordered_json document = ProfileDocument(record);
  for (const auto& [label, value] : document.items())
    out << label << ": " << value.get<std::string>() << '\n';
}

}  // namespace zpk::cli
