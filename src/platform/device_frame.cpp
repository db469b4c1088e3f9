#include "platform/device_frame.h"

namespace zpk::platform {

namespace {

void PutU32(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out->push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t GetU32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
         uint32_t{bytes[3]} << 24;
}

}  // namespace

std::vector<uint8_t> EncodeFrame(uint32_t first, std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame;
  frame.reserve(kFrameHeaderSize + payload.size());
  PutU32(&frame, first);
  PutU32(&frame, static_cast<uint32_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

std::optional<FrameHeader> DecodeFrameHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFrameHeaderSize)
    return std::nullopt;
  return FrameHeader{GetU32(bytes.subspan(0, 4)), GetU32(bytes.subspan(4, 4))};
}

bool IsAcceptableRequest(const FrameHeader& header) {
  return header.length >= 1 && header.length <= kMaxDeviceBuffer;
}

bool IsAcceptableReply(const FrameHeader& header, uint32_t requestSize) {
  return (header.first == kDeviceReplyDone || header.first == kDeviceReplyRejected) &&
         header.length <= requestSize;
}

}  // namespace zpk::platform
