/*
 * Tests EventLogClient, which turns a text and a level into one framed log message written to a
 * pipe. The fixture builds the client over one end of a SOCK_SEQPACKET socket pair, so each send
 * arrives as one datagram. Next reads that datagram without blocking and parses it with
 * ParseLogMessage; an empty result means the client sent nothing. Levels come from ReadLogLevels
 * on an in-memory registry, so each test writes the logger values before calling Open.
 */
#include "diag/event_log_client.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <thread>

#include "diag/log_message.h"
#include "platform/memory_registry.h"

namespace zpk::diag {
namespace {

// Views the value's four bytes in host order, the form a DWORD is stored in; v must outlive the
// span.
std::span<const uint8_t> Bytes(const uint32_t& v) {
  return {reinterpret_cast<const uint8_t*>(&v), 4};
}

struct Received {
  LogHeader header;
  std::string text;
};

// A client over one end of a socket pair; the test reads the other end.
class EventLogClientTest : public ::testing::Test {
 protected:
  // Creates the logger key if needed, then stores value as a DWORD under name.
  void SetLevel(std::string_view name, uint32_t value) {
    registry_.CreateKey(kLoggerKey);
    registry_.SetValue(kLoggerKey, name, platform::RegType::kDword, Bytes(value));
  }

  // Each call replaces client_ and reader_, and the levels are read at that moment, so later
  // registry changes do not affect this client.
  EventLogClient& Open(uint32_t kind = kTextKind8, int sendBuffer = 0) {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
    // A tiny send buffer lets the queue fill quickly in the stuck-service test.
    if (sendBuffer > 0)
      ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    reader_ = fds[1];
    client_ = std::make_unique<EventLogClient>(
        kZpkComponent, kind, ReadLogLevels(registry_, kZpkComponent), platform::PipeClient(fds[0]));
    return *client_;
  }

  std::optional<Received> Next() {
    std::array<uint8_t, 1024> buffer{};
    // MSG_DONTWAIT returns at once when nothing was sent, so an unsent message shows as nullopt
    // instead of a hang. SEQPACKET keeps boundaries, so one recv yields exactly one message.
    const ssize_t got = ::recv(reader_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got <= 0)
      return std::nullopt;
    const auto message = ParseLogMessage({buffer.data(), static_cast<size_t>(got)});
    EXPECT_TRUE(message.has_value());
    if (!message)
      return std::nullopt;
    return Received{message->header, std::string(message->text.begin(), message->text.end())};
  }

  void TearDown() override {
    if (reader_ >= 0)
      ::close(reader_);
  }

  platform::MemoryRegistry registry_;
  std::unique_ptr<EventLogClient> client_;
  int reader_ = -1;
};

TEST_F(EventLogClientTest, LevelGateAndFlags) {
  // component and global are the stored values (nullopt leaves them unset); level is the message
  // level; sent and flags are the expected outcome.
  struct Case {
    std::optional<uint32_t> component;  // the "ZPK" value
    std::optional<uint32_t> global;     // the "Global" value
    int level;
    bool sent;
    uint32_t flags;
  };
  // The cases follow one rule: a message passes if its level, taken modulo 8, is at or below
  // either value's low three bits. Flags is 4 when bit 3 is set in the component value or, failing
  // that, in the global one. For example component 2 and global 9 give levels 2 and 1, stopping a
  // level-3 message, yet the global bit 3 still sets flags 4.
  const Case cases[] = {
      {std::nullopt, 3, 3, true, 0},   // the global level lets it through
      {std::nullopt, 2, 3, false, 0},  // too detailed for the global level
      {11, std::nullopt, 3, true, 4},  // level 3 with bit 3 set
      {2, 9, 3, false, 4},             // component too low, global 1 too low; flag from global
      {2, 3, 3, true, 0},              // global passes what the component does not
      {1, 8 | 3, 1, true, 4},          // the flag comes from the global value when the own is clear
      {0, 0, 1, false, 0},             // everything off
      {0xFFFFFFF8, 0x10, 1, false, 4},  // nonsense values: only their low bits count
      {7, std::nullopt, 0xF, true, 0},  // the message level is taken modulo 8
  };
  for (const auto& c : cases) {
    // Each case starts without a logger key, so no value from the previous case remains.
    registry_.DeleteKey(kLoggerKey);
    if (c.component)
      SetLevel("ZPK", *c.component);
    if (c.global)
      SetLevel("Global", *c.global);
    EventLogClient& client = Open();
    EXPECT_EQ(client.levels().flags, c.flags);
    client.LogText("PING_FAILED\r\n", c.level);
    const auto got = Next();
    EXPECT_EQ(got.has_value(), c.sent) << "case level " << c.level;
    if (got) {
      // Component 3 is what kZpkComponent carries in the header, and 13 is the length of
      // "PING_FAILED\r\n".
      EXPECT_EQ(got->header.component, 3u);
      EXPECT_EQ(got->header.kind, kTextKind8);
      EXPECT_EQ(got->header.textLength, 13u);
      EXPECT_EQ(got->header.flags, c.flags);
      EXPECT_EQ(got->text, "PING_FAILED\r\n");
    }
    // Closes this case's reader before the next Open makes a new pair.
    TearDown();
  }
}

// Values stored as binary or string read as level 0, as if they were absent.
TEST_F(EventLogClientTest, NonsenseValueTypesCountAsMissing) {
  registry_.CreateKey(kLoggerKey);
  const uint8_t eight[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  registry_.SetValue(kLoggerKey, "ZPK", platform::RegType::kBinary, eight);
  registry_.SetValue(kLoggerKey, "Global", platform::RegType::kSz, eight);
  const LogLevels levels = ReadLogLevels(registry_, kZpkComponent);
  EXPECT_EQ(levels.componentLevel, 0u);
  EXPECT_EQ(levels.globalLevel, 0u);
  EXPECT_EQ(GetLogLevel(registry_, kZpkComponent), 0u);
}

// Reading levels from an empty registry creates the logger key and yields all zeros.
TEST_F(EventLogClientTest, MissingLoggerKeyIsCreatedWithEverythingOff) {
  const LogLevels levels = ReadLogLevels(registry_, kZpkComponent);
  EXPECT_TRUE(registry_.KeyExists(kLoggerKey));
  EXPECT_EQ(levels.componentLevel + levels.globalLevel + levels.flags, 0u);
}

TEST_F(EventLogClientTest, LogTextLengthRules) {
  SetLevel("ZPK", 7);
  EventLogClient& client = Open();
  struct Case {
    size_t length;
    std::optional<uint32_t> sent;
  };
  // Texts up to 480 bytes go out whole, 481 and more are cut to 478, and an empty text sends
  // nothing; so 600 bytes arrive as 478.
  const Case cases[] = {{600, 478}, {481, 478}, {480, 480}, {479, 479}, {1, 1}, {0, std::nullopt}};
  for (const auto& c : cases) {
    client.LogText(std::string(c.length, 'x'), 1);
    const auto got = Next();
    ASSERT_EQ(got.has_value(), c.sent.has_value()) << c.length;
    if (got) {
      EXPECT_EQ(got->header.textLength, *c.sent) << c.length;
    }
  }
  client.LogText("text", 0);  // level 0 sends nothing
  EXPECT_FALSE(Next().has_value());
}

// LogFormatted adds a line feed unless the text already ends with one. So 479 formatted bytes
// become 480, while 480 bytes would need 481 and return kLogFormatFailed. An empty result and a
// message above the level both return 0.
TEST_F(EventLogClientTest, LogFormattedEndsWithOneLineFeedAndRefusesOverlongText) {
  SetLevel("ZPK", 1);
  EventLogClient& client = Open();
  EXPECT_EQ(client.LogFormatted(1, "state %d", 5), 0);
  EXPECT_EQ(Next()->text, "state 5\n");
  EXPECT_EQ(client.LogFormatted(1, "done\n"), 0);
  EXPECT_EQ(Next()->text, "done\n");
  EXPECT_EQ(client.LogFormatted(1, "%s", std::string(479, 'y').c_str()), 0);
  EXPECT_EQ(Next()->header.textLength, 480u);
  EXPECT_EQ(client.LogFormatted(1, "%s", std::string(480, 'y').c_str()), kLogFormatFailed);
  EXPECT_EQ(client.LogFormatted(1, "%s", ""), 0);
  EXPECT_EQ(client.LogFormatted(2, "dropped"), 0);
  // None of the last three calls put a message on the socket.
  EXPECT_FALSE(Next().has_value());
}

// With kTextKind16 each character takes two bytes, low byte first, including the added line feed,
// so "ab" arrives as six bytes.
TEST_F(EventLogClientTest, SixteenBitKindDoublesTheLength) {
  SetLevel("ZPK", 1);
  EventLogClient& client = Open(kTextKind16);
  client.LogFormatted(1, "ab");
  const auto got = Next();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->header.kind, kTextKind16);
  EXPECT_EQ(got->text, std::string("a\0b\0\n\0", 6));
}

TEST_F(EventLogClientTest, VanishedOrStuckServiceDropsMessagesWithoutBlocking) {
  SetLevel("ZPK", 1);
  EventLogClient& client = Open(kTextKind8, /*sendBuffer=*/1);
  // A reader that never reads: the small queue fills, then each write gives up after a short
  // wait.
  for (int i = 0; i < 20; ++i)
    client.LogText(std::string(400, 'z'), 1);
  ::close(reader_);  // the service goes away
  // Marks the descriptor closed so TearDown does not close it again.
  reader_ = -1;
  client.LogText("after", 1);  // no SIGPIPE, no error
  // Writing after the peer closed still returns 0.
  EXPECT_EQ(client.LogFormatted(1, "after %d", 2), 0);
}

// A pipe path that does not exist gives no client.
TEST_F(EventLogClientTest, OpenWithoutServiceGivesNoClient) {
  EXPECT_EQ(EventLogClient::Open(registry_, kZpkComponent, kTextKind8, "/nonexistent/IB_Queue"),
            nullptr);
}

// Both getters read 0 from an empty registry. A Global value of 0x1B reads back as 0xB, keeping
// the low four bits. A failing write makes SetOutputDestination return 1.
TEST_F(EventLogClientTest, LevelsAndOutputDestinationValues) {
  EXPECT_EQ(GetLogLevel(registry_, kGlobalComponent), 0u);
  EXPECT_EQ(GetOutputDestination(registry_), 0u);
  SetLevel("Global", 0x1B);
  EXPECT_EQ(GetLogLevel(registry_, kGlobalComponent), 0xBu);
  EXPECT_EQ(SetOutputDestination(registry_, kOutputSerial), 0);
  EXPECT_EQ(GetOutputDestination(registry_), kOutputSerial);
  // An unknown component number maps to the row tagged "UNK".
  EXPECT_EQ(LogComponentRow(99).tag, "UNK");
  EXPECT_EQ(LogComponentRow(kZpkComponent).eventName, "Kestu_IBLogger_ZPK");
  registry_.SetWritesFail(true);
  EXPECT_EQ(SetOutputDestination(registry_, kOutputText), 1);
}

}  // namespace
}  // namespace zpk::diag
