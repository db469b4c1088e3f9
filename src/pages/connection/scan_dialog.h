#pragma once

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <functional>

#include "app/preferences.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "controls/cross_thread_prompt.h"
#include "controls/off_thread.h"
#include "pages/connection/page_context.h"
#include "pages/connection/scan_configure.h"
#include "pages/connection/scan_dialog_model.h"
#include "session/session.h"

namespace zpk::connection {

// Results of Run.
inline constexpr int kScanProfileMade = 1;
inline constexpr int kScanCancelled = 2;

// Shows the rows in the list, one item per row, keeping the selected row selected.
void FillScanList(QTreeWidget& list, const ScanList& rows);
// The id of the row an item shows.
uint64_t RowIdOf(const QTreeWidgetItem& item);

// "Scan": the networks around, kept up to date by scans on a worker, and "Configure", which makes
// a profile from the selected network. Its registry reads and writes run on a worker of their
// own, whose questions come up on the window thread.
class ScanDialog : public QDialog {
  Q_OBJECT

 public:
  ScanDialog(PageContext context, QWidget* parent);

  // Shows the dialog modally: kScanProfileMade when the user made a profile here, else
  // kScanCancelled.
  int Run();

  void accept() override;
  void done(int result) override;

  QTreeWidget& list() { return *list_; }
  const ScanDialogModel& model() const { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowList();
  void SelectionChanged();
  void Configure();
  void Refresh();
  void Layout();
  // The list's font and row height, and whether the dialog takes the preferences' screen size.
  void ApplyScreenSize();
  // The preferences' screen size, kept to the usable screen.
  QSize FixedScreenSize() const;
  bool NameProfile(const ProfilePreset& preset);

  PageContext context_;
  controls::OffThread storeThread_;
  controls::CrossThreadPrompt prompt_;
  controls::CrossThreadGate gate_;
  ScanDialogModel model_;
  QTreeWidget* list_;
  QPushButton* refresh_;
  QPushButton* configure_;
  QProgressBar* busy_;
  bool fixedScreen_ = false;
  // Whether the user may write the configuration, as found when the dialog showed.
  std::atomic<bool> canWriteConfig_ = false;
  QTimer timer_;
  bool profileMade_ = false;
};

}  // namespace zpk::connection
