/*
 * Tests RadioSwitch, which toggles the radio on a worker while the controls stay locked, then
 * hands the outcome back through a posted window callback. HeldRadio makes the toggle block on a
 * promise, so the test can inspect the locked state and click again during a switch. WindowQueue
 * runs posted callbacks only when the test asks, which makes the hand-back deterministic. After a
 * switch, the check mark and the scan button follow the radio's live state as read back, not the
 * value clicked.
 */
#include "pages/connection/radio_switch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "window_queue.h"

namespace zpk::connection {
namespace {

// A radio whose switch waits until the test lets it finish.
class HeldRadio {
 public:
  // The toggle counts itself, blocks until Release, then returns 1 if accepted and 0 if refused.
  // The second function reports liveState. Both capture this, so the HeldRadio must outlive any
  // work the switch does with them.
  RadioOperations Operations() {
    return {[this] {
              ++toggles;
              release_.get_future().wait();
              return accepted ? 1 : 0;
            },
            [this] { return liveState.load(); }};
  }
  void Release() { release_.set_value(); }

  std::atomic<int> toggles{0};
  std::atomic<bool> liveState{true};
  std::atomic<bool> accepted{true};

 private:
  // One promise serves one toggle: get_future and set_value may each be called only once, so a
  // HeldRadio supports a single switch.
  std::promise<void> release_;
};

TEST(RadioSwitchTest, SecondClickDuringASwitchIsRefused) {
  testing::WindowQueue window;
  HeldRadio radio;
  int repaints = 0;
  // The third argument is the repaint callback; counting its calls shows whether the switch asked
  // for a repaint.
  RadioSwitch radioSwitch(radio.Operations(), window.Post(), [&] { ++repaints; });
  radioSwitch.Load(true);
  EXPECT_TRUE(radioSwitch.controls().scanEnabled);

  EXPECT_TRUE(radioSwitch.Click(false));
  // Locked at the click, before the worker has done anything.
  RadioControls locked = radioSwitch.controls();
  EXPECT_FALSE(locked.checked);
  EXPECT_FALSE(locked.boxEnabled);
  EXPECT_FALSE(locked.manageEnabled);
  EXPECT_FALSE(locked.scanEnabled);
  EXPECT_TRUE(locked.waitCursor);

  int before = repaints;
  // A click during a switch is refused with false. The mark goes back to its locked value, and a
  // repaint is requested so the box shows it.
  EXPECT_FALSE(radioSwitch.Click(true));
  EXPECT_FALSE(radioSwitch.controls().checked) << "the refused click's mark is put back";
  EXPECT_GT(repaints, before);

  // The live state is set before the worker is released, so the read after the toggle sees the
  // radio off. RunNext runs the posted completion that unlocks the controls. Scan stays disabled
  // because the radio is off.
  radio.liveState = false;
  radio.Release();
  window.RunNext();
  EXPECT_EQ(radio.toggles.load(), 1);
  RadioControls done = radioSwitch.controls();
  EXPECT_FALSE(done.checked);
  EXPECT_TRUE(done.boxEnabled);
  EXPECT_TRUE(done.manageEnabled);
  EXPECT_FALSE(done.scanEnabled);
  EXPECT_FALSE(done.waitCursor);
  EXPECT_FALSE(radioSwitch.switching());
}

TEST(RadioSwitchTest, MarkShowsTheRadioAsTheAdapterReportsIt) {
  // A refused switch-off leaves the mark on. A switch-on that the radio reports off afterwards
  // shows off.
  struct Case {
    const char* name;
    bool clickedTo;
    bool accepted;
    bool liveAfter;
  } cases[] = {
      {"switched off", false, true, false},
      {"switched on", true, true, true},
      {"refused switch off", false, false, true},
      {"switched back from outside meanwhile", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WindowQueue window;
    HeldRadio radio;
    radio.accepted = c.accepted;
    RadioSwitch radioSwitch(radio.Operations(), window.Post(), [] {});
    radioSwitch.Load(!c.clickedTo);
    radioSwitch.Click(c.clickedTo);
    radio.liveState = c.liveAfter;
    radio.Release();
    window.RunNext();
    EXPECT_EQ(radioSwitch.controls().checked, c.liveAfter);
    EXPECT_EQ(radioSwitch.controls().scanEnabled, c.liveAfter);
  }
}

// The switch is destroyed before its posted completion runs. Running the queue afterwards must not
// reach the destroyed switch's repaint callback.
TEST(RadioSwitchTest, ClosingDuringASwitchDropsItsHandBack) {
  testing::WindowQueue window;
  HeldRadio radio;
  int repaints = 0;
  {
    RadioSwitch radioSwitch(radio.Operations(), window.Post(), [&] { ++repaints; });
    radioSwitch.Click(false);
    radio.Release();
  }
  int before = repaints;
  window.RunPending();
  EXPECT_EQ(repaints, before);
}

}  // namespace
}  // namespace zpk::connection
