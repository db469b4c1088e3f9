#pragma once

#include <QDialog>
#include <QTabWidget>
#include <QTreeWidget>
#include <cstdint>
#include <optional>

#include "app/text_source.h"
#include "pages/profiles/certificate_chooser_model.h"

namespace zpk::pages::profiles {

// "Certificates": one tab per page of the chooser model, a list of a store's certificates or the
// file name box, with OK and Cancel. The stores are read once, when the dialog is built: a store
// is a folder of a few small certificate files.
class CertificateChooserDialog : public QDialog {
  Q_OBJECT

 public:
  // Lists the stores of the certificate folder as they are now.
  CertificateChooserDialog(ChooserMode mode, const ChooserResult& current,
                           const app::TextSource& texts, QWidget* parent = nullptr);
  // Over any lister and time, seconds since the epoch.
  CertificateChooserDialog(ChooserMode mode, const ChooserResult& current,
                           const app::TextSource& texts,
                           const CertificateChooserModel::StoreLister& list, int64_t now,
                           QWidget* parent = nullptr);

  // Runs the chooser modally over `parent`: the result after OK, nothing after Cancel.
  static std::optional<ChooserResult> Choose(ChooserMode mode, const ChooserResult& current,
                                             const app::TextSource& texts, QWidget* parent);

  // What OK hands back with the choices made so far.
  ChooserResult result() const { return model_.Ok(); }

 private:
  QWidget* NewStorePage(size_t index, const ChooserPage& page);
  QWidget* NewFilePage(const ChooserPage& page);
  void RowSelected(size_t page, const QTreeWidget& list);

  CertificateChooserModel model_;
  QTabWidget* tabs_;
};

}  // namespace zpk::pages::profiles
