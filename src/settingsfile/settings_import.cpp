/*
 * Reads settings files into records and stores imported profile lists. ReadSettingsFileInfo and
 * ImportSettings both parse the file and locate the configs element; the import then zero-fills
 * each requested record and decodes its fields one element at a time. A separate path replaces the
 * profile list: CheckReplacementProfiles runs before anything is written, then
 * StoreReplacementProfiles writes inside one registry transaction. MakeUniqueProfileName derives a
 * free name for an imported profile, either through a caller-supplied test or by querying the
 * store.
 */
#include "settingsfile/settings_import.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "settingsfile/settings_format.h"
#include "settingsfile/xml_parser.h"
#include "store/store_results.h"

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

// The record is zeroed first, so any field whose element is missing, or a whole missing element,
// reads back as 0 or empty.
void ReadRecord(const XmlNode* element, void* record, size_t size,
                std::span<const store::RecordField> fields) {
  std::memset(record, 0, size);
  for (const store::RecordField& field : fields)
    ReadValueElement(element, record, field);
}

void ReadProfiles(const XmlNode* profiles, ImportRequest& request) {
  // Every entry is cleared, so that a count larger than the profiles the file holds yields empty
  // records, never what the caller's array held before.
  for (int i = 0; i < store::kMaxProfiles; ++i)
    std::memset(&request.profiles[i], 0, sizeof(store::ProfileRecord));
  request.profileCount = 0;
  if (profiles == nullptr)
    return;
  std::optional<std::string_view> numConfigs = GetAttr(profiles, kNumConfigsAttribute);
  const XmlNode* active = ChildByName(profiles, kActiveConfigElement);
  // A missing ActiveConfig counts as 1. At most kMaxProfiles Profile elements are read, in file
  // order. When numConfigs is present it sets the count even if fewer profiles were read, in which
  // case the extra entries stay zeroed.
  request.activeConfig = active == nullptr ? 1 : DecodeNumber(active->Text());
  int read = 0;
  for (const XmlNode* p = ChildByName(profiles, kProfileElement);
       p != nullptr && read < store::kMaxProfiles; p = NextSameName(p))
    ReadRecord(p, &request.profiles[read++], sizeof(store::ProfileRecord), ProfileFileFields());
  request.profileCount = numConfigs ? static_cast<int>(ProfileCount(numConfigs)) : read;
}

}  // namespace

int ReadSettingsFileInfo(std::string_view path, SettingsFileInfo* info) {
  if (path.empty())
    return store::kResultNoSettingsFile;
  if (info == nullptr)
    return store::kResultBadArgument;
  *info = {};
  XmlDocumentPtr doc = ParseXmlFile(std::string(path));
  const XmlNode* configs = Configs(doc);
  if (configs == nullptr)
    return store::kResultNoSettingsFile;
  // A missing SDKVERSION attribute reports 0 rather than failing.
  std::optional<std::string_view> sdk = GetAttr(doc->Root(), kSdkVersionAttribute);
  info->sdkVersion = sdk ? static_cast<uint32_t>(DecodeNumber(*sdk)) : 0;
  info->globalPresent = ChildByName(configs, kGlobalElement) != nullptr;
  info->thirdPartyPresent = ChildByName(configs, kThirdPartyElement) != nullptr;
  info->profileCount =
      ProfileCount(GetAttr(ChildByName(configs, kProfilesElement), kNumConfigsAttribute));
  return store::kResultDone;
}

int ImportSettings(std::string_view path, ImportRequest* request) {
  if (path.empty())
    return store::kResultNoSettingsFile;
  if (request == nullptr)
    return store::kResultBadArgument;
  XmlDocumentPtr doc = ParseXmlFile(std::string(path));
  const XmlNode* configs = Configs(doc);
  if (configs == nullptr)
    return store::kResultNoSettingsFile;
  // Each target is optional, and a null one is skipped, so a caller can import only the parts it
  // chose.
  if (request->global != nullptr) {
    ReadRecord(ChildByName(configs, kGlobalElement), request->global, sizeof(store::GlobalConfig),
               GlobalFileFields());
  }
  if (request->thirdParty != nullptr) {
    ReadRecord(ChildByName(configs, kThirdPartyElement), request->thirdParty,
               sizeof(store::ThirdPartyConfig), ThirdPartyFileFields());
  }
  if (request->profiles != nullptr)
    ReadProfiles(ChildByName(configs, kProfilesElement), *request);
  return store::kResultDone;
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
  // The stem is cut in the caller's buffer to 29 characters, so even "_18" fits: 29 + 3 = 32
  // characters plus the terminator. For example, if "Office" is taken, "Office_1" is tried next,
  // then "Office_2", and so on.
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

int CheckReplacementProfiles(int count, const store::ProfileRecord* profiles) {
  // Names are compared pairwise across the whole name width, so any two identical names fail, even
  // when the rest of each record differs.
  if (count <= 0 || count > store::kMaxProfiles || profiles == nullptr)
    return store::kResultRegistryFailure;
  for (int i = 0; i < count; ++i) {
    if (!store::ConfigStore::ValidateProfile(&profiles[i]))
      return store::kResultInvalidRecord;
    for (int j = 0; j < i; ++j) {
      if (std::strncmp(profiles[i].ConfigName, profiles[j].ConfigName, store::kNameWidth) == 0)
        return store::kResultBadName;
    }
  }
  return store::kResultDone;
}

int StoreReplacementProfiles(store::ConfigStore& store, store::RegistryAccess& access, int count,
                             const store::ProfileRecord* profiles, int32_t activeConfig) {
  int checked = CheckReplacementProfiles(count, profiles);
  if (checked != store::kResultDone)
    return checked;
  platform::RegistryTransaction transaction(access.registry());
  if (!transaction.began())
    return store::kResultRegistryFailure;
  // The requested index is compared as unsigned, so a negative value or one above count falls back
  // to kFirstProfileIndex. For example, activeConfig 5 with count 3 makes the first profile
  // active. The unchanged request is still recorded as ImportActiveConfig.
  auto active = static_cast<uint32_t>(activeConfig);
  if (active > static_cast<uint32_t>(count))
    active = store::kFirstProfileIndex;
  if (access.WriteDwordValue(store::kConfigsKey, store::kImportActiveConfigValue,
                             static_cast<uint32_t>(activeConfig)) != 0 ||
      access.WriteDwordValue(store::kConfigsKey, store::kActiveConfigValue, active) != 0) {
    return store::kResultRegistryFailure;
  }
  // Every existing profile, up to kMaxProfiles, is rewritten in normalised form before the new
  // ones overwrite indices 1 through count.
  uint32_t existing = 0;
  if (store.GetProfileCount(&existing) == store::kResultDone) {
    for (uint32_t i = 1; i <= std::min<uint32_t>(existing, store::kMaxProfiles); ++i) {
      store::ProfileRecord record;
      store.ReadProfileNormalised(static_cast<store::ConfigIndex>(i), &record);
      if (store.WriteProfile(static_cast<store::ConfigIndex>(i), &record) != 0)
        return store::kResultRegistryFailure;
    }
  }
  // Store indices are 1-based, so record n - 1 of the array becomes profile n.
  for (int n = 1; n <= count; ++n) {
    if (store.WriteProfile(n, &profiles[n - 1]) != 0)
      return store::kResultRegistryFailure;
  }
  // Profiles beyond the new count are gone from the list; their keys (and the secrets in them)
  // go too, so that the count and the keys present agree.
  for (int n = count + 1; n <= store::kMaxProfiles; ++n) {
    // A key that was already absent counts as success; any other failure returns before Commit.
    platform::RegStatus removed = access.registry().DeleteKey(store::ConfigKeyPathView(n));
    if (removed != platform::RegStatus::kOk && removed != platform::RegStatus::kNotFound)
      return store::kResultRegistryFailure;
  }
  // The new count is written last, and Commit runs only when that write succeeds.
  if (access.WriteDwordValue(store::kConfigsKey, store::kNumConfigsValue,
                             static_cast<uint32_t>(count)) != 0 ||
      transaction.Commit() != platform::RegStatus::kOk) {
    return store::kResultRegistryFailure;
  }
  return store::kResultDone;
}

bool MakeUniqueProfileName(store::ConfigStore& store, char* name, char* out) {
  return MakeUniqueProfileName(name, out, [&store](const char* candidate) {
    store::ProfileRecord record{};
    // Only a kResultBadName result counts as a free name; any other result treats the candidate as
    // taken.
    return store.ReadProfileByName(candidate, &record) != store::kResultBadName;
  });
}

}  // namespace zpk::settingsfile
