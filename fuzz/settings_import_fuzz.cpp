// Imports arbitrary bytes as the XML text of a settings file: the bytes are scrambled into a
// file, summarised and imported with every part requested, and what was imported is exported
// again.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "settingsfile/settings_export.h"
#include "settingsfile/settings_import.h"
#include "store/format_constants.h"

using namespace zpk;
using namespace zpk::settingsfile;

namespace {

class AcceptAll : public ExportChecks {
 public:
  bool GlobalConfigAcceptable(const store::GlobalConfig&) override { return true; }
  bool ThirdPartyConfigAcceptable(const store::ThirdPartyConfig&) override { return true; }
  bool ProfileAcceptable(const store::ProfileRecord&) override { return true; }
  store::ConfigIndex ActiveConfig() override { return 1; }
};

// One in-memory file, rewritten for every input.
const std::string& InputPath() {
  static const std::string path = [] {
    int fd = memfd_create("settings_import_input", 0);
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  for (uint8_t& b : bytes)
    b ^= store::kFileScrambleByte;
  const std::string& path = InputPath();
  int fd = std::stoi(path.substr(path.rfind('/') + 1));
  if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
    return 0;

  SettingsFileInfo info;
  ReadSettingsFileInfo(path, &info);
  std::vector<store::ProfileRecord> profiles(store::kMaxProfiles);
  store::ThirdPartyConfig thirdParty;
  store::GlobalConfig global;
  ImportRequest request{profiles.data(), 0, &thirdParty, &global};
  if (ImportSettings(path, &request) != store::kResultDone)
    return 0;
  AcceptAll checks;
  ExportRequest again{request.profileCount, profiles.data(), &thirdParty, &global};
  ExportSettings("/dev/null", &again, checks);
  return 0;
}
