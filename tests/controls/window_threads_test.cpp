// How work crosses between the window thread (this test's main thread, with a bare event loop)
// and its workers: OffThread, CallOnThreadOf with the cross-thread prompt and gate, and the worker
// slot, above all while the window goes away. Also built in the ThreadSanitizer stage of
// scripts/test.sh.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/window_lifetime.h"
#include "controls/cross_thread_prompt.h"
#include "controls/off_thread.h"
#include "controls/window_thread.h"
#include "pages/connection/worker_slot.h"

namespace zpk::controls {
namespace {

using namespace std::chrono_literals;

constexpr auto kGenerousBound = 10s;

// The window thread runs its events until `done` holds; false after a generous bound.
bool PumpUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kGenerousBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A worker waits until `done` holds; false after a generous bound.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kGenerousBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

bool OnWindowThread() {
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The window's own prompt and gate: each call is recorded, runs `whileOpen` (what happens while
// the message box would be open) and answers yes.
class WindowPrompt : public app::Prompt, public app::AdminGate {
 public:
  void Show(const std::string& text, app::MessageIcon) override { Open(text); }
  app::Answer AskYesNoCancel(const std::string& question) override {
    Open(question);
    return app::Answer::kYes;
  }
  bool AskYesNo(const std::string& question, const std::string&) override {
    Open(question);
    return true;
  }
  void InformationSound() override {}
  bool Request() override {
    Open("Admin Login");
    return true;
  }

  std::vector<std::string> shown;
  bool allOnWindowThread = true;
  std::function<void()> whileOpen;

 private:
  void Open(const std::string& text) {
    shown.push_back(text);
    allOnWindowThread = allOnWindowThread && OnWindowThread();
    if (whileOpen)
      whileOpen();
  }
};

class WindowThreadsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Nothing a case started may outlive it.
    EXPECT_TRUE(PumpUntil([] { return app::WorkInFlightCount() == 0; }));
    app::ResetWindowGoingAwayForTests();
  }

  QObject window_;
  WindowPrompt windowPrompt_;
  CrossThreadPrompt prompt_{windowPrompt_, window_};
  CrossThreadGate gate_{windowPrompt_, window_};
};

TEST_F(WindowThreadsTest, RunAndWaitGivesTheWorksOwnValueWhenTheApplicationQuitsDuringTheWait) {
  OffThread thread(QStringLiteral("test"));
  std::optional<std::string> got;
  QTimer::singleShot(0, &window_, [&] {
    got = thread.RunAndWait<std::string>([] {
      PostToWindowThread([] { QCoreApplication::exit(0); });
      // The window thread leaves its loops and now waits for this work without them.
      EXPECT_TRUE(WaitUntil(app::WindowGoingAway));
      return std::string("the work's own value");
    });
  });
  QCoreApplication::exec();
  EXPECT_EQ(got, "the work's own value");
}

TEST_F(WindowThreadsTest, AWorkersPromptIsAnsweredOnTheWindowThreadWhileItWaits) {
  OffThread thread(QStringLiteral("test"));
  const app::Answer answer = thread.RunAndWait<app::Answer>(
      [this] { return prompt_.AskYesNoCancel("Changes NOT saved. Commit Changes?"); });
  EXPECT_EQ(answer, app::Answer::kYes);
  EXPECT_EQ(windowPrompt_.shown, std::vector<std::string>{"Changes NOT saved. Commit Changes?"});
  EXPECT_TRUE(windowPrompt_.allOnWindowThread);
}

// What a worker's call gets once the window goes away, with the refusal it then expects.
struct RefusedCall {
  const char* name;
  std::function<std::string(CrossThreadPrompt&, CrossThreadGate&)> call;
  std::string refusal;
};

std::vector<RefusedCall> RefusedCalls() {
  return {
      {"message",
       [](CrossThreadPrompt& prompt, CrossThreadGate&) {
         prompt.Show("Can't delete, active profile", app::MessageIcon::kError);
         return std::string("shown");
       },
       "shown"},
      {"question",
       [](CrossThreadPrompt& prompt, CrossThreadGate&) {
         return std::string(prompt.AskYesNoCancel("Commit?") == app::Answer::kCancel ? "cancel"
                                                                                     : "answer");
       },
       "cancel"},
      {"yes or no",
       [](CrossThreadPrompt& prompt, CrossThreadGate&) {
         return std::string(prompt.AskYesNo("Replace?", "Import") ? "yes" : "no");
       },
       "no"},
      {"gate",
       [](CrossThreadPrompt&, CrossThreadGate& gate) {
         return std::string(gate.Request() ? "open" : "shut");
       },
       "shut"},
  };
}

TEST_F(WindowThreadsTest, PromptsAnswerAtOnceWhenTheWindowGoesAwayWhileTheyAreOpen) {
  for (const RefusedCall& row : RefusedCalls()) {
    SCOPED_TRACE(row.name);
    std::atomic<bool> answered{false};
    // The quit arrives while the window shows the prompt; the window thread holds it open until
    // the worker has its answer, which it must therefore get without the window thread.
    windowPrompt_.whileOpen = [&] {
      app::SetWindowGoingAway();
      EXPECT_TRUE(PumpUntil([&] { return answered.load(); }));
    };
    std::future<std::string> worker = std::async(std::launch::async, [&] {
      std::string got = row.call(prompt_, gate_);
      answered = true;
      return got;
    });
    ASSERT_TRUE(PumpUntil([&] { return answered.load(); }));
    EXPECT_EQ(worker.get(), row.refusal);
    app::ResetWindowGoingAwayForTests();
  }
  EXPECT_EQ(windowPrompt_.shown.size(), RefusedCalls().size());
}

TEST_F(WindowThreadsTest, PromptsAreNeverShownOnceTheWindowHasGoneAway) {
  app::SetWindowGoingAway();
  for (const RefusedCall& row : RefusedCalls()) {
    SCOPED_TRACE(row.name);
    std::future<std::string> worker =
        std::async(std::launch::async, [&] { return row.call(prompt_, gate_); });
    EXPECT_EQ(worker.get(), row.refusal);  // no event loop runs meanwhile
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(windowPrompt_.shown.empty());
}

// The editor's "Delete" on the active profile: its worker shows a message, and while the message
// is open the quit closes the sheet, which asks the same worker whether the page may be left.
TEST_F(WindowThreadsTest, QuittingWhileAWorkersMessageIsOpenEndsEveryWait) {
  OffThread thread(QStringLiteral("test"));
  std::optional<bool> leave;
  windowPrompt_.whileOpen = [&] {
    app::SetWindowGoingAway();
    leave = thread.RunAndWait<bool>(
        [this] { return prompt_.AskYesNoCancel("Commit?") != app::Answer::kCancel; });
    QCoreApplication::exit(0);
  };
  bool deleted = false;
  QTimer::singleShot(0, &window_, [&] {
    thread.RunAndWait(
        [this] { prompt_.Show("Can't delete, active profile", app::MessageIcon::kExclamation); });
    deleted = true;
  });
  QCoreApplication::exec();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(leave, false);
  EXPECT_EQ(windowPrompt_.shown, std::vector<std::string>{"Can't delete, active profile"});
}

TEST_F(WindowThreadsTest, DoneIsDroppedOnceItsReceiverIsDeleted) {
  OffThread thread(QStringLiteral("test"));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto receiver = std::make_unique<QObject>();
  std::vector<std::string> done;
  thread.Post([released] { released.wait(); }, receiver.get(),
              [&] { done.emplace_back("deleted receiver"); });
  thread.Post<int>([] { return 7; }, &window_,
                   [&](int value) {
                     done.push_back("kept receiver " + std::to_string(value));
                     EXPECT_TRUE(OnWindowThread());
                   });
  receiver.reset();
  release.set_value();
  ASSERT_TRUE(PumpUntil([&] { return !done.empty(); }));
  EXPECT_EQ(done, std::vector<std::string>{"kept receiver 7"});
}

TEST_F(WindowThreadsTest, GoingAwayReturnsAtOnceDropsQueuedWorkAndLetsRunningWorkFinish) {
  auto thread = std::make_unique<OffThread>(QStringLiteral("test"));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  std::atomic<bool> queuedRan{false};
  bool doneCalled = false;
  thread->Post(
      [&, released] {
        started = true;
        released.wait();
        finished = true;
      },
      &window_, [&] { doneCalled = true; });
  thread->Post([&] { queuedRan = true; }, &window_);
  ASSERT_TRUE(WaitUntil([&] { return started.load(); }));
  EXPECT_EQ(app::WorkInFlightCount(), 2);
  thread.reset();  // while its work is held: waiting here would never end
  EXPECT_EQ(app::WorkInFlightCount(), 1);
  release.set_value();
  ASSERT_TRUE(PumpUntil([] { return app::WorkInFlightCount() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(queuedRan);
  EXPECT_FALSE(doneCalled);
}

TEST_F(WindowThreadsTest, AWorkerSlotsJobIsWorkInFlightUntilItHasHandedBack) {
  connection::WorkerSlot slot([](std::function<void()> call) { PostToWindowThread(call); });
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  bool applied = false;
  ASSERT_TRUE(slot.Start([&, released] {
    released.wait();
    return [&] { applied = true; };
  }));
  EXPECT_EQ(app::WorkInFlightCount(), 1);
  release.set_value();
  ASSERT_TRUE(PumpUntil([&] { return applied; }));
  EXPECT_TRUE(PumpUntil([] { return app::WorkInFlightCount() == 0; }));
}

}  // namespace
}  // namespace zpk::controls
