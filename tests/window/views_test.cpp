// The Qt views and controls under the offscreen platform. Each page is also saved as a PNG in
// ZPK_SCREENSHOT_DIR for review.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <atomic>
#include <future>

#include "app/about_box.h"
#include "app/app_texts.h"
#include "app/login_page.h"
#include "app/password_prompt.h"
#include "app/sheet_style.h"
#include "app/status_poller.h"
#include "app/translated_texts.h"
#include "app/window_lifetime.h"
#include "controls/checkable_group_box.h"
#include "controls/items_hidden_with_view.h"
#include "controls/read_only_combo_box.h"
#include "controls/sheet_tab_keys.h"
#include "controls/static_link.h"
#include "controls/text_progress_bar.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/snapshot_builder.h"
#include "pages/connection/status_page.h"
#include "pages/connection/summary_page.h"
#include "platform/memory_registry.h"
#include "window/translation_check.h"
#include "window/view_test_support.h"

namespace zpk {
namespace {

using testing::FindNamed;
using testing::SaveScreenshot;

TEST(TextProgressBarTest, FractionAndPercentage) {
  // The fraction is (value - min) / (max - min): (-58 + 95) / (-20 + 95) = 37/75. Across a 100
  // pixel bar that is 49.3, so the bar ends at 49.
  EXPECT_DOUBLE_EQ(controls::TextProgressBar::Fraction(-95, -20, -58), 37.0 / 75.0);
  EXPECT_EQ(controls::TextProgressBar::BarEnd(100, 37.0 / 75.0), 49);
  EXPECT_EQ(controls::TextProgressBar::Fraction(0, 100, 150), 1.0);  // clamped
  EXPECT_EQ(controls::TextProgressBar::Fraction(0, 100, -5), 0.0);
  // An empty range gives a negative fraction instead of dividing by zero; the next test shows that
  // such a bar draws nothing.
  EXPECT_LT(controls::TextProgressBar::Fraction(5, 5, 5), 0.0);
  controls::TextProgressBar bar;
  bar.SetRange(-95, -20);
  EXPECT_EQ(bar.SetPosition(-58), 0);
  EXPECT_EQ(bar.ShownText(), QStringLiteral("49%"));
  // Until SetText is called, the accessible name is the percentage shown on the bar.
  EXPECT_EQ(bar.accessibleName(), QStringLiteral("49%"));
  bar.SetText(QStringLiteral("Signal Strength: -58 dBm"));
  EXPECT_EQ(bar.accessibleName(), QStringLiteral("Signal Strength: -58 dBm"));
}

TEST(TextProgressBarTest, AnEmptyRangeDrawsNoBar) {
  controls::TextProgressBar bar;
  bar.resize(100, 20);
  bar.SetBarColour(Qt::red);
  bar.SetRange(10, 10);
  bar.SetPosition(10);
  QImage image = bar.grab().toImage();
  QColor window = bar.palette().color(QPalette::Window);
  // Sampling every seventh pixel along the middle row shows only the window colour, so no part of
  // the bar was filled.
  for (int x = 0; x < image.width(); x += 7)
    EXPECT_EQ(image.pixelColor(x, 10), window);
  bar.SetRange(0, 100);
  bar.SetPosition(100);
  // At full position the bar colour reaches the top-left corner.
  EXPECT_EQ(bar.grab().toImage().pixelColor(2, 2), QColor(Qt::red));
}

TEST(CheckableGroupBoxTest, CaptionClickNotifiesByObjectAndLeavesChildrenAlone) {
  QWidget page;
  // Unlike a checkable QGroupBox, which disables its children when unchecked, this box only
  // reports the caption click.
  auto* box = new controls::CheckableGroupBox(QStringLiteral("Wi-Fi"), &page);
  auto* child = new QLineEdit(box);
  box->setGeometry(0, 0, 300, 120);
  child->setGeometry(10, 40, 200, 24);
  page.show();
  QSignalSpy spy(box, &controls::CheckableGroupBox::captionClicked);
  QTest::mouseClick(box->captionButton(), Qt::LeftButton);
  ASSERT_EQ(spy.count(), 1);
  // The signal carries the box itself, so one slot can serve many boxes, together with the new
  // checked state.
  EXPECT_EQ(spy.at(0).at(0).value<controls::CheckableGroupBox*>(), box);
  EXPECT_TRUE(spy.at(0).at(1).toBool());
  EXPECT_TRUE(box->isCaptionChecked());
  EXPECT_TRUE(child->isEnabled());
  QTest::mouseClick(box->captionButton(), Qt::LeftButton);
  EXPECT_FALSE(box->isCaptionChecked());
  EXPECT_TRUE(child->isEnabled());
  EXPECT_EQ(box->captionButton()->accessibleName(), QStringLiteral("Wi-Fi"));
}

TEST(SheetTabKeysTest, ControlTabAndPageKeysSwitchPagesWhateverHasTheFocus) {
  QTabWidget tabs;
  // A table is used because it would otherwise take these keys for moving between its own cells.
  auto* table = new QTableWidget(5, 2);
  tabs.addTab(table, QStringLiteral("Profile"));
  tabs.addTab(new QLineEdit, QStringLiteral("Globals"));
  tabs.addTab(new QLineEdit, QStringLiteral("Disabled"));
  tabs.addTab(new QLineEdit, QStringLiteral("Admin Login"));
  tabs.setTabEnabled(2, false);
  controls::AddTabSwitchKeys(tabs);
  tabs.show();
  tabs.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  };
  // From the table's page, which would move its own row on these keys; the disabled page is
  // skipped and the ends wrap round.
  const Step steps[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 3},
      {Qt::Key_Tab, Qt::ControlModifier, 0},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
      {Qt::Key_PageUp, Qt::ControlModifier, 0},
  };
  table->setFocus();
  table->setCurrentCell(2, 1);
  for (const Step& step : steps) {
    // Focus moves to the newly shown page, so each key goes to whichever widget holds focus at
    // that moment.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, step.key, step.modifiers);
    EXPECT_EQ(tabs.currentIndex(), step.page)
        << QKeySequence(step.key | step.modifiers).toString().toStdString();
  }
  // The table's current row is unchanged, so none of the keys reached it as navigation.
  EXPECT_EQ(table->currentRow(), 2);
}

TEST(ItemsHiddenWithViewTest, ItemsOfAHiddenPageOrAClosedListAreNotShowing) {
  QTabWidget tabs;
  auto* table = new controls::ItemsHiddenWithView<QTableWidget>(2, 2);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column)
      table->setItem(row, column, new QTableWidgetItem(QStringLiteral("cell")));
  }
  auto* other = new QWidget;
  auto* combo = new QComboBox(other);
  controls::HideClosedListItems(*combo);
  combo->addItems({QStringLiteral("Off"), QStringLiteral("On")});
  tabs.addTab(table, QStringLiteral("Profile"));
  tabs.addTab(other, QStringLiteral("Globals"));
  tabs.resize(400, 300);
  tabs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));

  // Invisible for each of the table's cells (past its header cells) and the drop-down's entries.
  auto cellsHidden = [](QWidget* view) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    std::vector<bool> hidden;
    for (int child = 0; child < list->childCount(); ++child) {
      QAccessibleInterface* item = list->child(child);
      if (item->role() == QAccessible::Cell || item->role() == QAccessible::ListItem)
        hidden.push_back(item->state().invisible);
    }
    return hidden;
  };
  EXPECT_EQ(cellsHidden(table), std::vector<bool>(4, false));
  tabs.setCurrentIndex(1);
  EXPECT_EQ(cellsHidden(table), std::vector<bool>(4, true));
  // The list of a closed drop-down reports its entries as invisible.
  EXPECT_EQ(cellsHidden(combo->view()), std::vector<bool>(2, true));
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(combo->view()->window()));
  // The open list is sized by its entries, as a closed one must be too.
  EXPECT_GE(combo->view()->height(), combo->view()->sizeHintForRow(0) * 2);
  EXPECT_EQ(cellsHidden(combo->view()), std::vector<bool>(2, false));
  combo->hidePopup();
  EXPECT_EQ(cellsHidden(combo->view()), std::vector<bool>(2, true));
  tabs.setCurrentIndex(0);
  EXPECT_EQ(cellsHidden(table), std::vector<bool>(4, false));
}

TEST(ReadOnlyComboBoxTest, ALockedChoiceStaysReadableAndCopyable) {
  controls::ReadOnlyComboBox combo;
  combo.addItems({QStringLiteral("Office"), QStringLiteral("Guest")});
  combo.show();
  // Locking keeps the line edit enabled and read-only rather than disabling it, so its text stays
  // selectable and can be copied.
  combo.SetChoiceEnabled(false);
  EXPECT_TRUE(combo.lineEdit()->isEnabled());
  EXPECT_TRUE(combo.lineEdit()->isReadOnly());
  // The Down key does not change a locked choice; once unlocked, it moves to the next entry.
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Office"));
  combo.lineEdit()->selectAll();
  EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("Office"));
  combo.SetChoiceEnabled(true);
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Guest"));
}

TEST(StaticLinkTest, OnlyFileAndWebLinksOpen) {
  EXPECT_TRUE(controls::StaticLink::IsOpenable(QUrl(QStringLiteral("https://www.openssl.org/"))));
  EXPECT_TRUE(controls::StaticLink::IsOpenable(QUrl::fromLocalFile(QStringLiteral("/tmp/x.html"))));
  EXPECT_FALSE(controls::StaticLink::IsOpenable(QUrl(QStringLiteral("javascript:alert(1)"))));
  EXPECT_FALSE(controls::StaticLink::IsOpenable(QUrl(QStringLiteral("ftp://host/file"))));
  controls::StaticLink link(QStringLiteral("Help"));
  // A mailto link is not openable: Open reports failure through its return value and one
  // openFailed signal, and leaves the link unvisited.
  link.SetTarget(QUrl(QStringLiteral("mailto:someone@example.com")));
  QSignalSpy failed(&link, &controls::StaticLink::openFailed);
  EXPECT_FALSE(link.Open());
  EXPECT_EQ(failed.count(), 1);
  EXPECT_FALSE(link.visited());
}

// A poller over an adapter that stalls until the test lets each poll finish.
class StatusPollerTest : public ::testing::Test {
 protected:
  // Each poll blocks on this shared future until the test calls set_value, which releases every
  // poll, present and later.
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  std::atomic<int> polls_{0};
  // Members are initialised in declaration order, so the counter and the future exist before the
  // poller whose adapter uses them, and the spy comes after the poller it watches.
  app::StatusPoller poller_{[this] {
                              ++polls_;
                              released_.wait();
                              return connection::OfficeSnapshot(2);
                            },
                            60000};
  QSignalSpy ready_{&poller_, &app::StatusPoller::snapshotReady};
};

TEST_F(StatusPollerTest, ARequestWhileAPollRunsIsSkippedAndTheWindowNeverWaits) {
  EXPECT_TRUE(poller_.Request());
  ASSERT_TRUE(QTest::qWaitFor([&] { return polls_ == 1; }, 10000));
  // While the poll is blocked, Request returns false and queues nothing: after the release only
  // one poll has run.
  EXPECT_FALSE(poller_.Request());  // skipped: the first poll still runs
  release_.set_value();
  ASSERT_TRUE(ready_.wait(10000));
  EXPECT_EQ(polls_, 1);
  EXPECT_EQ(ready_.count(), 1);
  EXPECT_TRUE(poller_.Request());
  ASSERT_TRUE(ready_.wait(10000));
  EXPECT_EQ(polls_, 2);
  poller_.Stop();
  // After Stop, Request refuses any new poll.
  EXPECT_FALSE(poller_.Request());
}

TEST_F(StatusPollerTest, StoppingNeverWaitsForAPollAndDropsItsSnapshot) {
  // Measured first, so the check below does not depend on work left over by other tests.
  const int idle = app::WorkInFlightCount();
  EXPECT_TRUE(poller_.Request());
  ASSERT_TRUE(QTest::qWaitFor([&] { return polls_ == 1; }, 10000));
  poller_.Stop();  // returns although the poll still runs
  // Stop returned while the poll was still blocked, yet the poll stays counted as work in flight
  // until it finishes.
  EXPECT_EQ(app::WorkInFlightCount(), idle + 1) << "the window counts the poll until it ends";
  release_.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app::WorkInFlightCount() == idle; }, 10000));
  // The poll posts its hand-back before it stops counting: whatever it posted is delivered here.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ready_.count(), 0);
}

class PageViewsTest : public ::testing::Test {
 protected:
  // Removing the translator keeps a Spanish run from leaking into later tests.
  void TearDown() override { QApplication::removeTranslator(&translator_); }
  void UseSpanish() {
    ASSERT_TRUE(app::LoadLanguageModule(translator_, 3082));
    QApplication::installTranslator(&translator_);
  }

  app::OwnTexts own_{{app::AppTexts(), connection::ConnectionTexts()}};
  // Declared after own_, which it is built from, so that own_ is initialised first.
  app::TranslatedTexts texts_{own_};
  QTranslator translator_;
};

TEST_F(PageViewsTest, StatusPageShowsTheSnapshot) {
  for (bool spanish : {false, true}) {
    // The translator is installed before the page is built and stays installed for the rest of the
    // test.
    if (spanish)
      UseSpanish();
    connection::StatusPage page(texts_, app::SectionLayout{3, {1, 2}});
    page.resize(520, 360);
    page.show();
    page.Render(connection::OfficeSnapshot(2, -58));
    auto* status = FindNamed<QLabel>(page, "statusLine");
    auto* bar = FindNamed<controls::TextProgressBar>(page, "signalBar");
    ASSERT_TRUE(status && bar);
    if (spanish) {
      EXPECT_EQ(status->text(), QStringLiteral("Estado: Conectado a Office"));
      EXPECT_EQ(bar->accessibleName(), QStringLiteral("Intensidad de señal: -58 dBm"));
    } else {
      EXPECT_EQ(status->text(), QStringLiteral("Status: Connected to Office"));
      EXPECT_EQ(bar->accessibleName(), QStringLiteral("Signal Strength: -58 dBm"));
    }
    EXPECT_EQ(bar->position(), -58);
    SaveScreenshot(page, spanish ? QStringLiteral("status_es") : QStringLiteral("status_en"));
  }
}

TEST_F(PageViewsTest, NarrowStatusLineDropsThePrefix) {
  connection::StatusPage page(texts_, app::SectionLayout{1, {1, 2}});
  page.resize(240, 320);
  page.show();
  // A first render, then a second with a longer name, so the status line has to adjust to a text
  // that changes after it was laid out.
  page.Render(connection::OfficeSnapshot(2, -58, {0, 0, 0, 0}));
  connection::StatusSnapshot snapshot = connection::OfficeSnapshot(2, -58, {0, 0, 0, 0});
  std::strcpy(snapshot.record.configName, "A rather long profile name");
  page.Render(snapshot);
  // On the narrow layout the line drops the "Status:" prefix and shows only the association and
  // the name.
  EXPECT_EQ(FindNamed<QLabel>(page, "statusLine")->text(),
            QStringLiteral("Associated to A rather long profile name"));
  SaveScreenshot(page, QStringLiteral("status_narrow"));
}

TEST_F(PageViewsTest, SummaryPageShowsTheSnapshot) {
  for (bool spanish : {false, true}) {
    if (spanish)
      UseSpanish();
    connection::SummaryPage page(
        texts_, app::SectionLayout{3, {1, 2}}, [] { return true; }, 0);
    page.resize(520, 360);
    page.show();
    page.Render(connection::OfficeSnapshot(2, -75));
    QString line = FindNamed<QLabel>(page, "summaryLine")->text();
    // The summary line keeps two spaces after the colon.
    EXPECT_EQ(line, spanish ? QStringLiteral("Estado:  Conectado a Office")
                            : QStringLiteral("Status:  Connected to Office"));
    SaveScreenshot(page, spanish ? QStringLiteral("summary_es") : QStringLiteral("summary_en"));
  }
}

class FakeChecks : public app::AdminChecks {
 public:
  bool CanWriteConfig() override { return true; }
  // Only this exact string passes as the administrator password.
  bool CheckAdminPassword(std::string_view typed) override { return typed == "VIDOVU"; }
};

TEST_F(PageViewsTest, EnterOnTheLoginPageLogsInWithoutClosingTheSheet) {
  app::AdminMode mode(false);
  FakeChecks checks;
  QDialog sheet;
  auto* layout = new QVBoxLayout(&sheet);
  auto* page = new app::LoginPage(mode, checks, texts_, &sheet);
  layout->addWidget(page);
  sheet.resize(420, 300);
  sheet.show();
  auto* password = page->findChild<QLineEdit*>();
  auto* button = FindNamed<QPushButton>(*page, "loginButton");
  ASSERT_TRUE(password && button);
  password->setFocus();
  QTest::keyClicks(password, QStringLiteral("VIDOVU"));
  // Return inside a QDialog would normally go to the dialog's default-button handling; here it
  // must log in and leave the sheet open.
  QTest::keyClick(password, Qt::Key_Return);
  // The password is checked on a worker; the page waits without blocking the window.
  EXPECT_FALSE(button->isEnabled());
  // The test waits for administrator mode to switch on; the check runs elsewhere, so it does not
  // happen at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return mode.on(); }, 10000));
  EXPECT_TRUE(sheet.isVisible());
  // The password field is emptied once the login succeeds.
  EXPECT_TRUE(password->text().isEmpty());
  EXPECT_EQ(button->text(), QStringLiteral("Logout"));
  mode.Set(false);  // a change from elsewhere reaches the page at once
  EXPECT_EQ(button->text(), QStringLiteral("Login"));
  SaveScreenshot(sheet, QStringLiteral("login_en"));
}

TEST_F(PageViewsTest, PasswordsTypedAtTheLoginPageAndThePromptNeverShow) {
  const QString secret = QStringLiteral("Audit-Login-Secret-5K");
  app::AdminMode mode(false);
  FakeChecks checks;
  QDialog sheet;
  (new QVBoxLayout(&sheet))->addWidget(new app::LoginPage(mode, checks, texts_, &sheet));
  sheet.show();
  auto* typed = sheet.findChild<QLineEdit*>();
  ASSERT_TRUE(typed);
  QTest::keyClicks(typed, secret);
  testing::ExpectSecretHidden(sheet, secret, "the login page");
  app::PasswordPrompt prompt(mode, checks, texts_);
  prompt.show();
  typed = prompt.findChild<QLineEdit*>();
  ASSERT_TRUE(typed);
  QTest::keyClicks(typed, secret);
  testing::ExpectSecretHidden(prompt, secret, "the password prompt");
}

TEST(FontHeightTest, TheConfiguredHeightReachesEveryWindow) {
  const QFont before = QApplication::font();
  app::Preferences preferences;
  // With default preferences the application font is left as it was.
  app::ApplyFontHeight(preferences);
  EXPECT_EQ(QApplication::font(), before) << "nothing configured, nothing changes";
  preferences.fontHeight = 19;
  app::ApplyFontHeight(preferences);
  // These widgets are created after the height is set, and both must still carry it.
  QMessageBox message(QMessageBox::Critical, QStringLiteral("t"), QStringLiteral("text"));
  QDialog dialog;
  QLabel label(QStringLiteral("a label"), &dialog);
  EXPECT_EQ(message.font().pixelSize(), 19);
  EXPECT_EQ(label.font().pixelSize(), 19);
  // Restored so that later tests keep the original font.
  QApplication::setFont(before);
}

// Write access that changes while the window runs (an administrator changes the store's
// permissions); only a probe finds out.
class ChangingAccess : public FakeChecks {
 public:
  // Reports only what the last probe found, so a change to granted stays unseen until the page
  // probes again.
  bool CanWriteConfig() override { return known; }
  bool ProbeWriteAccess() override {
    known = granted.load();
    ++probes;
    return known;
  }
  // Atomic so the test's waiting loop can read and set them whatever thread the probe runs on.
  std::atomic<bool> granted{false};
  std::atomic<bool> known{false};
  std::atomic<int> probes{0};
};

TEST_F(PageViewsTest, TheLoginPageLooksAgainAtWriteAccessEachTimeItShows) {
  app::AdminMode mode(false);
  ChangingAccess checks;
  app::LoginPage page(mode, checks, texts_);
  auto* button = FindNamed<QPushButton>(page, "loginButton");
  page.show();
  // Showing the page triggers the first probe; denied access leaves Login disabled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return checks.probes == 1; }, 10000));
  QCoreApplication::processEvents();
  EXPECT_FALSE(button->isEnabled());
  page.hide();
  // Access is granted while the page is hidden; only the probe made when it is shown again finds
  // this and enables the button.
  checks.granted = true;
  page.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 10000));
  EXPECT_EQ(checks.probes, 2);
}

TEST_F(PageViewsTest, AboutBoxHidesMissingLines) {
  platform::MemoryRegistry registry;
  // The registry is empty, so lines that have nothing to show must disappear rather than appear
  // with an empty value.
  app::AboutBox about(registry, texts_);
  about.show();
  QStringList shown;
  for (QLabel* label : about.findChildren<QLabel*>()) {
    if (!label->text().isEmpty())
      shown << label->text();
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("ZPK: 48.3.2.33")));
  EXPECT_FALSE(shown.join(QLatin1Char('|')).contains(QStringLiteral("Driver:")));
  SaveScreenshot(about, QStringLiteral("about_en"));
}

TEST_F(PageViewsTest, TextsFitInEveryLanguage) {
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    // The suffix is Latin-1 and is converted once for every screenshot name below.
    const QString suffix = QString::fromLatin1(language.suffix);
    connection::StatusPage status(texts_, app::SectionLayout{3, {1, 2}});
    status.resize(520, 360);
    status.show();
    status.Render(connection::OfficeSnapshot(2, -58));
    SaveScreenshot(status, QStringLiteral("status_fit_") + suffix);
    connection::SummaryPage summary(
        texts_, app::SectionLayout{3, {1, 2}}, [] { return true; }, 0);
    summary.resize(520, 360);
    summary.show();
    summary.Render(connection::OfficeSnapshot(2, -75));
    SaveScreenshot(summary, QStringLiteral("summary_fit_") + suffix);
    app::AdminMode mode(false);
    FakeChecks checks;
    QDialog sheet;
    (new QVBoxLayout(&sheet))->addWidget(new app::LoginPage(mode, checks, texts_, &sheet));
    sheet.resize(420, 300);
    sheet.show();
    SaveScreenshot(sheet, QStringLiteral("login_fit_") + suffix);
    app::PasswordPrompt prompt(mode, checks, texts_);
    prompt.show();
    SaveScreenshot(prompt, QStringLiteral("password_prompt_fit_") + suffix);
    platform::MemoryRegistry registry;
    app::AboutBox about(registry, texts_);
    about.show();
    SaveScreenshot(about, QStringLiteral("about_fit_") + suffix);
  }
}

TEST_F(PageViewsTest, EveryTextIsTranslatedInEveryLanguage) {
  // Every text table the pages use is checked, the application's and the connection pages'.
  for (std::span<const app::TextEntry> table : own_.tables())
    testing::ExpectTranslatedInEveryLanguage(table);
}

}  // namespace
}  // namespace zpk
