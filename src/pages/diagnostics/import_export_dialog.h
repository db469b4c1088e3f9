/*
 * Declares the modal Import/Export dialog. It owns a session backend, the off-thread wrapper
 * around it and the model built over that wrapper, and holds pointers to its child widgets. The
 * three owned members are declared in the order the constructor needs, because each is built from
 * the one before it.
 */
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "controls/off_thread.h"
#include "pages/diagnostics/diagnostics_services.h"
#include "pages/diagnostics/import_export_model.h"
#include "pages/diagnostics/session_import_export.h"

namespace zpk::diagnostics {

// "Import/Export": renders the import/export model; the file work runs on `calls`.
class ImportExportDialog : public QDialog {
  Q_OBJECT

 public:
  ImportExportDialog(DiagnosticsServices services, controls::OffThread& calls,
                     QWidget* parent = nullptr);
  ~ImportExportDialog() override;

  // This is the live model behind the widgets. Changing it here does not redraw them; they update
  // only when the dialog next runs Show.
  ImportExportModel& model() { return *model_; }

 private:
  QCheckBox* NewCheckBox(int text, bool* value);
  void Show();
  void Browse();
  void ShowFileInfo();
  void Go();
  QString Text(int number) const;

  DiagnosticsServices services_;
  SessionImportExport sessionBackend_;
  std::unique_ptr<ImportExportBackend> backend_;  // the session's, answered off the window thread
  std::unique_ptr<ImportExportModel> model_;
  QRadioButton* import_;
  QRadioButton* export_;
  QLineEdit* path_;
  QPushButton* browse_;
  QCheckBox* global_;
  QCheckBox* thirdParty_;
  QCheckBox* profiles_;
  QRadioButton* add_;
  QRadioButton* replace_;
  QPushButton* fileInfo_;
  QPushButton* go_;
  QLabel* globalInfo_;
  QLabel* thirdPartyInfo_;
  QLabel* profileInfo_;
};

}  // namespace zpk::diagnostics
