/*
 * Encodes and decodes the 8-byte headers of device socket frames and checks them against the size
 * limits. EncodeFrame allocates the frame and defers to EncodeFrameInto, so both lay out the same
 * bytes.
 */
#include "platform/device_frame.h"

#include <algorithm>

namespace zpk::platform {

namespace {

// Writes the low byte first: 0x01020304 becomes 04 03 02 01.
void PutU32(uint8_t* out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    *out++ = static_cast<uint8_t>(value >> shift);
}

// Reads four bytes as little-endian; the caller passes at least four.
uint32_t GetU32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

}  // namespace

std::vector<uint8_t> EncodeFrame(uint32_t first, std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame(kFrameHeaderSize + payload.size());
  EncodeFrameInto(first, payload, frame);
  return frame;
}

// The size of out is not checked here; the caller sizes it to header plus payload.
void EncodeFrameInto(uint32_t first, std::span<const uint8_t> payload, std::span<uint8_t> out) {
  PutU32(out.data(), first);
  PutU32(out.data() + 4, static_cast<uint32_t>(payload.size()));
  std::copy(payload.begin(), payload.end(), out.begin() + kFrameHeaderSize);
}

std::optional<FrameHeader> DecodeFrameHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFrameHeaderSize)
    return std::nullopt;
  return FrameHeader{GetU32(bytes.subspan(0, 4)), GetU32(bytes.subspan(4, 4))};
}

bool IsAcceptableRequest(const FrameHeader& header) {
  // A zero-length request is refused; 65536 bytes is accepted and 65537 is refused.
  return header.length >= 1 && header.length <= kMaxDeviceBuffer;
}

bool IsAcceptableReply(const FrameHeader& header, uint32_t requestSize) {
  // A reply with a byte count of zero fits any request, while a status other than done or rejected
  // is refused.
  return (header.first == kDeviceReplyDone || header.first == kDeviceReplyRejected) &&
         header.length <= requestSize;
}

}  // namespace zpk::platform
