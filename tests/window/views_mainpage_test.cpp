// The main page and the scan dialog under the offscreen platform, over a session with an
// in-memory registry and a fake driver. Both are also saved as PNGs in ZPK_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "app/app_texts.h"
#include "app/preferences.h"
#include "app/recording_prompt.h"
#include "app/translated_texts.h"
#include "controls/checkable_group_box.h"
#include "pages/connection/connection_texts.h"
#include "pages/connection/main_page.h"
#include "pages/connection/profile_name_dialog.h"
#include "pages/connection/scan_entries.h"
#include "platform/clock.h"
#include "platform/memory_registry.h"
#include "session/session.h"
#include "store/fake_driver.h"
#include "store/store_results.h"
#include "window/view_test_support.h"

namespace zpk {
namespace {

using testing::FindNamed;
using testing::Network;
using testing::SaveScreenshot;
using testing::WhenShown;

// The fake driver behind a lock: the page's workers use it from their threads.
class LockedDriver : public adapter::DriverCommands {
 public:
  // The mutex guards only SendCommand and SetCount; the service level is read without it.
  explicit LockedDriver(testing::FakeDriver& driver) : driver_(driver) {}
  uint32_t SendCommand(adapter::Direction direction, uint32_t code, uint8_t* buffer,
                       uint32_t size) override {
    std::lock_guard lock(mutex_);
    return driver_.SendCommand(direction, code, buffer, size);
  }
  int GetServiceLevel() override { return driver_.serviceLevel; }
  bool SignalAutoProfileEvent() override { return false; }
  // Counts the set commands recorded for this code, under the same lock the workers use.
  size_t SetCount(uint32_t code) {
    std::lock_guard lock(mutex_);
    return driver_.SetCommands(code).size();
  }

 private:
  testing::FakeDriver& driver_;
  std::mutex mutex_;
};

class NobodyWaits : public platform::NamedEvents {
 public:
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view) override {
    // Every named event opens as null, for any name.
    return nullptr;
  }
};

// Processes events until `done` holds (at most ten seconds).
bool WaitFor(const std::function<bool()>& done) {
  // Up to 1000 waits of 10 ms, each processing events. done() is checked once more after the loop,
  // so a condition met on the last wait still counts.
  for (int i = 0; i < 1000 && !done(); ++i)
    QTest::qWait(10);
  return done();
}

class MainPageViewTest : public ::testing::Test {
 protected:
  MainPageViewTest() {
    // A raw pointer to the registry is kept before ownership moves into the session.
    auto registry = std::make_unique<platform::MemoryRegistry>();
    registry_ = registry.get();
    // driver_ and clock_ are declared before session_, so they are built before it and destroyed
    // after it.
    session_ = std::make_unique<session::Session>(session::SessionParts{
        std::move(registry), std::make_unique<LockedDriver>(driver_),
        std::make_unique<testing::NoNetworkAdapters>(), std::make_unique<NobodyWaits>(), &clock_});
    store::ConfigStore& store = session_->store();
    session_->access().CreateConfigKey(app::kPreferencesKey);
    // Three profiles whose names equal their SSIDs, which the scan list and the name dialog match
    // on.
    for (const char* name : {"Office", "Guest", "Lab"}) {
      store::ProfileRecord record{};
      store.NewProfileDefaults(&record);
      std::strcpy(record.ConfigName, name);
      std::strcpy(record.SSID, name);
      EXPECT_EQ(store.AddProfile(&record), store::kResultDone);
    }
    store.ActivateConfig("Office");  // from ThirdPartyConfig: a power cycle is asked for
  }

  // Holds only because the constructor handed the session a LockedDriver.
  LockedDriver& driver() { return static_cast<LockedDriver&>(session_->driver()); }

  std::unique_ptr<connection::MainPage> Page() {
    auto page = std::make_unique<connection::MainPage>(
        connection::PageContext{*session_,
                                [this] {
                                  // Spins on the worker thread until a test releases holdScans_,
                                  // which is why the flag is atomic.
                                  while (holdScans_)  // a slow adapter
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                  return connection::ScanOutcome{networks_, "Office"};
                                },
                                texts_, preferences_, [] { return true; }, prompt_, gate_});
    page->resize(520, 340);
    page->show();
    page->Activate();
    combo_ = page->findChild<QComboBox*>(QStringLiteral("profiles"));
    // The drop-down is filled asynchronously; each test starts only once all three profiles are
    // listed.
    EXPECT_TRUE(WaitFor([this] { return combo_->count() == 3; }));
    return page;
  }

  // Starts at 0 and returns what the registry read left there.
  uint32_t ActiveConfig() {
    uint32_t active = 0;
    session_->access().ReadDwordValue(store::kConfigsKey, store::kActiveConfigValue, &active);
    return active;
  }

  testing::FakeDriver driver_;
  platform::FakeClock clock_;
  platform::MemoryRegistry* registry_;
  std::unique_ptr<session::Session> session_;
  app::OwnTexts own_{{app::AppTexts(), connection::ConnectionTexts()}};
  app::TranslatedTexts texts_{own_};
  app::Preferences preferences_;
  app::RecordingPrompt prompt_;
  app::ScriptedAdminGate gate_;
  // Given in this order on purpose: the dialog must move the active Office to the top and keep the
  // rest as scanned.
  std::vector<adapter::ScanEntry> networks_ = {
      Network("Guest", -71, 0, 0), Network("Office", -58, 1, 5), Network("Corp", -80, 1, 6),
      Network("Lab", -65, 1, 5)};
  QComboBox* combo_ = nullptr;
  std::atomic<bool> holdScans_{false};
};

TEST_F(MainPageViewTest, RefillingTheListActivatesNothingAndAPickActivates) {
  auto page = Page();
  EXPECT_EQ(combo_->currentText(), QStringLiteral("Office"));
  // Another program activates Lab; the page's refill follows without activating anything.
  ASSERT_EQ(session_->store().ActivateConfig("Lab"), store::kResultDone);
  // The number of settings-changed commands before the refill; an unchanged count later shows the
  // refill announced nothing.
  size_t announced = driver().SetCount(adapter::kCmdSettingsChanged);
  page->Activate();
  ASSERT_TRUE(WaitFor([this] { return combo_->currentText() == QStringLiteral("Lab"); }));
  // An activation that the refill set off would be queued by now: wait until it has run.
  ASSERT_TRUE(WaitFor([&page] { return !page->profileWorkBusy(); }));
  // Lab, profile index 3, is still the active one.
  EXPECT_EQ(ActiveConfig(), 3u);
  EXPECT_EQ(driver().SetCount(adapter::kCmdSettingsChanged), announced);

  // Drop-down index 1 is Guest, which is profile index 2 in the store.
  emit combo_->activated(1);
  ASSERT_TRUE(WaitFor([this] { return ActiveConfig() == 2; }));
  EXPECT_TRUE(WaitFor([this] { return combo_->currentText() == QStringLiteral("Guest"); }));
  SaveScreenshot(*page, QStringLiteral("mainpage_en"));
}

TEST_F(MainPageViewTest, TwoFastClicksSwitchTheRadioOnce) {
  auto page = Page();
  auto* box = page->findChild<controls::CheckableGroupBox*>(QStringLiteral("wifiGroup"));
  auto* scan = page->findChild<QPushButton*>(QStringLiteral("scan"));
  ASSERT_TRUE(WaitFor([box] { return box->isCaptionChecked(); }));
  QCheckBox* check = box->captionButton();
  QTest::mouseClick(check, Qt::LeftButton);
  // The second click arrives while the first switch is still running, so only one radio command
  // goes out.
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(scan->isEnabled());
  ASSERT_TRUE(WaitFor([page = page.get()] { return !page->radioSwitch().switching(); }));
  EXPECT_EQ(driver().SetCount(adapter::kCmdRadioControl), 1u);
  EXPECT_FALSE(box->isCaptionChecked());
  EXPECT_TRUE(box->isEnabled());
  // With the radio off, Scan stays disabled even though the group box is enabled again.
  EXPECT_FALSE(scan->isEnabled());
}

TEST_F(MainPageViewTest, ScanDialogListsNetworksActiveOnTop) {
  auto page = Page();
  connection::ScanDialog& dialog = page->scanDialog();
  QStringList rows;
  WhenShown(dialog, [&] {
    // The list fills asynchronously; rows are read only once all four networks are in.
    WaitFor([&] { return dialog.list().topLevelItemCount() == 4; });
    for (int i = 0; i < dialog.list().topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = dialog.list().topLevelItem(i);
      rows << item->text(0) + " " + item->text(1) + " " + item->text(2);
    }
    dialog.list().setCurrentItem(dialog.list().topLevelItem(1));
    SaveScreenshot(dialog, QStringLiteral("scan_en"));
    dialog.reject();
  });
  EXPECT_EQ(dialog.Run(), connection::kScanCancelled);
  // Office, the active profile, comes first; the others keep the scan's order rather than signal
  // strength.
  EXPECT_EQ(rows, (QStringList{"Office -58 WPA2 PSK", "Guest -71 None", "Corp -80 WPA2 AES",
                               "Lab -65 WPA2 PSK"}));
  EXPECT_EQ(dialog.list().topLevelItemCount(), 0) << "rows do not outlive the showing";
}

TEST_F(MainPageViewTest, ScanDialogTakesAFixedScreenSizeWithItsControlsApart) {
  for (QSize screen : testing::kFixedScreens) {
    // Each iteration builds a new page with this screen size; the previous page is destroyed at
    // the end of its iteration.
    preferences_.screenWidth = static_cast<uint32_t>(screen.width());
    preferences_.screenHeight = static_cast<uint32_t>(screen.height());
    auto page = Page();
    connection::ScanDialog& dialog = page->scanDialog();
    const QString name = QStringLiteral("scan_screen_") + testing::ScreenName(screen);
    WhenShown(dialog, [&] {
      WaitFor([&] { return dialog.list().topLevelItemCount() == 4; });
      // Kept to the usable screen, which the offscreen platform makes smaller than 800 high.
      EXPECT_EQ(dialog.size(), screen.boundedTo(dialog.screen()->availableGeometry().size()));
      testing::ExpectControlsInsideWithoutOverlap(dialog, name);
      SaveScreenshot(dialog, name);
      dialog.reject();
    });
    dialog.Run();
  }
}

TEST_F(MainPageViewTest, TextsFitInEveryLanguage) {
  for (const testing::Language& language : testing::kLanguages) {
    testing::ScopedLanguage shown(language);
    const QString suffix = QString::fromLatin1(language.suffix);
    auto page = Page();
    SaveScreenshot(*page, QStringLiteral("mainpage_fit_") + suffix);
    connection::ScanDialog& dialog = page->scanDialog();
    WhenShown(dialog, [&] {
      WaitFor([&] { return dialog.list().topLevelItemCount() == 4; });
      SaveScreenshot(dialog, QStringLiteral("scan_fit_") + suffix);
      dialog.reject();
    });
    dialog.Run();
    // Guest is a taken name, so the dialog shows and waits and can be photographed before it is
    // rejected.
    connection::ProfileNameDialog name(session_->store(), session_->cache(), prompt_, texts_);
    WhenShown(name, [&] {
      SaveScreenshot(name, QStringLiteral("profile_name_fit_") + suffix);
      name.reject();
    });
    name.Run(connection::ProfilePreset{"Guest", 0, 0});
  }
}

TEST_F(MainPageViewTest, ScanDialogShowsItIsBusyUntilTheScanEnds) {
  auto page = Page();
  connection::ScanDialog& dialog = page->scanDialog();
  // Set before Run, so the first scan is still held when the dialog appears.
  holdScans_ = true;
  bool busyWhileHeld = false;
  bool idleAfter = false;
  WhenShown(dialog, [&] {
    auto* refresh = FindNamed<QPushButton>(dialog, "refresh");
    auto* busy = dialog.findChild<QProgressBar*>();
    busyWhileHeld =
        busy->isVisible() && !refresh->isEnabled() && dialog.cursor().shape() == Qt::WaitCursor;
    SaveScreenshot(dialog, QStringLiteral("scan_busy"));
    // Releasing the flag lets the worker return its networks, after which the busy state must
    // clear.
    holdScans_ = false;
    WaitFor([&] { return dialog.list().topLevelItemCount() == 4; });
    idleAfter =
        !busy->isVisible() && refresh->isEnabled() && dialog.cursor().shape() == Qt::ArrowCursor;
    dialog.reject();
  });
  dialog.Run();
  EXPECT_TRUE(busyWhileHeld);
  EXPECT_TRUE(idleAfter);
}

TEST_F(MainPageViewTest, ScanDialogTakesAFixedScreenSize) {
  preferences_.screenWidth = 480;
  preferences_.screenHeight = 800;
  auto page = Page();
  connection::ScanDialog& dialog = page->scanDialog();
  QSize size;
  int buttonBottom = 0;
  WhenShown(dialog, [&] {
    WaitFor([&] { return dialog.list().topLevelItemCount() == 4; });
    size = dialog.size();
    buttonBottom = FindNamed<QPushButton>(dialog, "refresh")->geometry().bottom();
    SaveScreenshot(dialog, QStringLiteral("scan_480x800"));
    dialog.reject();
  });
  dialog.Run();
  EXPECT_EQ(size, QSize(480, 800));
  // The Refresh button's bottom edge must lie within 30 pixels of the 800-pixel height.
  EXPECT_GT(buttonBottom, 800 - 30) << "the buttons sit at the bottom";
}

TEST_F(MainPageViewTest, ProfileNameDialogAddsAFreeSsidAtOnce) {
  connection::ProfileNameDialog dialog(session_->store(), session_->cache(), prompt_, texts_);
  // Cafe matches no profile, so the profile is added at once and the dialog never shows.
  EXPECT_EQ(dialog.Run(connection::ProfilePreset{"Cafe", 0, 0}), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  store::ProfileRecord added{};
  EXPECT_EQ(session_->store().ReadProfileByName("Cafe", &added), store::kResultDone);

  // A taken name waits for the user with the SSID proposed.
  WhenShown(dialog, [&] {
    // The proposed name is the SSID; it is changed to a free name before OK.
    EXPECT_EQ(dialog.nameBox().text(), QStringLiteral("Guest"));
    SaveScreenshot(dialog, QStringLiteral("profile_name_en"));
    dialog.nameBox().setText(QStringLiteral("Guest 2"));
    dialog.accept();
  });
  EXPECT_EQ(dialog.Run(connection::ProfilePreset{"Guest", 0, 0}), QDialog::Accepted);
  EXPECT_EQ(session_->store().ReadProfileByName("Guest 2", &added), store::kResultDone);
}

TEST_F(MainPageViewTest, ProfileNameDialogTellsAFullStoreFromCancel) {
  // 17 more profiles on top of the three seeded ones fill the store with 20.
  for (int i = 4; i <= 20; ++i) {
    store::ProfileRecord record{};
    session_->store().NewProfileDefaults(&record);
    std::snprintf(record.ConfigName, sizeof record.ConfigName, "P%d", i);
    ASSERT_EQ(session_->store().AddProfile(&record), store::kResultDone);
  }
  session_->cache().ReloadConfigs();
  connection::ProfileNameDialog dialog(session_->store(), session_->cache(), prompt_, texts_);
  // The OK action ran, so the editor goes on to its last entry; the scan dialog sees no profile.
  EXPECT_EQ(dialog.Run(connection::ProfilePreset{"Cafe", 0, 0}),
            connection::ProfileNameDialog::kNotAdded);
  ASSERT_EQ(prompt_.messages.size(), 1u);
  EXPECT_EQ(prompt_.messages[0].text, "ERROR: Max amount of profiles reached.");

  // Without a preset the dialog shows; rejecting it must give Rejected, unlike the full store's
  // kNotAdded.
  WhenShown(dialog, [&] { dialog.reject(); });
  EXPECT_EQ(dialog.Run(std::nullopt), QDialog::Rejected);
}

}  // namespace
}  // namespace zpk
