/*
 * Tests how DiagEngine checks addresses, words its ping summary, and runs a ping series on its own
 * thread against a scripted echo, a recording window sink, a test clock and an event-log client
 * whose messages the test reads back. Each case builds its engine through MakeEngine, which reads
 * GlobalConfig through a callback and records every echo call. A case then starts a series and has
 * the sink's line callback stop it at a chosen line. After that it waits for the "End" line before
 * checking what the sink, the history, the log and the echo saw.
 */
#include "diag/diag_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

#include "diag/diag_test_support.h"
#include "diag/event_log_client.h"
#include "diag/log_message.h"

namespace zpk::diag {
namespace {

using platform::EchoReply;
using platform::EchoStatus;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::GatedClock;
using testing::InstantClock;
using testing::RecordingSink;
using testing::ScriptedEcho;

constexpr EchoReply Ok(uint32_t ms) {
  return {EchoStatus::kSuccess, ms};
}
constexpr EchoReply Lost() {
  return {EchoStatus::kTimedOut, 0};
}

// The table pins the scan's edges: a first octet of zero, a missing or fifth octet, or a space
// before a dot is refused, while text after the fourth octet, blanks before digits and leading
// zeros are accepted.
TEST(ValidateAddressTest, FollowsTheDottedScanRules) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"0.1.2.3", kAddressInvalid},       {"256.1.1.1", kAddressInvalid},
      {"1.2.3", kAddressInvalid},         {"1.2.3.4.5", kAddressInvalid},
      {"1.2.3.256", kAddressInvalid},     {"", kAddressInvalid},
      {"a.b.c.d", kAddressInvalid},       {"1 .2.3.4", kAddressInvalid},
      {"1..2.3", kAddressInvalid},        {"99999999999.1.1.1", kAddressInvalid},
      {"255.255.255.255", kAddressValid}, {"1.0.0.0", kAddressValid},
      {"10.0.0.1x", kAddressValid},       {" 10. 0.\t0.1", kAddressValid},
      {"127.0.0.1.", kAddressValid},      {"127.0.0.1.x", kAddressValid},
      {"127.0.0.1 .5", kAddressValid},    {"010.000.000.001", kAddressValid},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DiagEngine::ValidateAddress(c.text), c.expected) << '"' << c.text << '"';
}

// The percent is good * 100 / tries, truncated, and the average is totalTime / good: 3 of 4 gives
// 75% and 33 / 3 gives 11 ms, and 49,999,999 of 50,000,000 gives 99%, not 100%. With no good pings
// the second line is the summary followed by "No successful pings".
TEST(PingSummaryLinesTest, PercentStaysRightOverLongSeries) {
  struct Case {
    uint32_t tries, good, totalTime;
    const char* summary;
    const char* average;
  };
  const Case cases[] = {
      {4, 3, 33, "4 tries, 3 good 75% success", "Avg. Successful Ping time 11 ms"},
      {0, 0, 0, "0 tries, 0 good 0% success", "0 tries, 0 good 0% successNo successful pings"},
      // good * 100 no longer fits in 32 bits here.
      {50'000'000, 50'000'000, 100'000'000, "50000000 tries, 50000000 good 100% success",
       "Avg. Successful Ping time 2 ms"},
      {50'000'000, 49'999'999, 49'999'999, "50000000 tries, 49999999 good 99% success",
       "Avg. Successful Ping time 1 ms"},
      {50'000'000, 25'000'000, 25'000'000, "50000000 tries, 25000000 good 50% success",
       "Avg. Successful Ping time 1 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    EXPECT_THAT(PingSummaryLines(c.tries, c.good, c.totalTime),
                ElementsAre(c.summary, c.average, "----End Ping----"));
  }
}

// An event-log client whose pipe is one end of a socket pair that the test reads.
struct LogCapture {
  LogCapture() {
    int fds[2];
    // A sequenced-packet pair keeps message boundaries, so each recv in Texts yields exactly one
    // log message.
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
    reader = fds[1];
    client = std::make_unique<EventLogClient>(kZpkComponent, kTextKind8, LogLevels{3, 0, 0},
                                              platform::PipeClient(fds[0]));
  }
  ~LogCapture() { ::close(reader); }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    std::array<uint8_t, kLogMessageBufferSize> buffer{};
    for (;;) {
      // MSG_DONTWAIT makes recv fail once the queue is empty, which is what ends the loop instead
      // of blocking.
      const ssize_t got = ::recv(reader, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got <= 0)
        return texts;
      const auto message = ParseLogMessage({buffer.data(), static_cast<size_t>(got)});
      EXPECT_TRUE(message.has_value());
      if (message) {
        EXPECT_EQ(message->header.component, uint32_t{kZpkComponent});
        texts.emplace_back(message->text.begin(), message->text.end());
      }
    }
  }

  int reader = -1;
  std::unique_ptr<EventLogClient> client;
};

class DiagEngineTest : public ::testing::Test {
 protected:
  // The config callback captures this and returns global_ when it is called, so a change to
  // global_ after MakeEngine, as in the long-pause case, still reaches the series.
  std::unique_ptr<DiagEngine> MakeEngine(std::vector<EchoReply> script, bool echoValid = true,
                                         platform::Clock* clock = nullptr) {
    global_.PingDelay = 1000;
    global_.PingTimeout = 700;
    global_.PingPayload = 64;
    DiagServices services;
    services.openEcho = [this, script, echoValid] {
      return std::make_unique<ScriptedEcho>(script, echoValid, &calls_);
    };
    services.readGlobalConfig = [this] { return global_; };
    services.clock = clock != nullptr ? clock : &instant_;
    services.eventLog = log_.client.get();
    auto engine = std::make_unique<DiagEngine>(std::move(services));
    engine->SetPingWindow(sink_);
    engine->SetPingDestination("10.0.0.1");
    return engine;
  }

  // Makes the sink stop the series once `results` result lines have arrived.
  void StopAfterResults(DiagEngine& engine, int results) {
    // Only result lines start with "(", so the start and summary lines are not counted. The engine
    // is captured by reference and must outlive every line the sink receives.
    sink_->onLine = [&engine, results, seen = 0](const std::string& line, size_t) mutable {
      if (line.rfind("(", 0) == 0 && ++seen == results)
        engine.StopPing();
    };
  }

  store::GlobalConfig global_{};
  InstantClock instant_;
  LogCapture log_;
  std::vector<ScriptedEcho::Call> calls_;
  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

TEST_F(DiagEngineTest, ThreeRepliesAndOneTimeoutSummariseAsSeventyFivePercent) {
  // With the stop on the fourth result line, the series makes four echo calls, one for each
  // scripted reply.
  auto engine = MakeEngine({Ok(10), Ok(11), Ok(12), Lost()});
  StopAfterResults(*engine, 4);
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(sink_->WaitFor("End"));
  engine.reset();
  EXPECT_THAT(
      sink_->lines(),
      ElementsAre("----Start Ping----", "(1) 10.0.0.1 success 10 ms", "(2) 10.0.0.1 success 11 ms",
                  "(3) 10.0.0.1 success 12 ms", "(4) 10.0.0.1 fail", "4 tries, 3 good 75% success",
                  "Avg. Successful Ping time 11 ms", "----End Ping----"));
  // The stop is pressed while the fail line is shown, before its marker is written.
  EXPECT_THAT(log_.Texts(), ElementsAre("PING_START\r\n", "PING_STOP\r\n", "PING_FAILED\r\n"));
  // Parameters come from GlobalConfig; the address bytes are in network order.
  ASSERT_EQ(calls_.size(), 4u);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&calls_[0].address);
  EXPECT_THAT(std::vector<uint8_t>(bytes, bytes + 4), ElementsAre(10, 0, 0, 1));
  EXPECT_EQ(calls_[0].size, 64u);
  EXPECT_EQ(calls_[0].timeoutMs, 700u);
}

TEST_F(DiagEngineTest, NoReplyAppendsTheNoSuccessTextToTheSummary) {
  // Stopping on the second result gives six lines: start, two fail lines, the summary, the summary
  // with the no-success text, and the end marker.
  auto engine = MakeEngine({Lost()});
  StopAfterResults(*engine, 2);
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(sink_->WaitFor("End"));
  const auto lines = sink_->lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "2 tries, 0 good 0% success");
  EXPECT_EQ(lines[4], "2 tries, 0 good 0% successNo successful pings");
}

TEST_F(DiagEngineTest, StopBeforeTheFirstEchoReportsZeroTries) {
  auto engine = MakeEngine({Ok(1)});
  // The stop comes with the start line, before any echo, so the summary counts zero tries and
  // calls_ stays empty.
  sink_->onLine = [&](const std::string& line, size_t) {
    if (line == "----Start Ping----")
      engine->StopPing();
  };
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(sink_->WaitFor("End"));
  EXPECT_THAT(sink_->lines(),
              ElementsAre("----Start Ping----", "0 tries, 0 good 0% success",
                          "0 tries, 0 good 0% successNo successful pings", "----End Ping----"));
  EXPECT_TRUE(calls_.empty());
}

TEST_F(DiagEngineTest, InvalidEchoHandleNarratesWithoutCountingOrHistory) {
  auto engine = MakeEngine({Ok(1)}, /*echoValid=*/false);
  // The second argument counts lines so far. At three, two invalid-handle lines have followed the
  // start line, yet the history holds only the start line, so these lines are shown but not kept.
  sink_->onLine = [&](const std::string&, size_t count) {
    if (count == 3) {
      EXPECT_THAT(engine->GetPingHistory(), ElementsAre("----Start Ping----"));
      engine->StopPing();
    }
  };
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(sink_->WaitFor("End"));
  EXPECT_THAT(sink_->lines(),
              ElementsAre("----Start Ping----", "----Invalid ICMP handle----.",
                          "----Invalid ICMP handle----.", "0 tries, 0 good 0% success",
                          "0 tries, 0 good 0% successNo successful pings", "----End Ping----"));
  EXPECT_TRUE(calls_.empty());
}

// A one-reply script still feeds a series of 85 results here.
TEST_F(DiagEngineTest, HistoryKeepsTheLastEightyLinesAndEndsWithTheSeries) {
  auto engine = MakeEngine({Ok(2)});
  std::vector<std::string> history;
  sink_->onLine = [&](const std::string& line, size_t) {
    if (line.rfind("(85)", 0) == 0) {
      history = engine->GetPingHistory();
      engine->StopPing();
    }
  };
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(sink_->WaitFor("End"));
  // At result 85 there are 86 lines. Keeping the last eighty drops the start line and results 1 to
  // 5, so the history runs from (6) to (85).
  ASSERT_EQ(history.size(), kPingHistoryLines);
  EXPECT_EQ(history.front(), "(6) 10.0.0.1 success 2 ms");
  EXPECT_EQ(history.back(), "(85) 10.0.0.1 success 2 ms");
  engine.reset();  // joins the thread; the history is gone with the series
}

TEST_F(DiagEngineTest, ANewWindowPicksUpTheHistoryAndTheRestOfTheSeries) {
  auto engine = MakeEngine({Ok(5)});
  auto reopened = std::make_shared<RecordingSink>();
  std::vector<std::string> history;
  sink_->onLine = [&](const std::string& line, size_t) {
    if (line.rfind("(2)", 0) == 0) {
      // Switching the window inside the sink's callback means results up to (2) went to the old
      // sink, three lines in all, and everything from (3) on goes to the new one.
      engine->SetPingWindow(reopened);  // the page was closed and opened again
      history = engine->GetPingHistory();
    }
  };
  reopened->onLine = [&](const std::string& line, size_t) {
    if (line.rfind("(3)", 0) == 0)
      engine->StopPing();
  };
  ASSERT_TRUE(engine->StartPing());
  ASSERT_TRUE(reopened->WaitFor("End"));
  EXPECT_THAT(history, ElementsAre("----Start Ping----", "(1) 10.0.0.1 success 5 ms",
                                   "(2) 10.0.0.1 success 5 ms"));
  EXPECT_EQ(reopened->lines().front(), "(3) 10.0.0.1 success 5 ms");
  EXPECT_EQ(sink_->lines().size(), 3u);
}

TEST_F(DiagEngineTest, StopDuringALongPauseEndsWithinOneSlice) {
  GatedClock clock;
  auto engine = MakeEngine({Ok(3)}, true, &clock);
  // Set after MakeEngine but before StartPing, the ten-second delay is what the series reads, so
  // the pause is long enough to be cut short.
  global_.PingDelay = 10000;
  ASSERT_TRUE(engine->StartPing());
  clock.Allow(3);
  clock.WaitForRequests(4);  // 300 ms into the pause, the fourth slice is under way
  engine->StopPing();
  clock.AllowAll();
  ASSERT_TRUE(sink_->WaitFor("End"));
  // Four requested slices and 400 ms slept show the pause is taken in 100 ms slices. After the
  // stop no further slice is asked for.
  EXPECT_EQ(clock.requested(), 4);
  EXPECT_EQ(clock.slept(), std::chrono::milliseconds(400));
  EXPECT_EQ(sink_->lines()[2], "1 tries, 1 good 100% success");
}

TEST_F(DiagEngineTest, StartIsRefusedWhileASeriesRunsAndAllowedAfterItsEnd) {
  auto engine = MakeEngine({Ok(1)});
  ASSERT_TRUE(engine->StartPing());
  EXPECT_TRUE(engine->IsPingRunning());
  EXPECT_FALSE(engine->StartPing());
  engine->StopPing();
  // The running flag drops as soon as StopPing returns, before the end line has necessarily been
  // written.
  EXPECT_FALSE(engine->IsPingRunning());
  ASSERT_TRUE(sink_->WaitFor("End"));
  ASSERT_TRUE(engine->StartPing());  // waits for the old thread before starting the new one
  engine->StopPing();
}

}  // namespace
}  // namespace zpk::diag
