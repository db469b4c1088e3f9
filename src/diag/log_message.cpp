/*
 * Converts log records to and from the pipe's byte layout: seven little-endian 32-bit words
 * (header size, component, tick, kind, text length, thread id, flags) followed by the text.
 * EncodeLogMessage writes this layout. ParseLogMessage checks it strictly and reads it back
 * without copying the text.
 */
#include "diag/log_message.h"

#include <cstring>

namespace zpk::diag {

namespace {

void PutLe32(uint8_t* at, uint32_t value) {
  // Least significant byte first: 0x01020304 is stored as the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i)
    at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLe32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

size_t EncodeLogMessage(const LogHeader& header, std::span<const uint8_t> text,
                        std::span<uint8_t> out) {
  // Example: a 3-byte text gives a 31-byte message.
  const size_t size = kLogHeaderSize + text.size();
  if (text.size() > kMaxLogTextBytes || out.size() < size)
    return 0;
  uint8_t* at = out.data();
  PutLe32(at, kLogHeaderSize);
  PutLe32(at + 4, header.component);
  PutLe32(at + 8, header.tick);
  PutLe32(at + 12, header.kind);
  // The length written is the span's size. header.textLength is ignored.
  PutLe32(at + 16, static_cast<uint32_t>(text.size()));
  PutLe32(at + 20, header.threadId);
  PutLe32(at + 24, header.flags);
  // Skipped for empty text, leaving a message of only the 28-byte header.
  if (!text.empty())
    std::memcpy(at + kLogHeaderSize, text.data(), text.size());
  return size;
}

std::optional<LogMessage> ParseLogMessage(std::span<const uint8_t> bytes) {
  if (bytes.size() < kLogHeaderSize)
    return std::nullopt;
  const uint8_t* at = bytes.data();
  // The first word must be 28. Any other value refuses the buffer.
  if (GetLe32(at) != kLogHeaderSize)
    return std::nullopt;
  LogMessage message;
  message.header.component = GetLe32(at + 4);
  message.header.tick = GetLe32(at + 8);
  message.header.kind = GetLe32(at + 12);
  message.header.textLength = GetLe32(at + 16);
  message.header.threadId = GetLe32(at + 20);
  message.header.flags = GetLe32(at + 24);
  const uint32_t length = message.header.textLength;
  if (message.header.kind != kTextKind8 && message.header.kind != kTextKind16)
    return std::nullopt;
  if (message.header.kind == kTextKind16 && length % 2 != 0)
    return std::nullopt;
  // The size must match exactly, so both trailing bytes and a short read fail.
  if (length > kMaxLogTextBytes || bytes.size() != kLogHeaderSize + length)
    return std::nullopt;
  // The text points into bytes, so bytes must outlive the returned message.
  message.text = bytes.subspan(kLogHeaderSize, length);
  return message;
}

}  // namespace zpk::diag
