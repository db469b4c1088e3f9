// The main page's workers beside the window thread: a radio switch and scans run on their
// workers while the window thread refreshes the profile display and merges what they hand back.
// Built with ZPK_TSAN this runs under ThreadSanitizer (see README.md); in the normal suite under
// AddressSanitizer.

#include <gtest/gtest.h>

#include <cstring>

#include "pages/connection/connection_texts.h"
#include "pages/connection/main_page_model.h"
#include "pages/connection/radio_switch.h"
#include "pages/connection/scan_dialog_model.h"
#include "pages/connection/scan_entries.h"
#include "pages/connection/scan_job.h"
#include "session/shared_session.h"
#include "window_queue.h"

namespace zpk::connection {
namespace {

using testing::Network;

constexpr int kScans = 8;

class NoPrompt : public app::Prompt {
 public:
  void Show(const std::string&, app::MessageIcon) override {}
  app::Answer AskYesNoCancel(const std::string&) override { return app::Answer::kCancel; }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void InformationSound() override {}
};

TEST(ConnectionThreadsTest, RadioSwitchAndScansBesideTheWindowThread) {
  testing::SharedDevice device;
  testing::InstantClock clock;
  std::unique_ptr<session::Session> session = testing::SharedSession(device, clock);
  app::OwnTexts texts({ConnectionTexts()});
  NoPrompt prompt;
  testing::WindowQueue window;

  RadioSwitch radio({[&] { return session->cache().ToggleRadio(); },
                     [&] { return session->cache().IsRadioEnabled(); }},
                    window.Post(), [] {});
  // The adapter's scan (its list stays empty here) and two networks that come and go, so that
  // the window thread has rows to merge.
  std::atomic<int> scans{0};
  ScanDialogModel scan(
      [&] {
        ScanOutcome outcome = ScanAround(*session);
        int n = ++scans;
        outcome.networks.push_back(Network("Office", -50 - n));
        if (n % 2 == 0)
          outcome.networks.push_back(Network("Guest", -70));
        return outcome;
      },
      window.Post(), texts, [] {});
  MainPageModel page(
      {session->store(), session->globals(), session->cache(), [] { return true; }, 0}, texts,
      prompt);

  radio.Load(session->cache().IsRadioEnabled());
  ASSERT_TRUE(radio.Click(false));
  scan.Open({});
  // Busy only clears when a hand-back runs here, so a window thread that goes on with its work
  // refreshes at least once during each scan (the last may end the loop first); one that waited
  // for the workers never would.
  int refreshesWhileWorking = 0;
  while (radio.switching() || scans.load() < kScans) {
    if (radio.switching() || scan.scanning())
      ++refreshesWhileWorking;
    page.Show(page.ReadDisplay());
    window.RunPending();
    scan.Tick();
  }
  while (scan.scanning())
    window.RunNext();
  EXPECT_GE(refreshesWhileWorking, kScans - 1);
  EXPECT_FALSE(radio.controls().checked);
  EXPECT_EQ(device.radio(), 0u);
  ASSERT_FALSE(scan.list().rows().empty());
  EXPECT_EQ(scan.list().rows()[0].ssid, "Office");
  scan.Close();
}

}  // namespace
}  // namespace zpk::connection
