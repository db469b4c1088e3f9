#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "controls/cross_thread_prompt.h"
#include "controls/off_thread.h"
#include "pages/profiles/certificate_chooser_model.h"
#include "pages/profiles/editor_layout.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/profile_editor_model.h"

namespace zpk::pages::profiles {

// The dialogs the editor opens over itself. The window gives them: the profile name dialog lives
// with the connection pages.
class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // "New": names and adds a profile; true when the dialog's OK ran, also when the store was full
  // or refused the profile.
  virtual bool AddProfile(QWidget* parent) = 0;
  // The certificate chooser: the result after OK, nothing after Cancel.
  virtual std::optional<ChooserResult> ChooseCertificate(ChooserMode mode,
                                                         const ChooserResult& current,
                                                         QWidget* parent) = 0;
};

// The "Profile" page of the Manage Profiles sheet: the profile drop-down with "New" and "Delete",
// the Property/Value list of the entry shown (a profile, the third-party record, or the checkable
// auto-profile list), the selected row's value editor and "Commit". It renders ProfileEditorModel
// and forwards the user's actions to it; administrator mode changes reach it at once. The model
// reads and writes the registry and asks the driver, so it lives on the page's own worker thread.
class ProfileEditorPage : public QWidget {
  Q_OBJECT

 public:
  ProfileEditorPage(EditorServices& services, const app::TextSource& texts, app::Prompt& prompt,
                    app::AdminMode& adminMode, EditorSettings settings, EditorDialogs& dialogs,
                    EditorLayout layout = {}, QWidget* parent = nullptr);
  ~ProfileEditorPage() override;

  // The page comes to the front: reads the settings again and loads the drop-down's entry.
  void Activate();
  // The scan dialog has just made a profile: shows it, on its first credential row when it has
  // one, so that the user starts there.
  void ShowAddedProfile();
  // Leaving the page or closing the sheet: asks about uncommitted changes; false keeps the page.
  bool ConfirmLeave();

 protected:
  // A font set on the sheet resizes the rows to it.
  void changeEvent(QEvent* event) override;
  // The arrangement and the button and drop-down heights follow the page's orientation.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the page shows, read from the model right after the step that changed it.
  struct Shown {
    std::vector<DropDownEntry> entries;
    int selectedEntry = -1;
    EditorView view = EditorView::kProfile;
    std::vector<ProfileRow> rows;
    std::vector<std::pair<std::string, std::string>> cells;  // label and value of each row
    std::vector<RowState> states;
    std::vector<AutoProfileRow> autoRows;
    ProfileRow selectedRow = ProfileRow::kProfileName;  // the row the editor is for
    ValueEditor editor;
    std::string editorLabel;
    bool commitEnabled = false;
    bool deleteEnabled = false;
  };

  // Every call into the model runs through here on the model's thread, followed by reading back
  // what the page shows.
  void Step(const std::function<void(ProfileEditorModel&)>& action);
  // On the model's thread: what the page shows, with the editor on `wanted` while that row is
  // shown.
  static Shown Read(ProfileEditorModel& model, ProfileRow wanted);
  void Render();
  void RenderDropDown();
  void RenderList();
  // Pending and refused values stand out, and say so to assistive technology.
  void MarkValueState(QTableWidgetItem& item, RowState state);
  void RenderEditor();
  void RenderButtons();
  void Arrange();
  void RowSelected(int row);
  // Enter in the value editor: commits, but only in administrator mode.
  void CommitInAdminMode();
  void EntryChosen(int position);
  void TextEdited(const QString& text);
  void AutoProfileToggled(QTableWidgetItem* item);
  void New();

  const app::TextSource& texts_;
  app::AdminMode& adminMode_;
  EditorDialogs& dialogs_;
  const EditorLayout layout_;
  controls::OffThread modelThread_;
  controls::CrossThreadPrompt prompt_;
  // Made, used and destroyed on the model thread.
  std::unique_ptr<ProfileEditorModel> model_;
  int subscription_;
  Shown shown_;
  // Window thread only: the model thread gets it as a value.
  ProfileRow selectedRow_ = ProfileRow::kProfileName;
  QLabel* profileLabel_;
  QComboBox* profiles_;
  QPushButton* new_;
  QPushButton* delete_;
  QTableWidget* list_;
  QLabel* rowLabel_;
  QComboBox* combo_;
  QLineEdit* edit_;
  QPushButton* commit_;
  QGridLayout* grid_;
  std::optional<bool> arrangedLandscape_;  // the orientation the grid holds, none before the first
};

}  // namespace zpk::pages::profiles
