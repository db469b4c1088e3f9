/*
 * Tests the log message wire format: a 28-byte header of seven 32-bit fields, low byte first,
 * followed by the text. Message builds raw bytes field by field, so ParseLogMessage can be fed
 * headers that are malformed on purpose. The round-trip test checks that EncodeLogMessage writes
 * what the parser reads back.
 */
#include "diag/log_message.h"

#include <gtest/gtest.h>

#include <vector>

namespace zpk::diag {
namespace {

// Fields in order: header size, component 3, tick 1000, kind, text length, thread id 42 and flags
// 4. The text bytes are all 'x', and textBytes need not match length.
std::vector<uint8_t> Message(uint32_t headerSize, uint32_t kind, uint32_t length,
                             size_t textBytes) {
  std::vector<uint8_t> bytes(28 + textBytes, 'x');
  const uint32_t fields[7] = {headerSize, 3, 1000, kind, length, 42, 4};
  for (int f = 0; f < 7; ++f) {
    for (int i = 0; i < 4; ++i)
      bytes[f * 4 + i] = static_cast<uint8_t>(fields[f] >> (8 * i));
  }
  return bytes;
}

TEST(LogMessageTest, ParseChecksTheHeader) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool valid;
  };
  // Accepted here are header size 28, kinds 1 and 2, an even length for kind 2, and a length equal
  // to the bytes after the header of at most 484. A 27-byte input is too short to hold a header at
  // all.
  const Case cases[] = {
      {"8-bit text", Message(28, 1, 5, 5), true},
      {"empty text", Message(28, 1, 0, 0), true},
      {"16-bit text", Message(28, 2, 6, 6), true},
      {"largest text", Message(28, 1, 484, 484), true},
      {"wrong header size", Message(24, 1, 5, 5), false},
      {"unknown kind", Message(28, 3, 5, 5), false},
      {"odd 16-bit length", Message(28, 2, 5, 5), false},
      {"length beyond the bytes", Message(28, 1, 6, 5), false},
      {"bytes beyond the length", Message(28, 1, 4, 5), false},
      {"text too long", Message(28, 1, 485, 485), false},
      {"huge length", Message(28, 1, 0xFFFFFFFF, 5), false},
      {"short header", std::vector<uint8_t>(27, 0), false},
  };
  for (const auto& c : cases) {
    const auto message = ParseLogMessage(c.bytes);
    EXPECT_EQ(message.has_value(), c.valid) << c.what;
    if (message) {
      EXPECT_EQ(message->header.component, 3u);
      EXPECT_EQ(message->header.threadId, 42u);
      EXPECT_EQ(message->header.flags, 4u);
      EXPECT_EQ(message->text.size(), message->header.textLength);
    }
  }
}

TEST(LogMessageTest, EncodeRoundTripsAndRefusesOversizedText) {
  LogHeader header{3, 77, kTextKind8, 0, 9, kLogFlagBit3};
  const std::string text = "PING_START\r\n";
  uint8_t buffer[kLogMessageBufferSize];
  const size_t size = EncodeLogMessage(
      header, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, buffer);
  // The encoded size is the 28-byte header plus the text.
  ASSERT_EQ(size, 28 + text.size());
  const auto parsed = ParseLogMessage({buffer, size});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->header.tick, 77u);
  EXPECT_EQ(parsed->header.textLength, text.size());
  EXPECT_EQ(std::string(parsed->text.begin(), parsed->text.end()), text);
  // 485 bytes is one more than the parser accepts, so encoding returns 0.
  const std::vector<uint8_t> tooLong(485, 'a');
  EXPECT_EQ(EncodeLogMessage(header, tooLong, buffer), 0u);
}

}  // namespace
}  // namespace zpk::diag
