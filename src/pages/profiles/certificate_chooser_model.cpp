/*
 * Builds the chooser's pages from the mode, filling each store page through the lister. It then
 * tracks which pages were shown, which row each one selects and the typed file name, and Ok folds
 * these over the caller's current result. The first page counts as shown from construction; the
 * others count once the dialog reports them.
 */
#include "pages/profiles/certificate_chooser_model.h"

#include <ctime>

#include "pages/profiles/certificate_texts.h"

namespace zpk::pages {

namespace {

std::string Date(int64_t seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  // gmtime_r fails for a time it cannot convert, and the date then shows empty.
  if (gmtime_r(&time, &utc) == nullptr)
    return {};
  char text[32];
  // The date is in UTC, e.g. 0 seconds gives "1970-01-01".
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

}  // namespace

CertificateChooserModel::CertificateChooserModel(ChooserMode mode, const StoreLister& list,
                                                 const app::TextSource& texts, int64_t now,
                                                 ChooserResult current)
    : texts_(texts), current_(std::move(current)) {
  switch (mode) {
    case ChooserMode::kAuthority:
      // Order matters: in Ok a later shown page overrides an earlier one. The page titled "Middle"
      // lists the store "CA".
      pages_.push_back(StorePage(ChooserPageKind::kRoot, "Root", list, now));
      pages_.push_back(StorePage(ChooserPageKind::kMiddle, "CA", list, now));
      break;
    case ChooserMode::kUser:
      pages_.push_back(StorePage(ChooserPageKind::kUserCert, "MY", list, now));
      break;
    case ChooserMode::kFile:
      pages_.push_back({ChooserPageKind::kInputFile, texts_.Load(kTextInputFile), {}, {}});
      // A current result holding a thumbprint names a certificate, not a file, so the box starts
      // empty.
      fileName_ = current_.thumbprint ? std::string() : current_.text;
      break;
  }
  ShowPage(0);
}

std::string CertificateChooserModel::title() const {
  return texts_.Load(kTextCertificates);
}

std::string CertificateChooserModel::fileHint() const {
  return texts_.Load(kTextInputCertificateName);
}

ChooserPage CertificateChooserModel::StorePage(ChooserPageKind kind, std::string_view store,
                                               const StoreLister& list, int64_t now) const {
  bool user = kind == ChooserPageKind::kUserCert;
  int title = kind == ChooserPageKind::kRoot     ? kTextRootStore
              : kind == ChooserPageKind::kMiddle ? kTextMiddleStore
                                                 : kTextUserCertStore;
  ChooserPage page{kind, texts_.Load(title), {}, {}};
  if (user)
    page.columns.push_back(texts_.Load(kTextIssuedTo));
  page.columns.push_back(texts_.Load(kTextIssuedBy));
  page.columns.push_back(texts_.Load(kTextExpires));
  // A user page begins with the "No cert. selected" row at index 0, already selected, so OK
  // without a click clears the choice.
  if (user) {
    page.rows.push_back({texts_.Load(kTextNoCertSelected), {}, {}, std::nullopt});
    page.selected = 0;
  }
  for (const platform::CertificateInfo& info : list(store))
    page.rows.push_back(Row(info, now));
  return page;
}

CertificateRow CertificateChooserModel::Row(const platform::CertificateInfo& info,
                                            int64_t now) const {
  if (!info.readable) {
    std::string name = texts_.Load(kTextUnreadableCertificate) + " (" + info.fileName + ")";
    // Both name columns carry the label and the file name, so the row is recognisable on any page;
    // it has no date and no thumbprint.
    return {name, name, {}, std::nullopt};
  }
  std::string expires = Date(info.notAfter);
  // Only a date strictly earlier than now is marked, so a certificate ending at this very second
  // is not.
  if (info.notAfter < now)
    expires += " (" + texts_.Load(kTextExpired) + ")";
  return {info.issuedTo, info.issuedBy, expires, info.thumbprint};
}

void CertificateChooserModel::ShowPage(size_t page) {
  if (page < pages_.size())
    pages_[page].shown = true;
}

void CertificateChooserModel::SelectRow(size_t page, int row) {
  // An unknown page, or a row outside -1..rows-1, is ignored.
  if (page < pages_.size() && row >= -1 && row < static_cast<int>(pages_[page].rows.size()))
    pages_[page].selected = row;
}

ChooserResult CertificateChooserModel::Ok() const {
  ChooserResult result = current_;
  for (const ChooserPage& page : pages_) {
    if (!page.shown)
      continue;
    // A shown file page replaces the whole result with the typed name and no thumbprint.
    if (page.kind == ChooserPageKind::kInputFile) {
      result = {fileName_, std::nullopt};
      continue;
    }
    // A page with no selection leaves what earlier pages set; e.g. if Root's row 2 was chosen and
    // Middle was shown but not clicked, Root's choice stands.
    if (page.selected < 0)
      continue;
    const CertificateRow& row = page.rows[static_cast<size_t>(page.selected)];
    bool user = page.kind == ChooserPageKind::kUserCert;
    // "No cert. selected" and unreadable files choose nothing; the row then shows nothing.
    result.text = row.thumbprint ? (user ? row.issuedTo : row.issuedBy) : std::string();
    result.thumbprint = row.thumbprint;
  }
  return result;
}

}  // namespace zpk::pages
