/*
 * Runs a LoggingService on a pipe in a temporary directory and checks the text log it writes.
 * EventLogClient instances, enabled by Logger values in an in-memory registry, send messages over
 * the pipe, and the service writes each valid one as a line. The service runs on its own, so tests
 * poll the log file until enough lines appear. FormatLogLine is also tested directly on a
 * wide-text message.
 */
#include "sim/logging_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "diag/event_log_client.h"
#include "platform/memory_registry.h"
#include "platform/paths.h"
#include "platform/pipe_client.h"
#include "support/temp_dir.h"

namespace zpk::sim {
namespace {

namespace fs = std::filesystem;

class LoggingServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logPath_ = (dir_ / "log.txt").string();
    // Start must succeed before pipePath_ is used. Clients connect to the socket path derived from
    // the same directory and the log pipe name.
    service_ = std::make_unique<LoggingService>(dir_.string(), LoggingOptions{logPath_, false});
    std::string error;
    ASSERT_TRUE(service_->Start(&error)) << error;
    pipePath_ = platform::PipeSocketPath(dir_.string(), diag::kLogPipeName);
  }
  // Resetting the service here ends it while the directory holding its pipe and log still exists.
  void TearDown() override { service_.reset(); }

  // Reads the whole file on every call and returns an empty string until the file exists.
  std::string Log() {
    std::ifstream in(logPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Waits generously until the log holds `lines` lines.
  std::vector<std::string> WaitForLines(size_t lines) {
    // Polls up to 400 times at 10 ms intervals, about four seconds in all. It returns whatever
    // lines it has even when there are fewer than asked for, so callers check the size.
    std::vector<std::string> result;
    for (int i = 0; i < 400; ++i) {
      result.clear();
      std::stringstream text(Log());
      for (std::string line; std::getline(text, line);)
        result.push_back(line);
      if (result.size() >= lines)
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
  }

  zpk::testing::TempDir temp_;
  // temp_ is declared first, so it is constructed before this initialiser reads its path.
  fs::path dir_ = temp_.path();
  std::string logPath_;
  std::string pipePath_;
  std::unique_ptr<LoggingService> service_;
};

TEST_F(LoggingServiceTest, WritesEachValidMessageAsOneLineAndDropsMalformedOnes) {
  platform::MemoryRegistry registry;
  registry.CreateKey(diag::kLoggerKey);
  // This stores 3 | 8, which is 11, as the ZPK logger value that the client reads when it opens.
  const uint32_t level = 3 | 8;
  registry.SetValue(diag::kLoggerKey, "ZPK", platform::RegType::kDword,
                    {reinterpret_cast<const uint8_t*>(&level), 4});
  auto client =
      diag::EventLogClient::Open(registry, diag::kZpkComponent, diag::kTextKind8, pipePath_);
  ASSERT_NE(client, nullptr);
  client->LogText("PING_START\r\n", 3);

  // A raw writer sends garbage between two valid messages.
  platform::PipeClient raw = platform::PipeClient::Connect(pipePath_);
  ASSERT_TRUE(raw.IsOpen());
  // Sends 40 bytes beginning 1, 2, 3 and then 2000 bytes with only the first byte set to 28.
  // Neither may produce a line, which is why exactly two lines are expected.
  const uint8_t garbage[40] = {1, 2, 3};
  EXPECT_TRUE(raw.Write(garbage));
  std::vector<uint8_t> oversized(2000, 0);
  oversized[0] = 28;
  raw.Write(oversized);

  client->LogFormatted(1, "tab\there %d", 7);
  const auto lines = WaitForLines(2);
  ASSERT_EQ(lines.size(), 2u) << Log();
  // The trailing "\r\n" of PING_START is dropped, and both lines carry flags 4.
  EXPECT_THAT(lines[0],
              ::testing::MatchesRegex(R"(^[0-9-]+ [0-9:.]+ ZPK \[[0-9]+\] flags 4 PING_START$)"));
  // The tab is written as '.'.
  EXPECT_THAT(lines[1], ::testing::MatchesRegex(R"(^.* ZPK \[[0-9]+\] flags 4 tab\.here 7$)"));
}

TEST_F(LoggingServiceTest, StoppedServiceLeavesWritersRunning) {
  platform::MemoryRegistry registry;
  const uint32_t level = 1;
  registry.CreateKey(diag::kLoggerKey);
  registry.SetValue(diag::kLoggerKey, "Global", platform::RegType::kDword,
                    {reinterpret_cast<const uint8_t*>(&level), 4});
  auto client = diag::EventLogClient::Open(registry, 11, diag::kTextKind8, pipePath_);
  ASSERT_NE(client, nullptr);
  client->LogText("before\n", 1);
  ASSERT_EQ(WaitForLines(1).size(), 1u);
  service_->Stop();
  client->LogText("after\n", 1);  // dropped; no signal, no block
  // With the server stopped, Open finds no pipe and returns nullptr.
  EXPECT_EQ(diag::EventLogClient::Open(registry, 11, diag::kTextKind8, pipePath_), nullptr);
  // Component 11 is written as DGA, and the first line is still the one sent before Stop.
  EXPECT_THAT(WaitForLines(1)[0], ::testing::HasSubstr(" DGA ["));
}

TEST(FormatLogLineTest, WideTextIsNarrowedAndLineEndsAreDropped) {
  const uint8_t wide[] = {'o', 0, 'k', 0, '\r', 0, '\n', 0};
  diag::LogMessage message;
  message.header.component = 99;  // unknown numbers use row 0
  message.header.kind = diag::kTextKind16;
  message.header.threadId = 5;
  message.text = wide;
  // A default time point is the clock's epoch, so only the end of the line is checked.
  const std::string line = FormatLogLine(message, std::chrono::system_clock::time_point{});
  // The byte pairs (o,0) and (k,0) narrow to "ok", and the CR and LF pairs are dropped.
  EXPECT_THAT(line, ::testing::EndsWith(" UNK [5] flags 0 ok"));
}

}  // namespace
}  // namespace zpk::sim
