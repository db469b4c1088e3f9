#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The framing of one control request on the device socket. A connection carries exactly one
// request and its reply, then both sides close.
//
//   request: u32 control code, u32 buffer size N, then N bytes (the whole in/out buffer)
//   reply:   u32 status (0 done, 1 rejected), u32 byte count M (M <= N), then M bytes, which the
//            caller copies over the start of its buffer
//
// Integers are little-endian. N is at most kMaxDeviceBuffer; a reply that claims more bytes than
// the request's buffer holds is a failed request.

namespace zpk::platform {

inline constexpr uint32_t kMaxDeviceBuffer = 65536;
inline constexpr size_t kFrameHeaderSize = 8;

inline constexpr uint32_t kDeviceReplyDone = 0;
inline constexpr uint32_t kDeviceReplyRejected = 1;

struct FrameHeader {
  uint32_t first = 0;   // control code (request) or status (reply)
  uint32_t length = 0;  // buffer size (request) or byte count (reply)
};

std::vector<uint8_t> EncodeFrame(uint32_t first, std::span<const uint8_t> payload);
// The same into `out`, which holds exactly kFrameHeaderSize + payload.size() bytes (for a caller
// that keeps the frame in storage of its own, a wiping one when the payload is secret).
void EncodeFrameInto(uint32_t first, std::span<const uint8_t> payload, std::span<uint8_t> out);
// Decodes an 8-byte header; nullopt when fewer than 8 bytes are given.
std::optional<FrameHeader> DecodeFrameHeader(std::span<const uint8_t> bytes);
// True when a request header announces a buffer the device accepts (1..kMaxDeviceBuffer bytes).
bool IsAcceptableRequest(const FrameHeader& header);
// True when a reply header fits a request whose buffer was `requestSize` bytes.
bool IsAcceptableReply(const FrameHeader& header, uint32_t requestSize);

}  // namespace zpk::platform
