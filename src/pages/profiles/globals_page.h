#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "controls/cross_thread_prompt.h"
#include "controls/off_thread.h"
#include "pages/profiles/editor_layout.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/globals_page_model.h"

namespace zpk::pages::profiles {

// The "Globals" page of the Manage Profiles sheet: the Property/Value list of the global
// settings, the selected row's value editor beside it, "Commit" and "Channels". It renders
// GlobalsPageModel and forwards the user's actions to it; administrator mode changes reach it at
// once. The model reads and writes the registry and asks the driver, so it lives on the page's
// own worker thread: each action runs there and hands back what the page then shows.
class GlobalsPage : public QWidget, private ChannelChooser {
  Q_OBJECT

 public:
  GlobalsPage(EditorServices& services, const app::TextSource& texts, app::Prompt& prompt,
              app::AdminMode& adminMode, EditorLayout layout = {}, QWidget* parent = nullptr);
  ~GlobalsPage() override;

  // Leaving the page or closing the sheet: asks about uncommitted changes; false keeps the page.
  bool ConfirmLeave();

 protected:
  // A font set on the sheet resizes the columns to it.
  void changeEvent(QEvent* event) override;
  // The arrangement and the button and drop-down heights follow the page's orientation.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the page shows after an action, gathered on the worker.
  struct Shown {
    std::array<std::string, kGlobalsRowCount> values;
    ValueEditor editor;
    bool commitEnabled = false;
    bool channelsVisible = false;
    bool channelsEnabled = false;
  };

  std::optional<uint32_t> ChooseChannels(uint32_t mask) override;
  GlobalsRow SelectedRow() const;
  // Runs `action` on the model's thread, then shows the outcome; the value editor is filled
  // again unless the user is typing in it.
  void Act(const std::function<void(GlobalsPageModel&)>& action, bool refillEditor = true);
  void Show(const Shown& shown, bool refillEditor);
  void FillEditor(const ValueEditor& editor);
  void TextEdited(const QString& text);
  void Commit();
  void Arrange();

  const app::TextSource& texts_;
  app::AdminMode& adminMode_;
  const EditorLayout layout_;
  controls::OffThread modelThread_;
  controls::CrossThreadPrompt prompt_;
  // Made, used and destroyed on the model thread.
  std::unique_ptr<GlobalsPageModel> model_;
  int subscription_;
  QTableWidget* list_;
  QLabel* rowLabel_;
  QComboBox* combo_;
  QLineEdit* edit_;
  QPushButton* commit_;
  QPushButton* channels_;
  QGridLayout* grid_;
  std::optional<bool> arrangedLandscape_;  // the orientation the grid holds, none before the first
};

}  // namespace zpk::pages::profiles
