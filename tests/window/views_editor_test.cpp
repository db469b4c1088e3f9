// The profile editor page under the offscreen platform, over an in-memory store. Its three views
// are also saved as PNGs in ZPK_SCREENSHOT_DIR for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <thread>
#include <vector>

#include "app/admin_mode.h"
#include "app/translated_texts.h"
#include "pages/profiles/editor_fixture.h"
#include "pages/profiles/profile_editor_page.h"
#include "store/credentials.h"
#include "window/translation_check.h"
#include "window/view_test_support.h"

namespace zpk::pages::profiles {
namespace {

using R = ProfileRow;
using testing::FindNamed;
using testing::SaveScreenshot;

class EditorViewTest : public testing::EditorFixture, public EditorDialogs {
 protected:
  // Every test's fake driver starts at service level 3; no test here changes it.
  EditorViewTest() { driver_.serviceLevel = 3; }

  // Reloads the cache first, so the page sees what Seed wrote after the fixture was built. Each
  // call rebinds every widget pointer to the new page. When a second page replaces the first, the
  // new one is built before the old is destroyed, so the pointers never point into a deleted page.
  // Activate runs last, after all children are found.
  std::unique_ptr<ProfileEditorPage> Page() {
    Services().cache.ReloadConfigs();
    auto page = std::make_unique<ProfileEditorPage>(Services(), texts_, prompt_, adminMode_,
                                                    settings_, *this, layout_);
    page->resize(640, 460);
    page->show();
    profiles_ = FindNamed<QComboBox>(*page, "profileDropDown");
    list_ = FindNamed<QTableWidget>(*page, "profileList");
    combo_ = FindNamed<QComboBox>(*page, "valueCombo");
    edit_ = FindNamed<QLineEdit>(*page, "valueEdit");
    commit_ = FindNamed<QPushButton>(*page, "commitButton");
    new_ = FindNamed<QPushButton>(*page, "newButton");
    delete_ = FindNamed<QPushButton>(*page, "deleteButton");
    page->Activate();
    return page;
  }

  // Searches the label column from the top and returns the first match. A missing label records a
  // non-fatal failure and returns row 0, so the caller goes on against a real row instead of
  // item(-1).
  int RowOf(const QString& label) const {
    for (int row = 0; row < list_->rowCount(); ++row) {
      if (list_->item(row, 0)->text() == label)
        return row;
    }
    ADD_FAILURE() << "no row " << label.toStdString();
    return 0;
  }
  // Reads the value column of the labelled row; the row must exist or RowOf falls back to row 0.
  QString ValueOf(const QString& label) const { return list_->item(RowOf(label), 1)->text(); }
  // Returns the labels in display order, so tests can compare the whole row set and its order at
  // once.
  std::vector<QString> Labels() const {
    std::vector<QString> labels;
    for (int row = 0; row < list_->rowCount(); ++row)
      labels.push_back(list_->item(row, 0)->text());
    return labels;
  }

  // Selecting the value cell makes the page show that row's drop-down. The entry must match
  // exactly, or the assertion ends the helper. Emitting activated directly stands for a user's
  // choice without setting currentIndex, which is why a cancelled certificate choice can still
  // leave the box on "None".
  void Pick(const QString& label, const QString& entry) {
    list_->setCurrentCell(RowOf(label), 1);
    int position = combo_->findText(entry);
    ASSERT_GE(position, 0) << entry.toStdString();
    combo_->activated(position);
  }

  // selectAll makes the typed text replace the current value. keyClicks sends real key events, so
  // the box's length limit and the page's per-keystroke handling both apply.
  void Type(const QString& label, const QString& text) {
    list_->setCurrentCell(RowOf(label), 1);
    edit_->selectAll();
    QTest::keyClicks(edit_, text);
  }

  // Starts in administrator mode; the admin-mode test switches it off before building the page.
  app::AdminMode adminMode_{true};
  EditorSettings settings_;
  EditorLayout layout_;
  // Every mode ChooseCertificate was called with, oldest first.
  std::vector<ChooserMode> chooserModes_;
  // Empty means the chooser was cancelled; a value is returned for every call until it is reset.
  std::optional<ChooserResult> chooserAnswer_;
  // AddProfile names the new profile after the last entry; empty means the name dialog was
  // cancelled.
  std::vector<std::string> added_;
  // All of these stay null until Page() runs and are overwritten by each later call.
  QComboBox* profiles_ = nullptr;
  QTableWidget* list_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QPushButton* commit_ = nullptr;
  QPushButton* new_ = nullptr;
  QPushButton* delete_ = nullptr;

 private:
  // "New" in the window names the profile in its own dialog; here the name is given. As the
  // dialog, this answers true whenever its OK ran, also when the store refused the profile.
  bool AddProfile(QWidget*) override {
    // An empty list acts as a cancelled dialog: nothing is added and false goes back to the page.
    if (added_.empty())
      return false;
    store::ProfileRecord record{};
    store_.NewProfileDefaults(&record);
    // snprintf cuts the name to the field's size and always NUL-terminates it.
    std::snprintf(record.ConfigName, sizeof record.ConfigName, "%s", added_.back().c_str());
    store_.AddProfile(&record);
    return true;
  }

  std::optional<ChooserResult> ChooseCertificate(ChooserMode mode, const ChooserResult&,
                                                 QWidget*) override {
    // Records the mode, then hands back the scripted answer whatever the current choice is.
    chooserModes_.push_back(mode);
    return chooserAnswer_;
  }
};

TEST_F(EditorViewTest, ProfileViewEditsAndCommitsAProfile) {
  Seed({"Office", "Guest"}, 2);
  auto page = Page();
  ASSERT_TRUE(profiles_ && list_ && combo_ && edit_ && commit_ && new_ && delete_);
  EXPECT_EQ(profiles_->count(), 2);
  EXPECT_EQ(profiles_->currentText(), QStringLiteral("Guest"));
  // An open profile shows eleven rows and no credential row; Passphrase appears only once PSK is
  // chosen.
  EXPECT_EQ(Labels(), (std::vector<QString>{"Profile Name", "SSID", "Client Name", "Tx Power",
                                            "Power Save", "Radio Mode", "Auth Type", "WPA",
                                            "Encryption", "Authentication", "Fast Reauth"}));
  EXPECT_EQ(ValueOf("Profile Name"), QStringLiteral("Guest"));
  EXPECT_EQ(ValueOf("Power Save"), QStringLiteral("Fast"));
  EXPECT_EQ(profiles_->accessibleName(), QStringLiteral("Profile:"));
  // Commit stays off until some value differs from the stored one.
  EXPECT_FALSE(commit_->isEnabled());

  // Switching the shown profile only changes what the list shows; nothing is committed.
  profiles_->activated(0);
  EXPECT_EQ(ValueOf("Profile Name"), QStringLiteral("Office"));
  // The very first keystroke in a row is the user's, not the page filling the box.
  list_->setCurrentCell(RowOf("SSID"), 1);
  EXPECT_EQ(edit_->text(), QStringLiteral("Office"));
  EXPECT_EQ(edit_->accessibleName(), QStringLiteral("SSID"));
  // The box was filled with "Office" and not selected, so the key appends, giving "Office2".
  QTest::keyClick(edit_, Qt::Key_2);
  EXPECT_EQ(ValueOf("SSID"), QStringLiteral("Office2"));
  EXPECT_TRUE(commit_->isEnabled());

  // WPA, Encryption, then Authentication: only after PSK is chosen is the Passphrase row added at
  // the end.
  Pick("WPA", "WPA2");
  Pick("Encryption", "AES-CCMP");
  Pick("Authentication", "PSK");
  EXPECT_EQ(Labels().back(), QStringLiteral("Passphrase"));
  list_->setCurrentCell(RowOf("Passphrase"), 1);
  EXPECT_EQ(edit_->echoMode(), QLineEdit::Password);
  EXPECT_EQ(edit_->maxLength(), 64);
  Type("Passphrase", QStringLiteral("sesame-street"));
  // While pending, the mask has one star per character: thirteen for "sesame-street".
  EXPECT_EQ(ValueOf("Passphrase"), QStringLiteral("*************"));
  testing::ExpectSecretHidden(*page, QStringLiteral("sesame-street"), "the pass phrase typed");
  SaveScreenshot(*page, QStringLiteral("editor_profile_en"));

  // Enter commits and stays on the page.
  QTest::keyClick(edit_, Qt::Key_Return);
  // The message is built only when the assertion fails, and then Shown() is non-empty, so front()
  // is valid.
  ASSERT_TRUE(Shown().empty()) << Shown().front();
  EXPECT_EQ(prompt_.sounds, 1);
  store::ProfileRecord stored{};
  // Office, the first seeded profile, is read back from index 1.
  store_.ReadProfile(1, &stored);
  EXPECT_STREQ(stored.SSID, "Office2");
  EXPECT_EQ(store::GetPassphrase(stored), "sesame-street");
  // Once stored, the mask is six stars and no longer follows the thirteen characters.
  EXPECT_EQ(ValueOf("Passphrase"), QStringLiteral("******"));
  EXPECT_FALSE(commit_->isEnabled());
  testing::ExpectSecretHidden(*page, QStringLiteral("sesame-street"), "the pass phrase stored");
  // The passphrase must not leak into any message the prompt recorded either.
  for (const auto& message : prompt_.messages)
    EXPECT_EQ(message.text.find("sesame-street"), std::string::npos) << message.text;
}

TEST_F(EditorViewTest, PendingAndRefusedValuesSaySo) {
  Seed({"Office"});
  auto page = Page();
  // The pending or refused state is read from the cell's accessible description, the text a screen
  // reader gets.
  auto note = [this](const QString& label) {
    return list_->item(RowOf(label), 1)->data(Qt::AccessibleDescriptionRole).toString();
  };
  EXPECT_EQ(note("SSID"), QString());
  Type("SSID", QStringLiteral("Changed"));
  EXPECT_EQ(note("SSID"), QStringLiteral("Changed, not committed yet"));
  EXPECT_TRUE(list_->item(RowOf("SSID"), 1)->font().bold());
  // The box would take 32 characters; the field takes 16: the 17th is not taken.
  Type("Client Name", QString(17, QLatin1Char('c')));
  EXPECT_EQ(ValueOf("Client Name"), QString(16, QLatin1Char('c')));
  EXPECT_EQ(note("Client Name"), QStringLiteral("Too long for this field: not taken"));
  SaveScreenshot(*page, QStringLiteral("editor_refused_en"));
  // The store refuses this commit; the error is shown and the SSID edit is still marked pending
  // afterwards.
  QTest::mouseClick(commit_, Qt::LeftButton);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Error: Profile configuration invalid."});
  EXPECT_EQ(note("SSID"), QStringLiteral("Changed, not committed yet"));
}

TEST_F(EditorViewTest, ControlsFollowAdministratorModeAndDeleteRefusesTheActiveProfile) {
  Seed({"Office", "Guest"});
  // Administrator mode is off before the page is built, so the page starts with its editing
  // controls disabled.
  adminMode_.Set(false);
  auto page = Page();
  EXPECT_FALSE(edit_->isEnabled());
  EXPECT_FALSE(new_->isEnabled());
  EXPECT_FALSE(delete_->isEnabled());
  // Turning the mode on for the live page enables the controls without rebuilding it.
  adminMode_.Set(true);
  EXPECT_TRUE(edit_->isEnabled());
  EXPECT_TRUE(new_->isEnabled());
  // Office is the active profile here, so Delete only shows the refusal.
  QTest::mouseClick(delete_, Qt::LeftButton);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Can't delete, active profile"});

  // "New" shows the added profile; a cancelled dialog changes nothing.
  QTest::mouseClick(new_, Qt::LeftButton);
  // added_ is still empty, so AddProfile answered false and the list keeps two profiles.
  EXPECT_EQ(profiles_->count(), 2);
  added_ = {"Lab"};
  QTest::mouseClick(new_, Qt::LeftButton);
  // After "Lab" is named, the page refills, shows the new profile and selects it.
  EXPECT_EQ(profiles_->count(), 3);
  EXPECT_EQ(profiles_->currentText(), QStringLiteral("Lab"));
  EXPECT_EQ(ValueOf("Profile Name"), QStringLiteral("Lab"));
}

TEST_F(EditorViewTest, AProfileMadeByTheScanShowsOnItsFirstCredential) {
  Seed({"Office", "Cafe"});
  // The second slot is overwritten with a WPA2 PSK profile so it has a credential row.
  const store::ProfileRecord cafe = Profile("Cafe", 5);  // WPA2 PSK
  ASSERT_EQ(store_.WriteProfile(2, &cafe), 0);
  auto page = Page();
  EXPECT_EQ(profiles_->currentText(), QStringLiteral("Office"));
  // ShowAddedProfile switches to that profile and opens its Passphrase row with the text box,
  // ready for the credential.
  page->ShowAddedProfile();
  EXPECT_EQ(profiles_->currentText(), QStringLiteral("Cafe"));
  EXPECT_EQ(list_->item(list_->currentRow(), 0)->text(), QStringLiteral("Passphrase"));
  EXPECT_TRUE(edit_->isVisible());
  EXPECT_EQ(edit_->accessibleName(), QStringLiteral("Passphrase"));
}

TEST_F(EditorViewTest, StoredPreferencesSizeTheButtonsAndTheRows) {
  Seed({"Office"});
  auto page = Page();
  // By default a row is the list font's height plus 10 pixels.
  EXPECT_EQ(list_->rowHeight(0), list_->fontMetrics().height() + 10);
  // The font-height preference reaches the page through the sheet, after the page was made.
  QFont font = page->font();
  font.setPixelSize(30);
  page->setFont(font);
  EXPECT_EQ(list_->fontMetrics().height(), QFontMetrics(font).height());
  EXPECT_EQ(list_->rowHeight(0), list_->fontMetrics().height() + 10);
  // The third field is the fixedScreen switch. With it set, the rebuilt page uses 44-pixel
  // buttons, a 25-pixel list font and 20 pixels of row padding instead of 10.
  layout_ = {44, 0, true};
  page = Page();
  for (QPushButton* button : {new_, delete_, commit_})
    EXPECT_EQ(button->height(), 44);
  EXPECT_EQ(list_->font().pixelSize(), 25);
  EXPECT_EQ(list_->rowHeight(0), list_->fontMetrics().height() + 20);
}

TEST_F(EditorViewTest, ButtonHeightsFollowTheOrientation) {
  Seed({"Office"});
  // Landscape button height 70, portrait 33; the page starts wider than tall, so it is landscape.
  layout_ = {70, 33, false};
  auto page = Page();
  // Landscape: tall buttons bring the drop-downs along, 15 pixels lower.
  for (QPushButton* button : {new_, delete_, commit_})
    EXPECT_EQ(button->height(), 70);
  for (QComboBox* dropDown : {profiles_, combo_})
    EXPECT_EQ(dropDown->height(), 55);
  // Portrait: the shared portrait height, the drop-downs their own.
  page->resize(300, 500);
  QApplication::processEvents();
  for (QPushButton* button : {new_, delete_, commit_})
    EXPECT_EQ(button->height(), 33);
  // In portrait the drop-down keeps its own size hint rather than the button height.
  EXPECT_EQ(profiles_->height(), profiles_->sizeHint().height());
}

// Finds the label by its text and returns x relative to its parent. If the label is missing it
// returns -1, which also makes the caller's comparison fail.
int profileLabelLeft(QWidget& page) {
  for (QLabel* label : page.findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("Profile:"))
      return label->x();
  }
  ADD_FAILURE() << "no \"Profile:\" label";
  return -1;
}

TEST_F(EditorViewTest, PortraitAndSmallScreensShowEveryControlInsideThePage) {
  Seed({"Office", "Guest"}, 2);
  layout_.fixedScreen = true;
  auto page = Page();
  // Each fixed screen size gets its own sheet around the page; the sheet lives only for that
  // iteration.
  for (QSize screen : testing::kFixedScreens) {
    const QString name = QStringLiteral("editor_screen_") + testing::ScreenName(screen);
    testing::ScreenSheet sheet(*page, screen);
    // The row's editor as a text box and as a drop-down.
    for (const char* row : {"SSID", "WPA"}) {
      list_->setCurrentCell(RowOf(QString::fromLatin1(row)), 1);
      QApplication::processEvents();
      testing::ExpectControlsInsideWithoutOverlap(*page, name);
    }
    // Selecting rows must not scroll the list sideways and hide the label column.
    EXPECT_EQ(list_->horizontalScrollBar()->value(), 0) << "the property names scrolled away";
    const QRect list = list_->geometry();
    if (screen.width() < screen.height()) {
      // A line of "Profile:", the drop-down, New and Delete above the list; the row's label, its
      // editor and Commit below it.
      for (QWidget* top : std::initializer_list<QWidget*>{profiles_, new_, delete_})
        EXPECT_LT(top->geometry().bottom(), list.top()) << top->objectName().toStdString();
      EXPECT_LT(profiles_->geometry().right(), new_->x());
      EXPECT_LT(new_->geometry().right(), delete_->x());
      EXPECT_GT(combo_->y(), list.bottom());
      // Centres are compared within one pixel to allow for rounding between controls of different
      // heights.
      EXPECT_NEAR(commit_->geometry().center().y(), combo_->geometry().center().y(), 1);
      EXPECT_LT(combo_->geometry().right(), commit_->x());
      EXPECT_EQ(list.left(), profileLabelLeft(*page));  // across the page's width
      EXPECT_EQ(list.right(), delete_->geometry().right());
    } else {
      // In landscape every control of the editor column sits to the right of the list.
      for (QWidget* beside : std::initializer_list<QWidget*>{profiles_, new_, combo_, commit_})
        EXPECT_LT(list.right(), beside->x()) << beside->objectName().toStdString();
    }
    SaveScreenshot(sheet.widget(), name);
  }
}

TEST_F(EditorViewTest, EveryLanguageFitsTheListWithoutCutsOrScrolling) {
  driver_.status.radioType = 3;  // 5 GHz and 802.11n: the longest radio modes
  Seed({"Office", "Cafe"});
  const store::ProfileRecord cafe = Profile("Cafe", 5);  // WPA2 PSK: a credential row too
  ASSERT_EQ(store_.WriteProfile(2, &cafe), 0);
  // The cache is reloaded after the direct write, so every page built below sees the PSK profile.
  Services().cache.ReloadConfigs();
  app::TranslatedTexts texts(texts_);
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    const QString where = QStringLiteral("profile editor in ") + language.suffix;
    SCOPED_TRACE(where.toStdString());
    // A new page is built per language so its texts are taken while that language is in force.
    ProfileEditorPage page(Services(), texts, prompt_, adminMode_, settings_, *this, layout_);
    testing::ShowAtSheetSize(page);
    page.Activate();
    auto* list = FindNamed<QTableWidget>(page, "profileList");
    auto* profiles = FindNamed<QComboBox>(page, "profileDropDown");
    ASSERT_TRUE(list && profiles);
    testing::ExpectListFitsItsTexts(*list, where);
    SaveScreenshot(page, QStringLiteral("editor_list_fit_") + language.suffix);
    // Index 1 is Cafe; showing it adds the Passphrase row, which must fit as well.
    profiles->activated(1);
    testing::ExpectListFitsItsTexts(*list, where + QStringLiteral(", PSK profile"));
  }
}

// Only saves one screenshot per language for review; nothing is asserted beyond page construction.
TEST_F(EditorViewTest, TextsFitInEveryLanguage) {
  Seed({"Office", "Guest"}, 2);
  app::TranslatedTexts translated(texts_);
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    Services().cache.ReloadConfigs();
    ProfileEditorPage page(Services(), translated, prompt_, adminMode_, settings_, *this, layout_);
    page.resize(640, 460);
    page.show();
    page.Activate();
    SaveScreenshot(page, QStringLiteral("editor_profile_fit_") + language.suffix);
  }
}

TEST_F(EditorViewTest, ThirdPartyViewShowsItsFourRows) {
  // With 0 here the drop-down's first entry is ThirdPartyConfig, which shows only four adapter
  // rows and can't be deleted.
  Seed({"Office"}, 0);
  auto page = Page();
  EXPECT_EQ(profiles_->itemText(0), QStringLiteral("ThirdPartyConfig"));
  EXPECT_EQ(Labels(),
            (std::vector<QString>{"Client Name", "Tx Power", "Power Save", "Radio Mode"}));
  EXPECT_FALSE(delete_->isEnabled());
  Pick("Tx Power", "20mW");
  EXPECT_EQ(ValueOf("Tx Power"), QStringLiteral("20mW"));
  SaveScreenshot(*page, QStringLiteral("editor_thirdparty_en"));
}

TEST_F(EditorViewTest, AutoProfileViewListsCheckableProfiles) {
  Seed({"Office", "Guest", "Lab"});
  // Bit i stands for the profile at index i, and bit 0 stays set. 0x1 | 1<<3 = 0x9 lists only Lab
  // (index 3).
  ASSERT_EQ(globals_.UpdateGlobalConfig(
                [](store::GlobalConfig& global) { global.autoProfile = 0x1 | 1u << 3; }),
            0);
  auto page = Page();
  EXPECT_EQ(profiles_->currentText(), QStringLiteral("Auto Profile"));
  EXPECT_FALSE(delete_->isEnabled());
  EXPECT_FALSE(combo_->isVisible());
  EXPECT_FALSE(edit_->isVisible());
  ASSERT_EQ(list_->columnCount(), 1);
  ASSERT_EQ(list_->rowCount(), 3);
  // Office is active, Lab listed.
  EXPECT_EQ(list_->item(0, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(list_->item(1, 0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list_->item(2, 0)->checkState(), Qt::Checked);
  SaveScreenshot(*page, QStringLiteral("editor_autoprofile_en"));

  list_->item(1, 0)->setCheckState(Qt::Checked);
  list_->item(2, 0)->setCheckState(Qt::Unchecked);
  QTest::mouseClick(commit_, Qt::LeftButton);
  // Guest checked and Lab unchecked give 0x1 | 1<<1 | 1<<2 = 0x7; Office's bit is now set too. The
  // unary plus promotes the field to an integer type for comparison and printing.
  EXPECT_EQ(+StoredGlobal().autoProfile, 0x1u | 1u << 1 | 1u << 2);
}

TEST_F(EditorViewTest, CertificateRowsOpenTheChooserOnTheWindow) {
  Seed({"Tls"});
  store::ProfileRecord record = Profile("Tls", 4, 5);
  ASSERT_EQ(store::SetEapTlsCredentials(&record, "carol", nullptr, {}), 0);
  ASSERT_EQ(store_.WriteProfile(1, &record), 0);
  auto page = Page();
  EXPECT_EQ(ValueOf("CA Cert"), QStringLiteral("None"));
  list_->setCurrentCell(RowOf("CA Cert"), 1);
  // The CA drop-down offers four entries, "Select Cert" among them.
  EXPECT_EQ(combo_->count(), 4);

  // Cancel in the chooser changes nothing.
  Pick("CA Cert", "Select Cert");
  EXPECT_EQ(chooserModes_, std::vector<ChooserMode>{ChooserMode::kAuthority});
  EXPECT_EQ(ValueOf("CA Cert"), QStringLiteral("None"));
  EXPECT_FALSE(commit_->isEnabled());
  EXPECT_EQ(combo_->currentText(), QStringLiteral("None"));

  // The same answer is returned for both choosers that follow.
  chooserAnswer_ = ChooserResult{"Kestu Root", platform::Thumbprint{0x0a, 0xff}};
  Pick("CA Cert", "Select Cert");
  EXPECT_EQ(ValueOf("CA Cert"), QStringLiteral("Kestu Root"));
  Pick("User Cert", "Select Cert");
  // The user-certificate row opens the chooser in kUser mode.
  EXPECT_EQ(chooserModes_.back(), ChooserMode::kUser);
  QTest::mouseClick(commit_, Qt::LeftButton);
  store::ProfileRecord stored{};
  store_.ReadProfile(1, &stored);
  store::EapCredentials credentials;
  ASSERT_EQ(store::GetEapTlsCredentials(&stored, &credentials), 0);
  // After commit the CA is stored by thumbprint and a user certificate is recorded.
  EXPECT_EQ(credentials.ca.kind, store::kCertThumbprint);
  EXPECT_TRUE(credentials.hasUserCertificate);
}

TEST_F(EditorViewTest, TabStepsThroughTheRowsFromTheValueEditor) {
  Seed({"Office"});
  auto page = Page();
  list_->setCurrentCell(RowOf("SSID"), 1);
  // Tab is handled by the value editor, so it steps rows rather than walking the page's focus
  // chain.
  edit_->setFocus();
  QTest::keyClick(edit_, Qt::Key_Tab);
  EXPECT_EQ(list_->currentRow(), RowOf("Client Name"));
  QTest::keyClick(edit_, Qt::Key_Tab);
  EXPECT_EQ(list_->currentRow(), RowOf("Tx Power"));
  EXPECT_EQ(combo_->accessibleName(), QStringLiteral("Tx Power"));
  // Tx Power uses the drop-down, so Shift+Tab is sent there and steps back one row.
  QTest::keyClick(combo_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(list_->currentRow(), RowOf("Client Name"));
  list_->setCurrentCell(0, 1);
  // Shift+Tab on row 0 wraps round to the last row.
  QTest::keyClick(edit_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(list_->currentRow(), list_->rowCount() - 1);
}

TEST_F(EditorViewTest, TheKeyboardAloneChoosesAndEditsRows) {
  Seed({"Office"});
  auto page = Page();
  page->activateWindow();
  // hasFocus only reports true in the active window, so the checks below need the window active
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  list_->setFocus();
  list_->setCurrentCell(RowOf("SSID"), 1);
  // Tab leaves the list for the selected row's value editor instead of walking the cells.
  QTest::keyClick(list_, Qt::Key_Tab);
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(list_->currentRow(), RowOf("SSID"));

  // Enter and F2 in the list edit the selected value; Enter there commits nothing.
  list_->setFocus();
  QTest::keyClick(list_, Qt::Key_Return);
  EXPECT_TRUE(edit_->hasFocus());
  // Enter selects the whole value, so typing would replace it; entering the editor marks nothing
  // pending.
  EXPECT_EQ(edit_->selectedText(), QStringLiteral("Office"));
  EXPECT_FALSE(commit_->isEnabled());
  list_->setFocus();
  list_->setCurrentCell(RowOf("Tx Power"), 1);
  QTest::keyClick(list_, Qt::Key_F2);
  EXPECT_TRUE(combo_->hasFocus());

  // A character typed in the list starts editing the value with itself.
  list_->setFocus();
  list_->setCurrentCell(RowOf("SSID"), 1);
  // The typed 'L' becomes the box's first character, and "ab" follows it, giving "Lab".
  QTest::keyClick(list_, 'L');
  ASSERT_TRUE(edit_->hasFocus());
  QTest::keyClicks(edit_, "ab");
  EXPECT_EQ(ValueOf("SSID"), QStringLiteral("Lab"));
  EXPECT_TRUE(commit_->isEnabled());
  list_->setFocus();
  list_->setCurrentCell(RowOf("Power Save"), 1);
  // On a drop-down row the character picks the first entry starting with it: "m" gives Maximum.
  QTest::keyClick(list_, 'm');
  EXPECT_TRUE(combo_->hasFocus());
  EXPECT_EQ(ValueOf("Power Save"), QStringLiteral("Maximum"));

  // Tab from the last row's editor leaves the list for the next control.
  list_->setCurrentCell(list_->rowCount() - 1, 1);
  // The last row may use either editor; the cast gives the conditional one common pointer type.
  QWidget* editor = combo_->isVisible() ? static_cast<QWidget*>(combo_) : edit_;
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_TRUE(commit_->hasFocus());
  // Leaving the list from its last row also clears the selection.
  EXPECT_TRUE(list_->selectedItems().isEmpty());
  // Ctrl+Tab is the sheet's: it neither steps the rows nor moves the focus here.
  list_->setFocus();
  list_->setCurrentCell(RowOf("SSID"), 1);
  QTest::keyClick(list_, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(list_->currentRow(), RowOf("SSID"));
  edit_->setFocus();
  QTest::keyClick(edit_, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(list_->currentRow(), RowOf("SSID"));

  // Enter in the value editor commits.
  QTest::keyClick(edit_, Qt::Key_Return);
  store::ProfileRecord stored{};
  store_.ReadProfile(1, &stored);
  EXPECT_STREQ(stored.SSID, "Lab");
  EXPECT_EQ(+stored.PowerSave, 1u);
}

TEST_F(EditorViewTest, TheDriverIsAskedOffTheWindowThread) {
  Seed({"Office"});
  auto page = Page();
  // Opening the Auth Type row makes the page ask the driver for its service level.
  list_->setCurrentCell(RowOf("Auth Type"), 1);
  const std::vector<std::thread::id> callers = driver_.ServiceLevelCallers();
  // A non-empty list makes sure the loop below checks at least one call.
  ASSERT_FALSE(callers.empty());
  for (std::thread::id caller : callers)
    EXPECT_NE(caller, std::this_thread::get_id());
}

TEST_F(EditorViewTest, LeavingAnEditedPageAsksToCommit) {
  Seed({"Office"});
  auto page = Page();
  // With nothing pending, leaving needs no question.
  EXPECT_TRUE(page->ConfirmLeave());
  Pick("Power Save", "CAM");
  // The answers are used in order: Cancel keeps the page and its edit, then No leaves without
  // committing.
  prompt_.answers = {app::Answer::kCancel, app::Answer::kNo};
  EXPECT_FALSE(page->ConfirmLeave());
  EXPECT_TRUE(commit_->isEnabled());
  EXPECT_TRUE(page->ConfirmLeave());
  EXPECT_EQ(prompt_.questions, std::vector<std::string>(2, "Changes NOT saved. Commit Changes?"));
}

}  // namespace
}  // namespace zpk::pages::profiles
