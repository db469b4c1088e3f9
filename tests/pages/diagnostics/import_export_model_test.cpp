/*
 * Checks ImportExportModel, which picks a settings file path and mode, shows what a file holds and
 * runs an import or an export. FakeImportExport stands behind it and records every path and
 * request, returning whatever result the test set. RecordingPrompt collects the message boxes, and
 * ScriptedAdminGate grants or refuses administrator rights. The fixture builds the model lazily,
 * so a test can set backend fields such as installDir before the constructor reads them. The
 * parameterised Go cases check, for each mode and set of choices, whether Go closes, what errors
 * appear and how many backend calls occur.
 */
#include "pages/diagnostics/import_export_model.h"

#include <gtest/gtest.h>

#include "app/recording_prompt.h"
#include "english_texts.h"
#include "store/store_results.h"

namespace zpk::diagnostics {
namespace {

using testing::EnglishTexts;
using Mode = ImportExportModel::Mode;

// FileInfo, Export and Import all append to the same paths list, so a test can check the order of
// calls and the exact path each one received.
class FakeImportExport : public ImportExportBackend {
 public:
  std::optional<std::string> InstallDir() override { return installDir; }
  uint32_t CachedProfileCount() override { return cachedProfiles; }
  // The fake fills the caller's record with fileInfo even when fileInfoResult reports a failure.
  // The model must decide from the result alone.
  int FileInfo(const std::string& path, settingsfile::SettingsFileInfo* info) override {
    paths.push_back(path);
    *info = fileInfo;
    return fileInfoResult;
  }
  int Export(const std::string& path, const ExportParts& parts) override {
    paths.push_back(path);
    exported.push_back(parts);
    return exportResult;
  }
  settingsfile::ImportOutcome Import(const std::string& path,
                                     const settingsfile::ImportChoices& choices) override {
    paths.push_back(path);
    imported.push_back(choices);
    return importOutcome;
  }

  std::optional<std::string> installDir;
  // Export mode shows this count as "[3 in NQA]".
  uint32_t cachedProfiles = 3;
  // FileInfoShowsWhatTheFileHolds reads the first three fields as 2 profiles, global settings
  // present and third-party settings absent.
  settingsfile::SettingsFileInfo fileInfo{2, true, false, 0};
  int fileInfoResult = store::kResultDone;
  int exportResult = store::kResultDone;
  // A default-constructed outcome is what the successful import cases expect Go to treat as
  // success.
  settingsfile::ImportOutcome importOutcome;
  std::vector<std::string> paths;
  std::vector<ExportParts> exported;
  std::vector<settingsfile::ImportChoices> imported;
};

class ImportExportModelTest : public ::testing::Test {
 protected:
  // The model is built on first use, because it reads installDir in its constructor.
  // PathStartsFromTheInstallDirectory sets installDir before that first call.
  ImportExportModel& Model() {
    if (!model_)
      model_ = std::make_unique<ImportExportModel>(EnglishTexts(), backend_, prompt_, gate_);
    return *model_;
  }

  FakeImportExport backend_;
  app::RecordingPrompt prompt_;
  app::ScriptedAdminGate gate_;
  std::unique_ptr<ImportExportModel> model_;
};

TEST_F(ImportExportModelTest, OpensInImportModeWithEveryPartAndReplace) {
  ImportExportModel& model = Model();
  EXPECT_EQ(model.mode(), Mode::kImport);
  // With no install directory, the path starts at this fixed default.
  EXPECT_EQ(model.path, "c:\\Program Files\\Pelvar\\PelvarSettings.mrw");
  EXPECT_TRUE(model.global && model.thirdParty && model.profiles && model.replace);
  EXPECT_TRUE(model.importChoicesShown());
  EXPECT_EQ(model.goText(), "Import");
  EXPECT_FALSE(model.globalInfoShown() || model.thirdPartyInfoShown() || model.profileInfoShown());
}

TEST_F(ImportExportModelTest, PathStartsFromTheInstallDirectory) {
  backend_.installDir = "/opt/pelvar/settings.mrw";
  EXPECT_EQ(Model().path, "/opt/pelvar/settings.mrw");
}

// A path that ends in a separator gets the default file name appended. An empty path becomes the
// bare file name. The recorded list shows the first form reaching FileInfo and the second reaching
// Export.
TEST_F(ImportExportModelTest, AFolderStandsForTheDefaultFileInIt) {
  // The installer's folder, "/usr/share/zpk/", once made Export fail at once.
  backend_.installDir = "/usr/share/zpk/";
  ImportExportModel& model = Model();
  EXPECT_EQ(model.path, "/usr/share/zpk/PelvarSettings.mrw");
  model.path = "/home/ana/";
  model.ShowFileInfo();
  model.path = "";
  model.SetMode(Mode::kExport);
  model.Go();
  EXPECT_EQ(backend_.paths,
            (std::vector<std::string>{"/home/ana/PelvarSettings.mrw", "PelvarSettings.mrw"}));
}

// Export mode hides the import choices, changes the button text and shows only the cached profile
// count. Going back to import mode hides that count again.
TEST_F(ImportExportModelTest, ExportModeShowsTheCachedProfileCount) {
  ImportExportModel& model = Model();
  model.SetMode(Mode::kExport);
  EXPECT_FALSE(model.importChoicesShown());
  EXPECT_EQ(model.goText(), "Export");
  EXPECT_TRUE(model.profileInfoShown());
  EXPECT_EQ(model.profileInfo(), "[3 in NQA]");
  EXPECT_FALSE(model.globalInfoShown());
  model.SetMode(Mode::kImport);
  EXPECT_FALSE(model.profileInfoShown());
}

// The three info texts appear only after ShowFileInfo, and any mode switch hides them.
TEST_F(ImportExportModelTest, FileInfoShowsWhatTheFileHolds) {
  ImportExportModel& model = Model();
  model.ShowFileInfo();
  EXPECT_TRUE(model.globalInfoShown() && model.thirdPartyInfoShown() && model.profileInfoShown());
  EXPECT_EQ(model.globalInfo(), "[present]");
  EXPECT_EQ(model.thirdPartyInfo(), "[absent]");
  EXPECT_EQ(model.profileInfo(), "[2 in file]");
  // A switch of mode hides the file's texts again.
  model.SetMode(Mode::kExport);
  model.SetMode(Mode::kImport);
  EXPECT_FALSE(model.globalInfoShown());
}

// The earlier successful call has shown the texts. The failing call must show an error box with an
// error icon and hide them again.
TEST_F(ImportExportModelTest, FileInfoOfABadFileHidesTheTexts) {
  ImportExportModel& model = Model();
  model.ShowFileInfo();
  backend_.fileInfoResult = store::kResultNoSettingsFile;
  model.ShowFileInfo();
  EXPECT_EQ(prompt_.messages, (std::vector<app::RecordingPrompt::Message>{
                                  {"Invalid config file", app::MessageIcon::kError}}));
  EXPECT_FALSE(model.globalInfoShown() || model.profileInfoShown());
}

// In export mode, ShowFileInfo returns before asking the backend anything.
TEST_F(ImportExportModelTest, FileInfoDoesNothingInExportMode) {
  Model().SetMode(Mode::kExport);
  Model().ShowFileInfo();
  EXPECT_TRUE(backend_.paths.empty());
}

// One path goes through ShowFileInfo, an import Go and an export Go, and all three backend calls
// receive exactly the same bytes.
TEST_F(ImportExportModelTest, PathReachesTheFilesAsChosen) {
  ImportExportModel& model = Model();
  // Non-ASCII characters are kept whole; cutting each to a byte would name another file.
  model.path = "/tmp/r\xc3\xa9glages/\xe8\xa8\xad\xe5\xae\x9a.mrw";
  model.ShowFileInfo();
  model.Go();
  model.SetMode(Mode::kExport);
  model.Go();
  EXPECT_EQ(backend_.paths, std::vector<std::string>(3, model.path));
}

// closes is Go's expected return value. errors lists the expected error boxes. exports and imports
// count the backend calls expected.
struct GoCase {
  const char* name;
  Mode mode;
  bool global, thirdParty, profiles, replace;
  bool adminGranted;
  int exportResult;
  std::string importMessage;
  bool closes;
  std::vector<std::string> errors;
  int exports;
  int imports;
};

class ImportExportGoTest : public ImportExportModelTest,
                           public ::testing::WithParamInterface<GoCase> {};

TEST_P(ImportExportGoTest, RunsOrExplains) {
  const GoCase& c = GetParam();
  gate_.grant = c.adminGranted;
  backend_.exportResult = c.exportResult;
  // A non-empty message makes the fake import fail with a registry failure carrying that text. The
  // model must show that text as the error.
  if (!c.importMessage.empty())
    backend_.importOutcome = {store::kResultRegistryFailure, c.importMessage, 0, {}, {}, {}};
  ImportExportModel& model = Model();
  model.SetMode(c.mode);
  model.global = c.global;
  model.thirdParty = c.thirdParty;
  model.profiles = c.profiles;
  model.replace = c.replace;
  EXPECT_EQ(model.Go(), c.closes);
  // Every case asks the gate exactly once, including the cases that stop before reaching the
  // backend.
  EXPECT_EQ(gate_.requests, 1);
  EXPECT_EQ(prompt_.errors, c.errors);
  ASSERT_EQ(backend_.exported.size(), static_cast<size_t>(c.exports));
  ASSERT_EQ(backend_.imported.size(), static_cast<size_t>(c.imports));
  if (c.exports == 1) {
    EXPECT_EQ(backend_.exported[0].global, c.global);
    EXPECT_EQ(backend_.exported[0].thirdParty, c.thirdParty);
    EXPECT_EQ(backend_.exported[0].profiles, c.profiles);
  }
  // Third-party is not checked on the import side, unlike on the export side.
  if (c.imports == 1) {
    EXPECT_EQ(backend_.imported[0].global, c.global);
    EXPECT_EQ(backend_.imported[0].profiles, c.profiles);
    EXPECT_EQ(backend_.imported[0].replaceProfiles, c.replace);
  }
}

const std::vector<std::string> kNoErrors;

// Export checks that something is chosen before calling the backend, so ExportNothing makes no
// call. Import sends even an empty choice to the backend and shows its message, so ImportNothing
// makes one call. ExportFails gets result 1 back from one call and shows the export error. Refused
// admin rights make no call and show no error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportExportGoTest,
    ::testing::Values(GoCase{"Export", Mode::kExport, true, true, true, true, true, 0, "", true,
                             kNoErrors, 1, 0},
                      GoCase{"ExportOnlyProfiles", Mode::kExport, false, false, true, true, true, 0,
                             "", true, kNoErrors, 1, 0},
                      GoCase{"ExportNothing",
                             Mode::kExport,
                             false,
                             false,
                             false,
                             true,
                             true,
                             0,
                             "",
                             false,
                             {"Nothing to export!"},
                             0,
                             0},
                      GoCase{"ExportFails",
                             Mode::kExport,
                             true,
                             true,
                             true,
                             true,
                             true,
                             1,
                             "",
                             false,
                             {"Error in exporting file"},
                             1,
                             0},
                      GoCase{"ExportWithoutAdmin", Mode::kExport, true, true, true, true, false, 0,
                             "", false, kNoErrors, 0, 0},
                      GoCase{"ImportWithoutAdmin", Mode::kImport, true, true, true, true, false, 0,
                             "", false, kNoErrors, 0, 0},
                      GoCase{"Import", Mode::kImport, true, false, true, true, true, 0, "", true,
                             kNoErrors, 0, 1},
                      GoCase{"ImportAdding", Mode::kImport, false, false, true, false, true, 0, "",
                             true, kNoErrors, 0, 1},
                      GoCase{"ImportNothing",
                             Mode::kImport,
                             false,
                             false,
                             false,
                             true,
                             true,
                             0,
                             "Nothing to import!",
                             false,
                             {"Nothing to import!"},
                             0,
                             1},
                      GoCase{"ImportTooMany",
                             Mode::kImport,
                             true,
                             true,
                             true,
                             false,
                             true,
                             0,
                             "Too many profiles.  Delete profiles or use Replace option.",
                             false,
                             {"Too many profiles.  Delete profiles or use Replace option."},
                             0,
                             1}),
    [](const auto& info) { return std::string(info.param.name); });

// A translated table shows the core's messages in the user's language.
class SpanishTexts : public app::TextSource {
 public:
  // Only the text numbered one past kTextInvalidConfigFile is translated, and every other number
  // falls back to English. The test below shows the import message "Nothing to import!" is looked
  // up under that number.
  std::string Load(int number) const override {
    return number == kTextInvalidConfigFile + 1 ? "¡Nada que importar!"
                                                : EnglishTexts().Load(number);
  }
};

TEST_F(ImportExportModelTest, CoreMessagesAreTranslated) {
  SpanishTexts spanish;
  // This result code differs from the registry failure in the Go cases, yet the message is still
  // translated.
  backend_.importOutcome = {store::kResultBadArgument, "Nothing to import!", 0, {}, {}, {}};
  // The model is built directly rather than through Model(), so that it uses the Spanish table.
  ImportExportModel model(spanish, backend_, prompt_, gate_);
  model.Go();
  EXPECT_EQ(prompt_.errors, std::vector<std::string>{"¡Nada que importar!"});
}

}  // namespace
}  // namespace zpk::diagnostics
