#include "settingsfile/settings_import.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "settingsfile/settings_format.h"
#include "settingsfile/xml_parser.h"

namespace zpk::settingsfile {

namespace {

constexpr size_t kUniqueStemLength = 29;
constexpr int kMaxUniqueSuffix = 18;

// A profile count from the file; counts above 20 (negative ones included) become 0.
uint32_t ProfileCount(std::optional<std::string_view> text) {
  if (!text)
    return 0;
  auto count = static_cast<uint32_t>(DecodeNumber(*text));
  return count > static_cast<uint32_t>(store::kMaxProfiles) ? 0 : count;
}

// The "PelvarConfigs" element of a parsed settings file; the root's own name plays no part.
const XmlNode* Configs(const XmlDocumentPtr& doc) {
  return doc == nullptr ? nullptr : ChildByName(doc->Root(), kConfigsElement);
}

void ReadRecord(const XmlNode* element, void* record, size_t size,
                std::span<const store::RecordField> fields) {
  std::memset(record, 0, size);
  for (const store::RecordField& field : fields)
    ReadValueElement(element, record, field);
}

void ReadProfiles(const XmlNode* profiles, ImportRequest& request, store::RegistryAccess& access) {
  // Every entry is cleared, so that a count larger than the profiles the file holds yields empty
  // records, never what the caller's array held before.
  for (int i = 0; i < store::kMaxProfiles; ++i)
    std::memset(&request.profiles[i], 0, sizeof(store::ProfileRecord));
  request.profileCount = 0;
  if (profiles == nullptr)
    return;
  std::optional<std::string_view> numConfigs = GetAttr(profiles, kNumConfigsAttribute);
  const XmlNode* active = ChildByName(profiles, kActiveConfigElement);
  int32_t activeConfig = active == nullptr ? 1 : DecodeNumber(active->Text());
  access.WriteDwordValue(store::kConfigsKey, store::kImportActiveConfigValue,
                         static_cast<uint32_t>(activeConfig));
  int read = 0;
  for (const XmlNode* p = ChildByName(profiles, kProfileElement);
       p != nullptr && read < store::kMaxProfiles; p = NextSameName(p))
    ReadRecord(p, &request.profiles[read++], sizeof(store::ProfileRecord), ProfileFileFields());
  request.profileCount = numConfigs ? static_cast<int>(ProfileCount(numConfigs)) : read;
}

}  // namespace

int ReadSettingsFileInfo(std::string_view path, SettingsFileInfo* info) {
  if (path.empty())
    return kSettingsNoFile;
  if (info == nullptr)
    return kSettingsBadArgument;
  *info = {};
  XmlDocumentPtr doc = ParseXmlFile(std::string(path));
  const XmlNode* configs = Configs(doc);
  if (configs == nullptr)
    return kSettingsNoFile;
  std::optional<std::string_view> sdk = GetAttr(doc->Root(), kSdkVersionAttribute);
  info->sdkVersion = sdk ? static_cast<uint32_t>(DecodeNumber(*sdk)) : 0;
  info->globalPresent = ChildByName(configs, kGlobalElement) != nullptr;
  info->thirdPartyPresent = ChildByName(configs, kThirdPartyElement) != nullptr;
  info->profileCount =
      ProfileCount(GetAttr(ChildByName(configs, kProfilesElement), kNumConfigsAttribute));
  return kSettingsOk;
}

int ImportSettings(std::string_view path, ImportRequest* request, store::RegistryAccess& access) {
  if (path.empty())
    return kSettingsNoFile;
  if (request == nullptr)
    return kSettingsBadArgument;
  XmlDocumentPtr doc = ParseXmlFile(std::string(path));
  const XmlNode* configs = Configs(doc);
  if (configs == nullptr)
    return kSettingsNoFile;
  if (request->global != nullptr) {
    ReadRecord(ChildByName(configs, kGlobalElement), request->global, sizeof(store::GlobalConfig),
               GlobalFileFields());
  }
  if (request->thirdParty != nullptr) {
    ReadRecord(ChildByName(configs, kThirdPartyElement), request->thirdParty,
               sizeof(store::ThirdPartyConfig), ThirdPartyFileFields());
  }
  if (request->profiles != nullptr)
    ReadProfiles(ChildByName(configs, kProfilesElement), *request, access);
  return kSettingsOk;
}

bool MakeUniqueProfileName(char* name, char* out,
                           const std::function<bool(const char*)>& isProfileName) {
  auto copyOut = [out](const char* text) {
    size_t length = strnlen(text, store::kNameWidth - 1);
    std::memcpy(out, text, length);
    out[length] = '\0';
  };
  if (!isProfileName(name)) {
    copyOut(name);
    return true;
  }
  name[std::min(kUniqueStemLength, strnlen(name, store::kNameWidth - 1))] = '\0';
  char candidate[store::kNameWidth + 8];
  for (int suffix = 1; suffix <= kMaxUniqueSuffix; ++suffix) {
    std::snprintf(candidate, sizeof candidate, "%s_%d", name, suffix);
    if (!isProfileName(candidate)) {
      copyOut(candidate);
      return true;
    }
  }
  return false;
}

}  // namespace zpk::settingsfile
