/*
 * Checks ImportInstallerValuesWhenNew, which loads a registry-editor file into a registry and
 * reports kImported, kAlreadyThere or kFailed. Each test gets a fresh in-memory registry and a
 * temporary directory to hold the file. The registry is then probed under store::kParmsKey.
 */
#include "sim/installer_values.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/memory_registry.h"
#include "store/registry_access.h"
#include "support/temp_dir.h"

namespace zpk::sim {
namespace {

// The header line marks the text as a registry-editor file, and the values land in the Parms key
// the tests probe.
constexpr const char* kInstallerFile = R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\MRW_CF\MRWCF1\Parms]
"InstallKey"=dword:00000001
"InstallDir"="/usr/share/zpk/"
)";

class InstallerValuesTest : public ::testing::Test {
 protected:
  // Every call writes to the same file name and replaces the previous content.
  std::string WriteFile(const std::string& text) {
    std::string path = directory_.path() + "/installer.reg";
    std::ofstream(path) << text;
    return path;
  }
  bool HasValue(std::string_view name) {
    platform::RegValue value;
    return registry_.QueryValue(store::kParmsKey, name, &value) == platform::RegStatus::kOk;
  }

  testing::TempDir directory_;
  platform::MemoryRegistry registry_;
  std::string error_;
};

TEST_F(InstallerValuesTest, ImportsIntoANewRegistryOnce) {
  std::string path = WriteFile(kInstallerFile);
  EXPECT_EQ(ImportInstallerValuesWhenNew(registry_, path, &error_), InstallerImport::kImported);
  EXPECT_TRUE(HasValue("InstallKey"));

  // The bootstrap consumes InstallKey; a second start must not ask for it again.
  ASSERT_EQ(registry_.DeleteValue(store::kParmsKey, "InstallKey"), platform::RegStatus::kOk);
  // The call returns kAlreadyThere even after InstallKey is deleted, and it does not restore that
  // value, so the import is not decided by InstallKey's presence.
  EXPECT_EQ(ImportInstallerValuesWhenNew(registry_, path, &error_), InstallerImport::kAlreadyThere);
  EXPECT_FALSE(HasValue("InstallKey"));
}

TEST_F(InstallerValuesTest, AFileThatCannotBeImportedChangesNothing) {
  struct Case {
    const char* name;
    std::string path;
  };
  // WriteFile runs while the array is built, so the second file exists before the loop starts.
  // That file lacks the registry-editor header line.
  const Case cases[] = {
      {"missing file", directory_.path() + "/none.reg"},
      {"not a registry-editor file", WriteFile("[HKEY_LOCAL_MACHINE\\X]\n\"A\"=dword:1\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error_.clear();
    EXPECT_EQ(ImportInstallerValuesWhenNew(registry_, c.path, &error_), InstallerImport::kFailed);
    EXPECT_FALSE(error_.empty());
    // A failed import must not leave even the Parms key behind.
    EXPECT_FALSE(registry_.KeyExists(store::kParmsKey));
  }
}

}  // namespace
}  // namespace zpk::sim
