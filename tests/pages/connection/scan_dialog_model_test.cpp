/*
 * Tests ScanDialogModel, which runs scans as a background job and applies each result on the
 * window thread through the posted queue. HeldScans blocks every scan until the test answers it,
 * so the test decides when results arrive. The model keeps at most one scan running. It drops a
 * result that belongs to a closed showing or to a scan that Refresh made stale, and it starts the
 * next scan once that result is back. The view callback records the busy flag at every change, so
 * the test can check that the busy state lasts for the whole scan.
 */
#include "pages/connection/scan_dialog_model.h"
#include "pages/connection/scan_entries.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>

#include "pages/connection/connection_texts.h"
#include "window_queue.h"

namespace zpk::connection {
namespace {

using testing::Network;

// Scans that each wait for the test to hand them their networks.
class HeldScans {
 public:
  // Each run adds its promise under the lock before counting itself as started. Answer therefore
  // never indexes a promise that does not exist yet. The run then blocks until that promise is
  // set.
  std::function<ScanOutcome()> Job() {
    return [this] {
      std::future<ScanOutcome> answer;
      {
        std::lock_guard lock(mutex_);
        answer = pending_.emplace_back().get_future();
      }
      ++started;
      return answer.get();
    };
  }
  // Answers the oldest waiting scan (waits until one has started).
  void Answer(std::vector<adapter::ScanEntry> networks) {
    // Spins until the scan to be answered has started. answered_ counts the answers already given,
    // so its value is the index of the oldest unanswered promise.
    while (started.load() <= answered_)
      std::this_thread::yield();
    std::lock_guard lock(mutex_);
    pending_[static_cast<size_t>(answered_++)].set_value({std::move(networks), ""});
  }

  std::atomic<int> started{0};

 private:
  std::mutex mutex_;
  std::deque<std::promise<ScanOutcome>> pending_;
  int answered_ = 0;
};

class ScanDialogModelTest : public ::testing::Test {
 protected:
  std::vector<std::string> Ssids() const {
    std::vector<std::string> ssids;
    for (const ScanRow& row : model_.list().rows())
      ssids.push_back(row.ssid);
    return ssids;
  }

  app::OwnTexts texts_{{ConnectionTexts()}};
  testing::WindowQueue window_;
  HeldScans scans_;
  // Whether a scan ran at each change the view was told of.
  std::vector<bool> busyAtChanges_;
  // Declared last, so the job, queue, texts and busy list it uses are built before it and
  // destroyed after it.
  ScanDialogModel model_{scans_.Job(), window_.Post(), texts_,
                         [this] { busyAtChanges_.push_back(model_.scanning()); }};
};

TEST_F(ScanDialogModelTest, ScanResultLandsOnTheWindowThread) {
  model_.Open({});
  EXPECT_TRUE(model_.scanning());
  // A tick while a scan runs starts no second scan, which is why started is still 1 after the
  // first answer.
  model_.Tick();  // one scan at a time
  scans_.Answer({Network("Guest", -71)});
  window_.RunNext();
  EXPECT_EQ(Ssids(), (std::vector<std::string>{"Guest"}));
  EXPECT_EQ(scans_.started.load(), 1);
  EXPECT_FALSE(model_.scanning());
  model_.Tick();
  scans_.Answer({Network("Guest", -70), Network("Lab", -60)});
  window_.RunNext();
  EXPECT_EQ(Ssids(), (std::vector<std::string>{"Guest", "Lab"}));
}

TEST_F(ScanDialogModelTest, ResultAfterCloseIsDropped) {
  model_.Open({});
  // Closing before the answer arrives makes the posted result a no-op and clears the busy state.
  model_.Close();
  scans_.Answer({Network("Guest", -71)});
  window_.RunNext();
  EXPECT_TRUE(model_.list().rows().empty());
  EXPECT_FALSE(model_.scanning());
}

TEST_F(ScanDialogModelTest, ResultOfAnEarlierShowingIsDroppedAndScannedAgain) {
  model_.Open({});
  model_.Close();
  // Reopening does not start a scan while the old one runs. The old result is dropped, and the new
  // showing's scan starts only then.
  model_.Open({});  // the first showing's scan still runs
  scans_.Answer({Network("Old", -71)});
  window_.RunNext();
  EXPECT_TRUE(model_.list().rows().empty());
  EXPECT_TRUE(model_.scanning()) << "the new showing scans once the old scan is done";
  scans_.Answer({Network("New", -60)});
  window_.RunNext();
  EXPECT_EQ(Ssids(), (std::vector<std::string>{"New"}));
}

TEST_F(ScanDialogModelTest, RefreshEmptiesTheListAndDropsTheScanBeforeIt) {
  model_.Open({});
  scans_.Answer({Network("Guest", -71)});
  window_.RunNext();
  model_.Tick();
  // Refresh empties the list and marks the tick's scan stale. Its result is dropped and a third
  // scan replaces it.
  model_.Refresh();
  EXPECT_TRUE(model_.list().rows().empty());
  scans_.Answer({Network("Stale", -71)});
  window_.RunNext();
  EXPECT_TRUE(model_.list().rows().empty());
  scans_.Answer({Network("Fresh", -50)});
  window_.RunNext();
  EXPECT_EQ(Ssids(), (std::vector<std::string>{"Fresh"}));
  EXPECT_EQ(scans_.started.load(), 3);
}

TEST_F(ScanDialogModelTest, TheViewShowsTheBusyStateForTheWholeScan) {
  model_.Open({});
  EXPECT_EQ(busyAtChanges_, (std::vector<bool>{true}));
  scans_.Answer({Network("Guest", -71)});
  window_.RunNext();
  EXPECT_EQ(busyAtChanges_.back(), false);
  model_.Tick();
  EXPECT_EQ(busyAtChanges_.back(), true);
  model_.Refresh();  // the tick's scan is dropped and another follows
  EXPECT_EQ(busyAtChanges_.back(), true);
  scans_.Answer({Network("Stale", -71)});
  window_.RunNext();
  EXPECT_EQ(busyAtChanges_.back(), true);
  scans_.Answer({Network("Fresh", -50)});
  window_.RunNext();
  EXPECT_EQ(busyAtChanges_.back(), false);
  model_.Close();
  model_.Open({});
  model_.Close();
  // Answers the scan begun by the last Open. That showing is closed, so delivering the result must
  // not call the view.
  scans_.Answer({});
  const size_t changes = busyAtChanges_.size();
  window_.RunNext();
  EXPECT_EQ(busyAtChanges_.size(), changes) << "a closed dialog hears nothing";
}

}  // namespace
}  // namespace zpk::connection
