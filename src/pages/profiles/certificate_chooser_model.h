#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/text_source.h"
#include "platform/certificate_store.h"

// "Certificates": the chooser the profile editor opens for its "CA Cert" and "User Cert" rows.
// Its store pages list the certificates of a store; the file page takes a file name. OK hands
// back the text the row shows and, for a certificate, a copy of its thumbprint.

namespace zpk::pages {

// Which pages the chooser shows: the authority stores ("Root", "Middle"), the user's own
// certificates ("User Cert"), or a file name ("Input File").
enum class ChooserMode { kAuthority, kUser, kFile };

enum class ChooserPageKind { kRoot, kMiddle, kUserCert, kInputFile };

struct CertificateRow {
  std::string issuedTo;
  std::string issuedBy;
  std::string expires;  // "YYYY-MM-DD", with the expired mark when past
  // Empty for the "No cert. selected" row and for files that are not certificates: choosing
  // such a row chooses nothing.
  std::optional<platform::Thumbprint> thumbprint;
};

struct ChooserPage {
  ChooserPageKind kind;
  std::string title;
  std::vector<std::string> columns;  // empty for the file page
  std::vector<CertificateRow> rows;
  int selected = -1;
  bool shown = false;
};

struct ChooserResult {
  std::string text;  // what the editor's row shows
  std::optional<platform::Thumbprint> thumbprint;
};

class CertificateChooserModel {
 public:
  using StoreLister = std::function<std::vector<platform::CertificateInfo>(std::string_view store)>;

  // `now` (seconds since the epoch) marks expired certificates; `current` is the caller's
  // result, which OK changes only through the pages that were shown.
  CertificateChooserModel(ChooserMode mode, const StoreLister& list, const app::TextSource& texts,
                          int64_t now, ChooserResult current);

  std::string title() const;
  const std::vector<ChooserPage>& pages() const { return pages_; }
  const std::string& fileName() const { return fileName_; }
  std::string fileHint() const;

  void ShowPage(size_t page);
  void SelectRow(size_t page, int row);
  void SetFileName(std::string text) { fileName_ = std::move(text); }

  // The result after OK: each shown page, in page order, sets it from its selection.
  ChooserResult Ok() const;

 private:
  ChooserPage StorePage(ChooserPageKind kind, std::string_view store, const StoreLister& list,
                        int64_t now) const;
  CertificateRow Row(const platform::CertificateInfo& info, int64_t now) const;

  const app::TextSource& texts_;
  std::vector<ChooserPage> pages_;
  std::string fileName_;
  ChooserResult current_;
};

}  // namespace zpk::pages
