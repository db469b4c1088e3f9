#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The record that the logging service reads from its pipe: a 28-byte little-endian header and
// the text without terminator, in one message.

namespace zpk::diag {

inline constexpr uint32_t kLogHeaderSize = 28;
inline constexpr size_t kLogMessageBufferSize = 512;
inline constexpr size_t kMaxLogTextBytes = kLogMessageBufferSize - kLogHeaderSize;  // 484

// Text kinds.
inline constexpr uint32_t kTextKind8 = 1;
inline constexpr uint32_t kTextKind16 = 2;

// The message flag carried when bit 3 of a level value is set.
inline constexpr uint32_t kLogFlagBit3 = 4;

struct LogHeader {
  uint32_t component = 0;
  uint32_t tick = 0;  // milliseconds since the system started
  uint32_t kind = kTextKind8;
  uint32_t textLength = 0;  // bytes
  uint32_t threadId = 0;
  uint32_t flags = 0;
};

struct LogMessage {
  LogHeader header;
  std::span<const uint8_t> text;  // points into the parsed bytes
};

// Writes the header (header size 28, `header.textLength` replaced by text.size()) and the text
// into `out`. Returns the message size, or 0 when the text exceeds kMaxLogTextBytes or `out` is
// too small.
size_t EncodeLogMessage(const LogHeader& header, std::span<const uint8_t> text,
                        std::span<uint8_t> out);

// Parses one whole message. nullopt unless the header size field is 28, the kind is 8-bit or
// 16-bit (then with an even length), the text fits one message and the message is exactly header
// plus text.
std::optional<LogMessage> ParseLogMessage(std::span<const uint8_t> bytes);

}  // namespace zpk::diag
