#pragma once

#include <string_view>

#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/records.h"
#include "store/store_results.h"

// Writing a settings file from records the caller passes in.

namespace zpk::settingsfile {

// What to export; a part whose pointer is null is left out of the file.
struct ExportRequest {
  int profileCount = 0;
  const store::ProfileRecord* profiles = nullptr;
  const store::ThirdPartyConfig* thirdParty = nullptr;
  const store::GlobalConfig* global = nullptr;
};

// The store's judgement of the records and the active configuration, which the file records.
class ExportChecks {
 public:
  virtual ~ExportChecks() = default;
  // The check-only forms: no repair, stop at the first value out of range.
  virtual bool GlobalConfigAcceptable(const store::GlobalConfig& record) = 0;
  virtual bool ThirdPartyConfigAcceptable(const store::ThirdPartyConfig& record) = 0;
  virtual bool ProfileAcceptable(const store::ProfileRecord& record) = 0;
  virtual store::ConfigIndex ActiveConfig() = 0;
};

// The checks of the store itself, and the ActiveConfig it reports now.
class StoreExportChecks : public ExportChecks {
 public:
  explicit StoreExportChecks(store::ConfigStore& store) : store_(store) {}
  bool GlobalConfigAcceptable(const store::GlobalConfig& record) override;
  bool ThirdPartyConfigAcceptable(const store::ThirdPartyConfig& record) override;
  bool ProfileAcceptable(const store::ProfileRecord& record) override;
  store::ConfigIndex ActiveConfig() override;

 private:
  store::ConfigStore& store_;
};

// Validates every passed record, then writes the scrambled settings file. Returns kResultDone;
// kResultNoSettingsFile without path; kResultBadArgument without request; 1 for more than 20
// profiles or a failed write; kResultInvalidRecord (and writes nothing) when a record fails. The
// caller's records are not changed.
int ExportSettings(std::string_view path, const ExportRequest* request, ExportChecks& checks);

}  // namespace zpk::settingsfile
