/*
 * Turns store records into ordered name/text JSON documents and prints them either as "name: text"
 * lines or as one JSON object. FieldsDocument walks a field table in order: text fields go through
 * WidenField, numbers through FieldValueText, and secrets are skipped. ProfileDocument adds the
 * credentials on top. GlobalDocument builds its own list from the numeric table plus the
 * certificate path and a hidden admin password. PrintRecord writes any of these documents, and the
 * insertion order of ordered_json is the order shown.
 */
#include "cli/record_view.h"

#include <span>

#include "cli/command.h"
#include "cli/field_values.h"
#include "session/text_narrowing.h"
#include "store/credentials.h"
#include "store/record_fields.h"
#include "store/value_codes.h"

namespace zpk::cli {

namespace {

std::string Hidden(const std::string& secret) {
  return secret.empty() ? "" : kHiddenSecret;
}

// The record's text fields and numbers; secrets are left to the caller.
template <typename Record>
nlohmann::ordered_json FieldsDocument(const Record& record,
                                      std::span<const store::RecordField> fields) {
  nlohmann::ordered_json doc;
  for (const store::RecordField& field : fields) {
    switch (field.kind) {
      case store::FieldKind::kText:
        // The field's width is passed as the bound, so text that fills the field without a
        // terminator is still read only within it.
        doc[std::string(field.name)] =
            session::WidenField(store::TextField(&record, field), field.width);
        break;
      case store::FieldKind::kDword:
        doc[std::string(field.name)] = FieldValueText(field.name, store::GetNumber(&record, field));
        break;
      case store::FieldKind::kSecret:
        break;
    }
  }
  return doc;
}

void AddCredentials(const store::ProfileRecord& record, nlohmann::ordered_json* doc) {
  store::EapCredentials eap;
  // The first getter returning 0 decides the credential kind. The user name and PAC file go
  // through WidenLatin1 before entering the JSON, while passwords are only tested for emptiness.
  if (store::GetLeapCredentials(&record, &eap) == 0 ||
      store::GetPeapMschapCredentials(&record, &eap) == 0 ||
      store::GetPeapGtcCredentials(&record, &eap) == 0 ||
      store::GetEapTtlsCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = session::WidenLatin1(eap.user);
    (*doc)["Password"] = Hidden(eap.password);
    if (record.EAPType != 1)
      (*doc)["CA certificate"] = store::CertificateReferenceText(eap.ca);
  } else if (store::GetEapFastCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = session::WidenLatin1(eap.user);
    (*doc)["Password"] = Hidden(eap.password);
    (*doc)["PAC file"] = session::WidenLatin1(eap.pacFile);
    (*doc)["PAC password"] = Hidden(eap.pacPassword);
  } else if (store::GetEapTlsCredentials(&record, &eap) == 0 ||
             store::GetPeapTlsCredentials(&record, &eap) == 0 ||
             store::GetWapiCertCredentials(&record, &eap) == 0) {
    (*doc)["User name"] = session::WidenLatin1(eap.user);
    (*doc)["CA certificate"] = store::CertificateReferenceText(eap.ca);
    store::CertificateReference user{store::kCertThumbprint, {}, eap.userCertificate};
    (*doc)["User certificate"] =
        eap.hasUserCertificate ? store::CertificateReferenceText(user) : "";
  }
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
  nlohmann::ordered_json doc = FieldsDocument(record, std::span(store::kProfileFields));
  AddCredentials(record, &doc);  // the secret fields, by what they hold
  return doc;
}

nlohmann::ordered_json GlobalDocument(const store::GlobalConfig& record) {
  nlohmann::ordered_json doc;
  // Numeric entries come first in table order, then the certificate path, then the admin password.
  for (const store::GlobalNumericField& entry : store::kGlobalNumericFields) {
    doc[std::string(entry.field.name)] =
        FieldValueText(entry.field.name, store::GetNumber(&record, entry.field));
  }
  doc[std::string(store::kCertPathField.name)] =
      session::WidenField(record.certPath, sizeof record.certPath);
  // The admin password is always shown as kHiddenSecret, even when empty, unlike profile secrets,
  // which show blank when empty.
  doc[std::string(store::kAdminPwdField.name)] = kHiddenSecret;
  return doc;
}

nlohmann::ordered_json ThirdPartyDocument(const store::ThirdPartyConfig& record) {
  return FieldsDocument(record, std::span(store::kThirdPartyFields));
}

int PrintRecord(CliContext& context, const std::string& key, const nlohmann::ordered_json& fields) {
  // With --json the fields are nested under key beside "result": 0, e.g.
  // {"result":0,"profile":{...}}; PrintOrderedJson keeps the field order.
  if (context.json()) {
    nlohmann::ordered_json document = {{"result", 0}};
    document[key] = fields;
    context.PrintOrderedJson(document);
    return kExitOk;
  }
  // Each value is read as a string, so every document passed here must hold text values only.
  for (const auto& [name, value] : fields.items())
    context.out() << name << ": " << value.get<std::string>() << '\n';
  return kExitOk;
}

}  // namespace zpk::cli
