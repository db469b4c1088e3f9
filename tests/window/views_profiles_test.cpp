// The Manage Profiles sheet's views under the offscreen platform, over an in-memory store. The
// page and the channel dialog are also saved as PNGs in ZPK_SCREENSHOT_DIR for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <thread>
#include <vector>

#include "app/admin_mode.h"
#include "app/app_texts.h"
#include "app/translated_texts.h"
#include "pages/profiles/certificate_texts.h"
#include "pages/profiles/channel_select_dialog.h"
#include "pages/profiles/editor_fixture.h"
#include "pages/profiles/globals_page.h"
#include "window/translation_check.h"
#include "window/view_test_support.h"

namespace zpk::pages::profiles {
namespace {

using testing::FindNamed;
using testing::SaveScreenshot;

// A click on the box itself: a check box reacts only to its indicator and its text.
void Click(QCheckBox* box) {
  // QTest clicks the widget's centre by default, which on a box stretched wider than its text can
  // land on empty space; x 4 at half the height lands on the indicator at the left edge, so the
  // click always toggles the box.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

// Builds a GlobalsPage over the fixture's services and keeps pointers to the named child widgets
// the tests drive. The pointers belong to the page that Page() returned and are only valid while
// it is alive.
class GlobalsViewTest : public testing::EditorFixture {
 protected:
  GlobalsViewTest() {
    // Set before any page is built, so every page in these tests reads this driver value from its
    // first query.
    driver_.serviceLevel = 3;
    // The profiles are seeded in the constructor, before any page reads the store.
    Seed({"Office", "Guest"});
  }

  // The page is shown before the lookups so that visibility and focus checks on the found widgets
  // behave as on screen. FindNamed can return null, which the first test asserts against.
  std::unique_ptr<GlobalsPage> Page() {
    auto page = std::make_unique<GlobalsPage>(Services(), texts_, prompt_, adminMode_);
    page->resize(560, 420);
    page->show();
    list_ = FindNamed<QTableWidget>(*page, "globalsList");
    combo_ = FindNamed<QComboBox>(*page, "valueCombo");
    edit_ = FindNamed<QLineEdit>(*page, "valueEdit");
    commit_ = FindNamed<QPushButton>(*page, "commitButton");
    channels_ = FindNamed<QPushButton>(*page, "channelsButton");
    return page;
  }

  // Column 0 holds the row's label and column 1 its value; the GlobalsRow value doubles as the row
  // index.
  QString ValueOf(GlobalsRow row) const { return list_->item(static_cast<int>(row), 1)->text(); }

  // Making the value cell current lets the page swap in the row's editor. selectAll makes the
  // typed keys replace the old text: with "1500" shown, typing "1600" gives "1600", not
  // "15001600".
  void Type(GlobalsRow row, const QString& text) {
    list_->setCurrentCell(static_cast<int>(row), 1);
    edit_->selectAll();
    QTest::keyClicks(edit_, text);
  }

  // Joins the application texts with the profile texts; the channel dialog and the translated list
  // test need both, whereas texts_ from the fixture is what the pages normally get.
  app::OwnTexts allTexts_{{app::AppTexts(), ProfilesTexts()}};
  // Starts logged out. Tests that edit switch it on before or after building the page, and the
  // page follows every later Set.
  app::AdminMode adminMode_{false};
  // Null until Page() runs, or until a test that builds its own page assigns them.
  QTableWidget* list_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QPushButton* commit_ = nullptr;
  QPushButton* channels_ = nullptr;
};

TEST_F(GlobalsViewTest, RowsShowTheStoredValuesAndFollowAdministratorMode) {
  auto page = Page();
  ASSERT_TRUE(list_ && combo_ && edit_ && commit_ && channels_);
  EXPECT_EQ(list_->rowCount(), kGlobalsRowCount);
  EXPECT_EQ(list_->item(0, 0)->text(), QStringLiteral("Roam Trigger"));
  EXPECT_EQ(ValueOf(GlobalsRow::kRoamTrigger), QStringLiteral("-70 dBm"));
  EXPECT_EQ(ValueOf(GlobalsRow::kAdminPassword), QStringLiteral("******"));
  EXPECT_EQ(ValueOf(GlobalsRow::kSupplicant), QStringLiteral("Kestu"));
  EXPECT_EQ(combo_->accessibleName(), QStringLiteral("Roam Trigger"));
  // The stored trigger reads -70 dBm, and activating index 2 below gives -60 dBm.
  EXPECT_EQ(combo_->count(), 10);
  EXPECT_FALSE(combo_->isEnabled());
  EXPECT_FALSE(commit_->isEnabled());

  // Logging in elsewhere on the sheet unlocks the page at once, logging out locks it again.
  adminMode_.Set(true);
  EXPECT_TRUE(combo_->isEnabled());
  // Emitting activated directly stands in for a user's pick, so the page updates the row's value
  // text and marks itself edited, which enables Commit.
  combo_->activated(2);
  EXPECT_EQ(ValueOf(GlobalsRow::kRoamTrigger), QStringLiteral("-60 dBm"));
  EXPECT_TRUE(commit_->isEnabled());
  adminMode_.Set(false);
  EXPECT_FALSE(combo_->isEnabled());
  EXPECT_FALSE(commit_->isEnabled());

  adminMode_.Set(true);
  list_->setCurrentCell(static_cast<int>(GlobalsRow::kAdminPassword), 1);
  EXPECT_TRUE(edit_->isVisible());
  EXPECT_FALSE(combo_->isVisible());
  EXPECT_EQ(edit_->echoMode(), QLineEdit::Password);
  // The stored password is never loaded into the editor; the row only shows asterisks.
  EXPECT_TRUE(edit_->text().isEmpty());
  EXPECT_EQ(edit_->maxLength(), 120);
  Type(GlobalsRow::kAdminPassword, QStringLiteral("Audit-Admin-9Z4"));
  testing::ExpectSecretHidden(*page, QStringLiteral("Audit-Admin-9Z4"),
                              "the administrator password typed");
  SaveScreenshot(*page, QStringLiteral("globals"));
}

TEST_F(GlobalsViewTest, ButtonHeightsFollowTheOrientation) {
  adminMode_.Set(true);
  // The layout's first height applies in the wide page and the second in the tall one, as the two
  // resizes below show.
  GlobalsPage page(Services(), texts_, prompt_, adminMode_, EditorLayout{64, 30, false});
  page.resize(560, 420);
  page.show();
  // Layouts apply their sizes from posted events, so the heights are read only after processing
  // them.
  QApplication::processEvents();
  auto* commit = FindNamed<QPushButton>(page, "commitButton");
  auto* combo = FindNamed<QComboBox>(page, "valueCombo");
  EXPECT_EQ(commit->height(), 64);
  // In the wide layout the combo takes a fixed height of 49; in the tall one it falls back to its
  // own size hint.
  EXPECT_EQ(combo->height(), 49);
  page.resize(300, 500);
  QApplication::processEvents();
  EXPECT_EQ(commit->height(), 30);
  EXPECT_EQ(combo->height(), combo->sizeHint().height());
}

TEST_F(GlobalsViewTest, RowsAreSizedAsTheEditorsAndTakeTheLargeFontOnAFixedScreen) {
  auto page = Page();
  // Row height is the list font's line height plus 10, and it follows a later font change on the
  // page.
  EXPECT_EQ(list_->rowHeight(0), list_->fontMetrics().height() + 10);
  QFont font = page->font();
  font.setPixelSize(30);
  page->setFont(font);
  EXPECT_EQ(list_->rowHeight(0), QFontMetrics(font).height() + 10);
  // With the third layout field true, the list is given a 25 pixel font and rows get 20 pixels of
  // padding instead of 10.
  GlobalsPage fixed(Services(), texts_, prompt_, adminMode_, EditorLayout{0, 0, true});
  auto* list = FindNamed<QTableWidget>(fixed, "globalsList");
  EXPECT_EQ(list->font().pixelSize(), 25);
  EXPECT_EQ(list->rowHeight(0), list->fontMetrics().height() + 20);
}

TEST_F(GlobalsViewTest, PortraitAndSmallScreensShowEveryControlInsideThePage) {
  adminMode_.Set(true);
  // This stored mask makes the channel set row read Custom, as
  // CustomChannelSetShowsTheChannelsButton checks, so selecting the row can bring up the Channels
  // button.
  ASSERT_EQ(globals_.UpdateGlobalConfig([](store::GlobalConfig& g) { g.bLRS = 0x3FF; }), 0);
  GlobalsPage page(Services(), texts_, prompt_, adminMode_, EditorLayout{0, 0, true});
  page.resize(560, 420);
  page.show();
  list_ = FindNamed<QTableWidget>(page, "globalsList");
  combo_ = FindNamed<QComboBox>(page, "valueCombo");
  commit_ = FindNamed<QPushButton>(page, "commitButton");
  channels_ = FindNamed<QPushButton>(page, "channelsButton");
  for (QSize screen : testing::kFixedScreens) {
    const QString name = QStringLiteral("globals_screen_") + testing::ScreenName(screen);
    testing::ScreenSheet sheet(page, screen);
    // The row is selected again on each screen so that the button is shown under that screen's
    // layout before the checks.
    list_->setCurrentCell(static_cast<int>(GlobalsRow::kBgChannelSet), 1);  // shows Channels
    QApplication::processEvents();
    ASSERT_FALSE(channels_->isHidden());
    testing::ExpectControlsInsideWithoutOverlap(page, name);
    const QRect list = list_->geometry();
    // A screen taller than it is wide puts the editor line above the list; any other screen puts
    // the editor and both buttons to the right of it.
    if (screen.width() < screen.height()) {
      // The row's label, its editor and Commit in a line above the list; Channels below it, at
      // the right.
      EXPECT_LT(combo_->geometry().bottom(), list.top());
      EXPECT_NEAR(commit_->geometry().center().y(), combo_->geometry().center().y(), 1);
      EXPECT_LE(commit_->width(), page.width() / 4);
      EXPECT_GT(channels_->y(), list.bottom());
      EXPECT_GT(channels_->x(), page.width() / 2);
    } else {
      for (QWidget* beside : std::initializer_list<QWidget*>{combo_, commit_, channels_})
        EXPECT_LT(list.right(), beside->x()) << beside->objectName().toStdString();
    }
    SaveScreenshot(sheet.widget(), name);
  }
}

TEST_F(GlobalsViewTest, TextsFitInEveryLanguage) {
  app::TranslatedTexts translated(texts_);
  app::TranslatedTexts translatedAll(allTexts_);
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    GlobalsPage page(Services(), translated, prompt_, adminMode_);
    page.resize(560, 420);
    page.show();
    SaveScreenshot(page, QStringLiteral("globals_fit_") + language.suffix);
    // Bits 0, 5 and 10 of the mask check channels 1, 6 and 11. Bit 20 has no box, and
    // ChannelDialogKeepsOkForANonEmptyMask shows that it is lost once the boxes are changed.
    ChannelSelectDialog dialog(translatedAll, 0x421 | 1u << 20);
    dialog.show();
    SaveScreenshot(dialog, QStringLiteral("channel_select_fit_") + language.suffix);
  }
}

TEST_F(GlobalsViewTest, CommitShowsTheRangeMessagesInOrder) {
  adminMode_.Set(true);
  auto page = Page();
  Type(GlobalsRow::kFragThreshold, QStringLiteral("100"));
  Type(GlobalsRow::kRtsThreshold, QStringLiteral("3000"));
  EXPECT_EQ(ValueOf(GlobalsRow::kFragThreshold), QStringLiteral("100"));
  ASSERT_TRUE(commit_->isEnabled());
  // Taken before the failing commit so that the store can be shown to be left unchanged by it.
  auto before = Snapshot();
  QTest::mouseClick(commit_, Qt::LeftButton);
  // The general error comes first, then one line for each field out of range, in row order.
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Error saving global settings.",
                                      "Fragmentation Threshold must be between 256 and 2346.",
                                      "RTS Threshold must be between 0 and 2347."}));
  EXPECT_EQ(Snapshot(), before);

  // Cleared so that Shown() below reflects only the second commit.
  prompt_.messages.clear();
  Type(GlobalsRow::kFragThreshold, QStringLiteral("1200"));
  Type(GlobalsRow::kRtsThreshold, QStringLiteral("1500"));
  QTest::mouseClick(commit_, Qt::LeftButton);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(prompt_.sounds, 1);
  // Unary plus promotes the stored field to an int, so gtest compares and prints a number even
  // when the field is a small integer type or a bit-field.
  EXPECT_EQ(+StoredGlobal().Frag, 1200u);
  EXPECT_EQ(+StoredGlobal().RTS, 1500u);
  EXPECT_FALSE(commit_->isEnabled());

  // Enter commits too, and only in administrator mode.
  Type(GlobalsRow::kRtsThreshold, QStringLiteral("1600"));
  adminMode_.Set(false);
  // Return in the list is ignored while logged out, so the edited 1600 stays unsaved until the
  // next line commits it.
  QTest::keyClick(list_, Qt::Key_Return);
  EXPECT_EQ(+StoredGlobal().RTS, 1500u);
  adminMode_.Set(true);
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_EQ(+StoredGlobal().RTS, 1600u);
}

TEST_F(GlobalsViewTest, TabStepsThroughTheRowsFromTheValueEditor) {
  adminMode_.Set(true);
  auto page = Page();
  // Focus checks only hold in the active window, so the test waits for activation before moving
  // focus.
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  auto row = [](GlobalsRow each) { return static_cast<int>(each); };
  list_->setFocus();
  list_->setCurrentCell(row(GlobalsRow::kDfsChannels), 1);
  // Return on a value cell moves focus into that row's editor; here the combo.
  QTest::keyClick(list_, Qt::Key_Return);
  ASSERT_TRUE(combo_->hasFocus());
  // Tab from the editor moves to the next row and focuses that row's editor, which for the scan
  // time is the line edit.
  QTest::keyClick(combo_, Qt::Key_Tab);
  EXPECT_EQ(list_->currentRow(), row(GlobalsRow::kDfsScanTime));
  EXPECT_TRUE(edit_->hasFocus());
  QTest::keyClick(edit_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(list_->currentRow(), row(GlobalsRow::kDfsChannels));
  EXPECT_TRUE(combo_->hasFocus());
  list_->setCurrentCell(row(GlobalsRow::kRoamTrigger), 1);
  // Back-tab from Roam Trigger, row 0, moves to Auto Profile rather than leaving the editor.
  QTest::keyClick(combo_, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(list_->currentRow(), row(GlobalsRow::kAutoProfile));
  // Tab from there lets focus leave the editor and clears the list's selection.
  QTest::keyClick(combo_, Qt::Key_Tab);
  EXPECT_TRUE(commit_->hasFocus() || channels_->hasFocus() || list_->hasFocus());
  EXPECT_FALSE(combo_->hasFocus());
  EXPECT_TRUE(list_->selectedItems().isEmpty());
}

TEST_F(GlobalsViewTest, LeavingAnEditedPageAsksToCommit) {
  adminMode_.Set(true);
  auto page = Page();
  // Without an edit the page leaves at once, without asking.
  EXPECT_TRUE(page->ConfirmLeave());
  list_->setCurrentCell(static_cast<int>(GlobalsRow::kLed), 1);
  combo_->activated(1);
  // Answers are consumed one per question: Cancel keeps the page and its edit, then Yes commits
  // the edit and lets the page go.
  prompt_.answers = {app::Answer::kCancel, app::Answer::kYes};
  EXPECT_FALSE(page->ConfirmLeave());
  EXPECT_TRUE(commit_->isEnabled());
  EXPECT_TRUE(page->ConfirmLeave());
  EXPECT_EQ(+StoredGlobal().LEDused, 1u);
  EXPECT_FALSE(commit_->isEnabled());
  EXPECT_EQ(prompt_.questions, std::vector<std::string>(2, "Changes NOT saved. Commit Changes?"));
}

TEST_F(GlobalsViewTest, TheDriverIsAskedOffTheWindowThread) {
  adminMode_.Set(true);
  auto page = Page();
  list_->setCurrentCell(static_cast<int>(GlobalsRow::kCcxFeatures), 1);
  // Every recorded call, including those made while the page was built, must come from a thread
  // other than the test's own, which runs the window.
  const std::vector<std::thread::id> callers = driver_.ServiceLevelCallers();
  ASSERT_FALSE(callers.empty());
  for (std::thread::id caller : callers)
    EXPECT_NE(caller, std::this_thread::get_id());
}

TEST_F(GlobalsViewTest, CustomChannelSetShowsTheChannelsButton) {
  adminMode_.Set(true);
  ASSERT_EQ(globals_.UpdateGlobalConfig([](store::GlobalConfig& g) { g.bLRS = 0x3FF; }), 0);
  auto page = Page();
  EXPECT_EQ(ValueOf(GlobalsRow::kBgChannelSet), QStringLiteral("Custom"));
  EXPECT_TRUE(channels_->isHidden());
  list_->setCurrentCell(static_cast<int>(GlobalsRow::kBgChannelSet), 1);
  EXPECT_FALSE(channels_->isHidden());
  EXPECT_TRUE(channels_->isEnabled());
  // Choosing a fixed set replaces Custom, so the Channels button is hidden again.
  combo_->activated(1);
  EXPECT_EQ(ValueOf(GlobalsRow::kBgChannelSet), QStringLiteral("1, 6, 11"));
  EXPECT_TRUE(channels_->isHidden());
}

TEST_F(GlobalsViewTest, ChannelDialogKeepsOkForANonEmptyMask) {
  ChannelSelectDialog dialog(allTexts_, 0x421 | 1u << 20);
  dialog.show();
  auto* ok = FindNamed<QPushButton>(dialog, "okButton");
  auto* selectAll = FindNamed<QCheckBox>(dialog, "selectAll");
  ASSERT_TRUE(ok && selectAll);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Channel Select"));
  for (int channel = 1; channel <= 14; ++channel) {
    // The boxes are found as channel1 to channel14.
    auto* box = FindNamed<QCheckBox>(dialog, QStringLiteral("channel%1").arg(channel).toLatin1());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Channel %1").arg(channel));
    EXPECT_EQ(box->isChecked(), channel == 1 || channel == 6 || channel == 11);
  }
  EXPECT_TRUE(ok->isEnabled());
  SaveScreenshot(dialog, QStringLiteral("channel_select"));

  // Unchecking the last channel would store an empty mask that switches every channel off.
  for (int channel : {1, 6, 11})
    Click(FindNamed<QCheckBox>(dialog, QStringLiteral("channel%1").arg(channel).toLatin1()));
  // All three checked channels are now off, and bit 20 has gone with them, which leaves OK
  // disabled.
  EXPECT_EQ(dialog.mask(), 0u);
  EXPECT_FALSE(ok->isEnabled());
  Click(selectAll);
  // Select all checks all fourteen channels, bits 0 to 13; clicking it again clears every one.
  EXPECT_EQ(dialog.mask(), 0x3FFFu);
  EXPECT_TRUE(ok->isEnabled());
  Click(selectAll);
  EXPECT_FALSE(ok->isEnabled());
  Click(FindNamed<QCheckBox>(dialog, "channel14"));
  EXPECT_TRUE(ok->isEnabled());
  // Only channel 14 is left, so the mask is bit 13 and OK is enabled again.
  EXPECT_EQ(dialog.mask(), 1u << 13);
}

TEST_F(GlobalsViewTest, EveryLanguageFitsTheListWithoutCutsOrScrolling) {
  adminMode_.Set(true);
  driver_.status.radioType = 3;  // every row changeable
  app::TranslatedTexts texts(allTexts_);
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    const QString where = QStringLiteral("globals in ") + language.suffix;
    SCOPED_TRACE(where.toStdString());
    GlobalsPage page(Services(), texts, prompt_, adminMode_);
    testing::ShowAtSheetSize(page);
    auto* list = FindNamed<QTableWidget>(page, "globalsList");
    auto* combo = FindNamed<QComboBox>(page, "valueCombo");
    ASSERT_TRUE(list && combo);
    testing::ExpectListFitsItsTexts(*list, where);
    SaveScreenshot(page, QStringLiteral("globals_list_fit_") + language.suffix);
    // The longest choice of every row, which the list must widen for. The channel set's
    // "Custom" opens a dialog and the supplicant acts at once: both left as they are.
    for (int row = 0; row < kGlobalsRowCount; ++row) {
      const auto which = static_cast<GlobalsRow>(row);
      if (which == GlobalsRow::kBgChannelSet || which == GlobalsRow::kSupplicant)
        continue;
      list->setCurrentCell(row, 1);
      // Rows edited in the line edit, and rows locked for this driver, have no choice to widen
      // for.
      if (!combo->isVisible() || !combo->isEnabled())
        continue;
      int longest = 0;
      // Index 0 is the first candidate, and later entries replace it only when strictly longer, so
      // on a tie the earlier entry wins; with entry lengths 3, 2 and 6 the chosen index is 2.
      for (int entry = 1; entry < combo->count(); ++entry) {
        if (combo->itemText(entry).size() > combo->itemText(longest).size())
          longest = entry;
      }
      combo->activated(longest);
    }
    testing::ExpectListFitsItsTexts(*list, where + QStringLiteral(", longest choices"));
  }
}

TEST(ProfilesTranslationsTest, EveryTextIsTranslatedInEveryLanguage) {
  // Both tables are checked: the profile pages' texts and the certificate texts.
  testing::ExpectTranslatedInEveryLanguage(ProfilesTexts());
  testing::ExpectTranslatedInEveryLanguage(CertificateTexts());
}

}  // namespace
}  // namespace zpk::pages::profiles
