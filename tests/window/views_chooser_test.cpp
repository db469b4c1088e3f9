// The certificate chooser under the offscreen platform, over a certificate folder the openssl
// command makes for the test. The Root page is saved as a PNG in ZPK_SCREENSHOT_DIR for review.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>

#include "app/app_texts.h"
#include "app/language.h"
#include "app/translated_texts.h"
#include "pages/profiles/certificate_chooser_dialog.h"
#include "pages/profiles/certificate_texts.h"
#include "platform/hex_text.h"
#include "support/test_certificates.h"
#include "window/view_test_support.h"

namespace zpk::pages::profiles {
namespace {

using testing::FindNamed;
using testing::SaveScreenshot;

QStringList RowTexts(const QTreeWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < list.columnCount(); ++column)
      cells.append(list.topLevelItem(row)->text(column));
    rows.append(cells.join(QStringLiteral(" | ")));
  }
  return rows;
}

QStringList Headers(const QTreeWidget& list) {
  QStringList headers;
  for (int column = 0; column < list.columnCount(); ++column)
    headers.append(list.headerItem()->text(column));
  return headers;
}

QTreeWidget* List(QWidget& dialog, int page) {
  return FindNamed<QTreeWidget>(dialog, QStringLiteral("certificateList%1").arg(page).toLatin1());
}

// Clicks the tab, then the row whose first column reads `text`, as a user would.
void ClickRow(QWidget& dialog, int page, const QString& text) {
  // ASSERT_TRUE in this void helper ends only the helper, not the calling test; the failure is
  // still recorded and the caller carries on.
  auto* tabs = FindNamed<QTabWidget>(dialog, "certificatePages");
  ASSERT_TRUE(tabs);
  // The click lands on the centre of the tab's rectangle on the tab bar, so the page switch goes
  // through mouse handling, as it would for a user.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
  QTreeWidget* list = List(dialog, page);
  ASSERT_TRUE(list);
  // Only the first column is matched, and exactly. Exactly one match is required, so a missing or
  // a duplicated row fails with the row text in the message.
  QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchExactly, 0);
  ASSERT_EQ(found.size(), 1) << text.toStdString();
  // visualItemRect is in viewport coordinates, which is why the click is sent to the viewport and
  // not to the tree widget itself.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
}

// One certificate folder is made for the whole suite and shared by every test. ZPK_CERT_DIR points
// at it from SetUpTestSuite until TearDownTestSuite.
class ChooserViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The overwrite flag of 1 replaces any ZPK_CERT_DIR already in the environment, so the dialog
    // reads only the folder made here.
    certificates_ = new testing::TestCertificates;
    ::setenv("ZPK_CERT_DIR", certificates_->dir().c_str(), 1);
  }
  static void TearDownTestSuite() {
    ::unsetenv("ZPK_CERT_DIR");
    delete certificates_;
  }
  void SetUp() override {
    // If the folder could not be made, each test stops here rather than failing later on missing
    // rows.
    ASSERT_TRUE(certificates_->made()) << "the openssl command could not make the certificates";
  }

  // The thumbprint openssl prints for a file of the folder.
  static std::string OpensslThumbprint(const std::string& file) {
    // The format is picked by extension: ".der" files are read as DER and every other file is read
    // as PEM.
    bool der = file.ends_with(".der");
    return testing::ReadWithOpenssl(certificates_->dir() + "/" + file, der).thumbprint;
  }

  // Runs Choose() and acts on the dialog once it shows.
  std::optional<ChooserResult> Choose(ChooserMode mode, const ChooserResult& current,
                                      const std::function<void(QDialog&)>& act) {
    // The handler is registered before Choose is called, so it is already in place when the dialog
    // shows during that call.
    testing::WhenTopLevelShows<CertificateChooserDialog>([&act](CertificateChooserDialog& dialog) {
      act(dialog);
      // A case that failed before ending the dialog must not leave it running.
      if (dialog.isVisible())
        dialog.reject();
    });
    // The dialog is shown with no parent widget.
    return CertificateChooserDialog::Choose(mode, current, texts_, nullptr);
  }

  // The pointer is shared by every test of the fixture. It is created in SetUpTestSuite and
  // deleted in TearDownTestSuite.
  static inline testing::TestCertificates* certificates_ = nullptr;
  // The application texts and the certificate texts are merged into one set, which every dialog in
  // these tests reads its strings from.
  app::OwnTexts texts_{{app::AppTexts(), CertificateTexts()}};
};

TEST_F(ChooserViewTest, StorePagesListTheFolderWithEveryControlNamed) {
  // Authority mode with an empty current choice, so the check at the end of the block can expect
  // no preselected row.
  CertificateChooserDialog dialog(ChooserMode::kAuthority, {}, texts_);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Certificates"));
  auto* tabs = FindNamed<QTabWidget>(dialog, "certificatePages");
  QTreeWidget* root = List(dialog, 0);
  QTreeWidget* middle = List(dialog, 1);
  ASSERT_TRUE(tabs && root && middle);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Root"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Middle"));
  // In authority mode the list has two columns; user mode adds "Issued To" in front, as the next
  // test checks.
  EXPECT_EQ(Headers(*root), (QStringList{"Issued By", "Expires"}));
  // Sorted by file name: the corrupt file is listed, not dropped; the 2021 root is marked.
  QStringList rootRows = RowTexts(*root);
  ASSERT_EQ(rootRows.size(), 3);
  EXPECT_EQ(rootRows[0], QStringLiteral("Unreadable certificate (broken.pem) | "));
  // Only the leading "20" of the expiry year is checked, so the exact date of the made certificate
  // is not pinned.
  EXPECT_TRUE(rootRows[1].startsWith(QStringLiteral("Kestu Root CA | 20")))
      << rootRows[1].toStdString();
  EXPECT_EQ(rootRows[2], QStringLiteral("Old Root | 2021-01-01 (expired)"));
  ASSERT_EQ(middle->topLevelItemCount(), 1);
  EXPECT_EQ(middle->topLevelItem(0)->text(0), QStringLiteral("Kestu Labs"));
  EXPECT_TRUE(root->selectedItems().isEmpty());

  // Only buttons, tree widgets and tab widgets must carry an accessible name; labels and the other
  // widgets are not checked.
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    bool named = !control->accessibleName().isEmpty();
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QTreeWidget*>(control) ||
        qobject_cast<QTabWidget*>(control)) {
      EXPECT_TRUE(named) << control->metaObject()->className();
    }
  }
  // A row is clicked before the screenshot so that the saved image shows a selection.
  ClickRow(dialog, 0, QStringLiteral("Kestu Root CA"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SaveScreenshot(dialog, QStringLiteral("certificate_chooser_en"));
}

TEST_F(ChooserViewTest, TranslatedTextsShowAndFit) {
  app::TranslatedTexts translated(texts_);
  for (const testing::Language& language : testing::kLanguages) {
    // ScopedLanguage holds the language only for this iteration, and the dialog is built inside
    // that scope so it takes up the translated texts.
    testing::ScopedLanguage shown(language);
    CertificateChooserDialog dialog(ChooserMode::kUser, {}, translated);
    dialog.show();
    // Only the Spanish texts are compared exactly. Every other language is only shown and saved as
    // a screenshot.
    if (std::string_view(language.suffix) == "es") {
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Certificados"));
      QTreeWidget* list = List(dialog, 0);
      ASSERT_TRUE(list);
      EXPECT_EQ(Headers(*list), (QStringList{"Emitido para", "Emitido por", "Caduca"}));
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SaveScreenshot(dialog, QStringLiteral("certificate_chooser_") + language.suffix);
  }
}

TEST_F(ChooserViewTest, UserAndFilePagesShowTheirColumnsAndTheStoredName) {
  CertificateChooserDialog user(ChooserMode::kUser, {}, texts_);
  QTreeWidget* list = List(user, 0);
  ASSERT_TRUE(list);
  EXPECT_EQ(Headers(*list), (QStringList{"Issued To", "Issued By", "Expires"}));
  QStringList rows = RowTexts(*list);
  ASSERT_EQ(rows.size(), 2);
  // With three columns and only the first one filled, RowTexts still emits both separators: "No
  // cert. selected |  | ".
  EXPECT_EQ(rows[0], QStringLiteral("No cert. selected |  | "));
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("José Núñez | Kestu Root CA | 20")));
  // With an empty current choice, user mode preselects the "No cert. selected" row.
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().first()->text(0), QStringLiteral("No cert. selected"));

  // File mode with current text "ca.pem" and no thumbprint: the line edit starts with that name,
  // and the page holds exactly one label.
  CertificateChooserDialog file(ChooserMode::kFile, {"ca.pem", std::nullopt}, texts_);
  auto* edit = FindNamed<QLineEdit>(file, "fileNameEdit");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), QStringLiteral("ca.pem"));
  EXPECT_EQ(edit->accessibleName(), QStringLiteral("Input File"));
  QList<QLabel*> labels = file.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first()->text(), QStringLiteral("Input a certificate name to use."));
}

TEST_F(ChooserViewTest, OkHandsBackTheClickedRowAndCancelNothing) {
  // The earlier choice carries a thumbprint, so the cases that clear or keep the choice can be
  // told apart from one another.
  const ChooserResult before{"Earlier choice", platform::Thumbprint{0x0a, 0xff}};
  struct Case {
    const char* what;
    ChooserMode mode;
    int page;
    QString row;  // empty: no row clicked
    bool ok;
    std::optional<std::string> text;  // nullopt: Cancel hands back nothing
    std::string thumbprintOf;         // the file whose thumbprint comes back; empty for none
  };
  // Each thumbprintOf path is relative to the certificate folder, for example
  // "Root/kestu-root.pem".
  const Case cases[] = {
      {"root RSA PEM", ChooserMode::kAuthority, 0, "Kestu Root CA", true, "Kestu Root CA",
       "Root/kestu-root.pem"},
      {"middle EC DER", ChooserMode::kAuthority, 1, "Kestu Labs", true, "Kestu Labs",
       "CA/labs.der"},
      {"expired root", ChooserMode::kAuthority, 0, "Old Root", true, "Old Root", "Root/old.pem"},
      {"user EC PEM", ChooserMode::kUser, 0, "José Núñez", true, "José Núñez", "MY/jose.pem"},
      {"unreadable file chooses nothing", ChooserMode::kAuthority, 0,
       "Unreadable certificate (broken.pem)", true, "", ""},
      {"No cert. selected clears", ChooserMode::kUser, 0, "No cert. selected", true, "", ""},
      {"Cancel", ChooserMode::kAuthority, 0, "Kestu Root CA", false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE adds the case name to any failure raised in this iteration.
    SCOPED_TRACE(c.what);
    std::optional<ChooserResult> result = Choose(c.mode, before, [&c](QDialog& dialog) {
      ClickRow(dialog, c.page, c.row);
      QTest::mouseClick(FindNamed<QPushButton>(dialog, c.ok ? "okButton" : "cancelButton"),
                        Qt::LeftButton);
    });
    // Cancel gives no value at all. OK always gives one, even for the unreadable row, where the
    // text is empty and there is no thumbprint.
    ASSERT_EQ(result.has_value(), c.text.has_value());
    if (!result)
      continue;
    EXPECT_EQ(result->text, *c.text);
    // A thumbprint comes back exactly when the case names a file.
    ASSERT_EQ(result->thumbprint.has_value(), !c.thumbprintOf.empty());
    if (result->thumbprint) {
      // The returned thumbprint, written as lowercase hex, must equal what OpensslThumbprint gives
      // for the same file.
      EXPECT_EQ(platform::LowerHex(*result->thumbprint), OpensslThumbprint(c.thumbprintOf));
    }
  }
}

TEST_F(ChooserViewTest, OkWithoutAPickKeepsTheCurrentChoiceAndTheFilePageTakesTheTypedName) {
  const ChooserResult before{"Earlier choice", platform::Thumbprint{0x0a, 0xff}};
  // OK without clicking any row hands back the current choice, with both its text and its
  // thumbprint unchanged.
  std::optional<ChooserResult> kept = Choose(ChooserMode::kAuthority, before, [](QDialog& dialog) {
    QTest::mouseClick(FindNamed<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  });
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->text, before.text);
  EXPECT_EQ(kept->thumbprint, before.thumbprint);

  std::optional<ChooserResult> typed =
      Choose(ChooserMode::kFile, {"ca.pem", std::nullopt}, [](QDialog& dialog) {
        auto* edit = FindNamed<QLineEdit>(dialog, "fileNameEdit");
        ASSERT_TRUE(edit);
        // The existing text is selected first so that the typed name replaces "ca.pem" instead of
        // being appended to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("corp-ca.der"));
        QTest::keyClick(edit, Qt::Key_Return);  // OK is the default button
      });
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->text, "corp-ca.der");
  // A name typed on the file page comes back without a thumbprint.
  EXPECT_FALSE(typed->thumbprint.has_value());
}

}  // namespace
}  // namespace zpk::pages::profiles
