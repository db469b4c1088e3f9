#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// A read position over a byte span that checks every length before it reads, so parsers of
// outside bytes never index the span themselves. Integers are little-endian.

namespace zpk::platform {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t remaining() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  // The bytes not read yet.
  std::span<const uint8_t> rest() const { return bytes_; }

  // The next `count` bytes, consumed; nullopt (nothing consumed) when fewer remain.
  std::optional<std::span<const uint8_t>> Take(size_t count) {
    if (count > bytes_.size())
      return std::nullopt;
    auto taken = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return taken;
  }
  // Consumes `count` bytes; false (nothing consumed) when fewer remain.
  bool Skip(size_t count) { return Take(count).has_value(); }

  std::optional<uint8_t> ReadU8() {
    auto b = Take(1);
    return b ? std::optional<uint8_t>((*b)[0]) : std::nullopt;
  }
  std::optional<uint16_t> ReadU16() {
    auto b = Take(2);
    if (!b)
      return std::nullopt;
    return static_cast<uint16_t>((*b)[0] | ((*b)[1] << 8));
  }
  std::optional<uint32_t> ReadU32() {
    auto b = Take(4);
    if (!b)
      return std::nullopt;
    return static_cast<uint32_t>((*b)[0]) | (static_cast<uint32_t>((*b)[1]) << 8) |
           (static_cast<uint32_t>((*b)[2]) << 16) | (static_cast<uint32_t>((*b)[3]) << 24);
  }

  std::optional<uint64_t> ReadU64() {
    auto low = ReadU32();
    if (!low)
      return std::nullopt;
    auto high = ReadU32();
    if (!high)
      return std::nullopt;
    return (static_cast<uint64_t>(*high) << 32) | *low;
  }

  // A cursor over `bytes` from `offset` on; empty when the offset lies past the end.
  static ByteCursor At(std::span<const uint8_t> bytes, size_t offset) {
    return ByteCursor(offset <= bytes.size() ? bytes.subspan(offset) : std::span<const uint8_t>{});
  }

 private:
  std::span<const uint8_t> bytes_;
};

}  // namespace zpk::platform
