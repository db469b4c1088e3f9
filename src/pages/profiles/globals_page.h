#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <optional>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/profiles/editor_services.h"
#include "pages/profiles/globals_page_model.h"

namespace zpk::pages::profiles {

// The "Globals" page of the Manage Profiles sheet: the Property/Value list of the global
// settings, the selected row's value editor beside it, "Commit" and "Channels". It renders
// GlobalsPageModel and forwards the user's actions to it; administrator mode changes reach it at
// once.
class GlobalsPage : public QWidget, private ChannelChooser {
  Q_OBJECT

 public:
  GlobalsPage(EditorServices& services, const app::TextSource& texts, app::Prompt& prompt,
              app::AdminMode& adminMode, QWidget* parent = nullptr);
  ~GlobalsPage() override;

  // Leaving the page or closing the sheet: asks about uncommitted changes; false keeps the page.
  bool ConfirmLeave();

 protected:
  // Enter in the list or the value editor commits in administrator mode and never reaches the
  // sheet, so it cannot close it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<uint32_t> ChooseChannels(uint32_t mask) override;
  GlobalsRow SelectedRow() const;
  void OfferEditor();
  void ShowValues();
  void ShowButtons();
  void EntryChosen(int position);
  void TextEdited(const QString& text);
  void Commit();

  const app::TextSource& texts_;
  app::AdminMode& adminMode_;
  GlobalsPageModel model_;
  int subscription_;
  QTableWidget* list_;
  QLabel* rowLabel_;
  QComboBox* combo_;
  QLineEdit* edit_;
  QPushButton* commit_;
  QPushButton* channels_;
};

}  // namespace zpk::pages::profiles
