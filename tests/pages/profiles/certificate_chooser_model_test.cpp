/*
 * Tests CertificateChooserModel. It builds pages of certificate rows from a lookup that returns a
 * store's entries by name. It also takes a mode, texts, the current time in seconds and the
 * current choice. Ok returns a ChooserResult with the chosen text and an optional thumbprint. The
 * fixture's stores map answers the lookup for "Root", "CA" and "MY". Each test opens a model,
 * shows pages, selects rows and reads the result.
 */
#include "pages/profiles/certificate_chooser_model.h"

#include <gtest/gtest.h>

#include <map>

#include "pages/profiles/certificate_texts.h"

namespace zpk::pages {
namespace {

// The reference time in seconds passed to the model. Expiry times are compared against it.
constexpr int64_t kNow = 1800000000;  // 2027-01-15

// Thumbprints of the test certificates differ only in their first byte, so each one identifies its
// certificate.
platform::Thumbprint Print(uint8_t first) {
  platform::Thumbprint thumbprint{};
  thumbprint[0] = first;
  thumbprint[19] = 0xee;
  return thumbprint;
}

// A readable certificate entry: the second field is true.
platform::CertificateInfo Certificate(std::string file, std::string to, std::string by,
                                      int64_t notAfter, uint8_t first) {
  return {std::move(file), true, std::move(to), std::move(by), notAfter, Print(first)};
}

class CertificateChooserModelTest : public ::testing::Test {
 protected:
  CertificateChooserModelTest() {
    // Root holds a root valid for one more day, one whose expiry lies before kNow, and an
    // unreadable entry with no subject, issuer or thumbprint.
    stores_["Root"] = {Certificate("root.pem", "Kestu Root CA", "Kestu Root CA", kNow + 86400, 1),
                       Certificate("old.pem", "Old Root", "Old Root", 1609459200, 2),
                       {"broken.pem", false, {}, {}, 0, {}}};
    stores_["CA"] = {Certificate("labs.der", "Kestu Labs", "Kestu Root CA", kNow + 86400, 3)};
    stores_["MY"] = {Certificate("jose.pem", "José Núñez", "Kestu Root CA", kNow + 86400, 4)};
  }

  // The lookup copies the named store's entries. current is the choice that Ok returns when
  // nothing has been selected.
  CertificateChooserModel Open(ChooserMode mode, ChooserResult current = {}) {
    return CertificateChooserModel(
        mode, [this](std::string_view store) { return stores_[std::string(store)]; }, texts_, kNow,
        std::move(current));
  }

  std::map<std::string, std::vector<platform::CertificateInfo>> stores_;
  app::OwnTexts texts_{{CertificateTexts()}};
};

// Authority mode shows Root and Middle pages, with three Root rows. User mode shows one page: a
// placeholder row plus the single MY certificate. File mode shows a page with no columns and no
// rows.
TEST_F(CertificateChooserModelTest, PagesAndColumnsFollowTheMode) {
  struct Case {
    ChooserMode mode;
    std::vector<std::string> titles;
    std::vector<std::string> firstColumns;
    size_t firstRows;
  };
  const Case cases[] = {
      {ChooserMode::kAuthority, {"Root", "Middle"}, {"Issued By", "Expires"}, 3},
      {ChooserMode::kUser, {"User Cert"}, {"Issued To", "Issued By", "Expires"}, 2},
      {ChooserMode::kFile, {"Input File"}, {}, 0},
  };
  for (const Case& c : cases) {
    CertificateChooserModel model = Open(c.mode);
    EXPECT_EQ(model.title(), "Certificates");
    std::vector<std::string> titles;
    for (const ChooserPage& page : model.pages())
      titles.push_back(page.title);
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(model.pages()[0].columns, c.firstColumns);
    EXPECT_EQ(model.pages()[0].rows.size(), c.firstRows);
  }
}

// Expiry is shown as a date, with "(expired)" added when it lies before kNow. An unreadable row
// names its file in the Issued By column and has no thumbprint.
TEST_F(CertificateChooserModelTest, RowsShowExpiryAndUnreadableFiles) {
  CertificateChooserModel model = Open(ChooserMode::kAuthority);
  const std::vector<CertificateRow>& rows = model.pages()[0].rows;
  EXPECT_EQ(rows[0].expires, "2027-01-16");
  EXPECT_EQ(rows[1].expires, "2021-01-01 (expired)");
  EXPECT_EQ(rows[2].issuedBy, "Unreadable certificate (broken.pem)");
  EXPECT_FALSE(rows[2].thumbprint.has_value());
  EXPECT_EQ(Open(ChooserMode::kUser).pages()[0].rows[0].issuedTo, "No cert. selected");
}

// Ok looks at the shown pages in page order, and the last page with a selection wins. So Middle
// decides even though it was visited first. Authority mode returns the row's issuer, so the Middle
// row gives its issuer's name with its own thumbprint. User mode returns the subject. The
// unreadable row and the placeholder give an empty result.
TEST_F(CertificateChooserModelTest, OkTakesTheShownPagesInPageOrder) {
  ChooserResult before{"Earlier choice", Print(9)};
  struct Case {
    const char* what;
    ChooserMode mode;
    std::vector<std::pair<size_t, int>> selections;  // page, row; each page shown
    ChooserResult expected;
  };
  const Case cases[] = {
      {"root row", ChooserMode::kAuthority, {{0, 0}}, {"Kestu Root CA", Print(1)}},
      {"both visited: Middle decides",
       ChooserMode::kAuthority,
       {{1, 0}, {0, 1}},
       {"Kestu Root CA", Print(3)}},
      {"unreadable row chooses nothing", ChooserMode::kAuthority, {{0, 2}}, {"", std::nullopt}},
      {"nothing selected keeps the choice", ChooserMode::kAuthority, {}, before},
      {"user certificate by its subject", ChooserMode::kUser, {{0, 1}}, {"José Núñez", Print(4)}},
      {"No cert. selected", ChooserMode::kUser, {{0, 0}}, {"", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CertificateChooserModel model = Open(c.mode, before);
    // Each page is shown before its row is selected, as a user would do.
    for (auto [page, row] : c.selections) {
      model.ShowPage(page);
      model.SelectRow(page, row);
    }
    ChooserResult result = model.Ok();
    EXPECT_EQ(result.text, c.expected.text);
    EXPECT_EQ(result.thumbprint, c.expected.thumbprint);
  }
}

// File mode starts from the stored name and returns exactly what was typed, never with a
// thumbprint.
TEST_F(CertificateChooserModelTest, FilePageStartsWithTheStoredNameAndHandsBackTheTypedOne) {
  CertificateChooserModel model = Open(ChooserMode::kFile, {"ca.pem", std::nullopt});
  EXPECT_EQ(model.fileName(), "ca.pem");
  EXPECT_EQ(model.fileHint(), "Input a certificate name to use.");
  model.SetFileName("/etc/ssl/certs/other.pem");
  ChooserResult result = model.Ok();
  EXPECT_EQ(result.text, "/etc/ssl/certs/other.pem");
  EXPECT_FALSE(result.thumbprint.has_value());
}

}  // namespace
}  // namespace zpk::pages
