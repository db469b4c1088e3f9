/*
 * Writes a settings file. ExportSettings checks its arguments and every passed record through
 * ExportChecks before building anything. It then builds an XML document: a root with a version
 * attribute and a configs element holding the global, third-party and profile records, each
 * written field by field from its field table. The document is then written to `path`.
 * StoreExportChecks runs the store's own validators on copies and reports the store's active
 * configuration.
 */
#include "settingsfile/settings_export.h"

#include <string>

#include "settingsfile/settings_format.h"
#include "settingsfile/xml_writer.h"

namespace zpk::settingsfile {

namespace {

// The first refused record stops the checks. Profiles are checked only when their pointer is set.
bool RecordsAcceptable(const ExportRequest& request, ExportChecks& checks) {
  if (request.global != nullptr && !checks.GlobalConfigAcceptable(*request.global))
    return false;
  if (request.thirdParty != nullptr && !checks.ThirdPartyConfigAcceptable(*request.thirdParty))
    return false;
  for (int i = 0; request.profiles != nullptr && i < request.profileCount; ++i) {
    if (!checks.ProfileAcceptable(request.profiles[i]))
      return false;
  }
  return true;
}

// Each entry of the field table becomes one value element under a new child called `name`.
void AddRecord(XmlNode* parent, std::string_view name, const void* record,
               std::span<const store::RecordField> fields) {
  XmlNode* element = AppendChild(parent, name);
  for (const store::RecordField& field : fields)
    AddValueElement(element, record, field);
}

}  // namespace

bool StoreExportChecks::GlobalConfigAcceptable(const store::GlobalConfig& record) {
  // The check runs on a copy, so the caller's record is never changed.
  store::GlobalConfig copy = record;
  return store::GlobalSettings::CheckGlobalConfig(&copy, false, true);
}

bool StoreExportChecks::ThirdPartyConfigAcceptable(const store::ThirdPartyConfig& record) {
  store::ThirdPartyConfig copy = record;
  return store::GlobalSettings::CheckThirdPartyConfig(&copy, false, true);
}

bool StoreExportChecks::ProfileAcceptable(const store::ProfileRecord& record) {
  return store::ConfigStore::ValidateProfile(&record);
}

store::ConfigIndex StoreExportChecks::ActiveConfig() {
  // kThirdPartyIndex is what is returned if GetActiveConfig leaves the index unset.
  store::ConfigIndex index = store::kThirdPartyIndex;
  store_.GetActiveConfig(&index, nullptr);
  return index;
}

int ExportSettings(std::string_view path, const ExportRequest* request, ExportChecks& checks) {
  // A missing path is reported before a missing request.
  if (path.empty())
    return store::kResultNoSettingsFile;
  if (request == nullptr)
    return store::kResultBadArgument;
  // A profile pointer with a count of 0 writes no profiles element at all.
  bool withProfiles = request->profiles != nullptr && request->profileCount != 0;
  // The count's range is checked only when a profile pointer is passed.
  if (request->profiles != nullptr &&
      (request->profileCount < 0 || request->profileCount > store::kMaxProfiles))
    return store::kResultRegistryFailure;
  // Every record is checked before the document is built, so a refused record leaves no file.
  if (!RecordsAcceptable(*request, checks))
    return store::kResultInvalidRecord;

  XmlDocumentPtr doc = NewXmlDocument(kRootElement);
  SetAttr(doc->Root(), kSdkVersionAttribute, std::to_string(kSdkVersion));
  XmlNode* configs = AppendChild(doc->Root(), kConfigsElement);
  if (request->global != nullptr)
    AddRecord(configs, kGlobalElement, request->global, GlobalFileFields());
  if (request->thirdParty != nullptr)
    AddRecord(configs, kThirdPartyElement, request->thirdParty, ThirdPartyFileFields());
  if (withProfiles) {
    XmlNode* profiles = AppendChild(configs, kProfilesElement);
    SetAttr(profiles, kNumConfigsAttribute, std::to_string(request->profileCount));
    // The active configuration is recorded as an unsigned number, read from the store at export
    // time.
    SetText(AppendChild(profiles, kActiveConfigElement),
            std::to_string(static_cast<uint32_t>(checks.ActiveConfig())));
    for (int i = 0; i < request->profileCount; ++i)
      AddRecord(profiles, kProfileElement, &request->profiles[i], ProfileFileFields());
  }
  // A failed write is reported as kResultRegistryFailure.
  return WriteXmlFile(*doc, std::string(path)) ? store::kResultDone : store::kResultRegistryFailure;
}

}  // namespace zpk::settingsfile
