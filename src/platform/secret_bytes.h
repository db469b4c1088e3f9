#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

// Secrets in memory (typed passwords, pass phrases, keys, and the buffers that carry them to the
// device): storage that is wiped before it is given back (on destruction, when it grows and when
// it is assigned over) and that is never copied implicitly, so that no stray copy of a secret
// outlives its use. A move hands the storage itself over; the source is left empty.

namespace zpk::platform {

// Overwrites `size` bytes at `data` with zeros; the optimiser cannot drop it as a dead store.
void WipeMemory(void* data, size_t size);

// `Allocator` is a seam for tests, which look at the storage as it is given back.
template <typename Allocator = std::allocator<uint8_t>>
class BasicSecretBytes {
 public:
  BasicSecretBytes() = default;
  // Empty, with room for `capacity` bytes: filling it up to there never moves the bytes.
  explicit BasicSecretBytes(size_t capacity, Allocator allocator = Allocator())
      : allocator_(std::move(allocator)) {
    Reserve(capacity);
  }
  // A copy of `text`, made on purpose; the storage holds exactly that much.
  static BasicSecretBytes Of(std::string_view text) {
    BasicSecretBytes secret(text.size());
    secret.Append(text);
    return secret;
  }

  BasicSecretBytes(const BasicSecretBytes&) = delete;
  BasicSecretBytes& operator=(const BasicSecretBytes&) = delete;
  BasicSecretBytes(BasicSecretBytes&& other) noexcept
      : allocator_(other.allocator_),
        data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  BasicSecretBytes& operator=(BasicSecretBytes&& other) noexcept {
    if (this != &other) {
      Release();
      allocator_ = other.allocator_;
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  ~BasicSecretBytes() { Release(); }

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  std::span<uint8_t> bytes() { return {data_, size_}; }
  std::span<const uint8_t> bytes() const { return {data_, size_}; }
  std::string_view text() const {
    return size_ == 0 ? std::string_view()
                      : std::string_view(reinterpret_cast<char*>(data_), size_);
  }

  // Makes room for `capacity` bytes in all; a move to larger storage wipes the old one.
  void Reserve(size_t capacity) {
    if (capacity <= capacity_)
      return;
    uint8_t* larger = std::allocator_traits<Allocator>::allocate(allocator_, capacity);
    if (size_ != 0)
      std::memcpy(larger, data_, size_);
    const size_t size = size_;
    Release();
    data_ = larger;
    size_ = size;
    capacity_ = capacity;
  }
  void Append(std::span<const uint8_t> more) {
    if (more.empty())
      return;
    // Doubling keeps the number of wiped moves small when a secret is read piece by piece.
    if (size_ + more.size() > capacity_)
      Reserve(std::max(size_ + more.size(), 2 * capacity_));
    std::memcpy(data_ + size_, more.data(), more.size());
    size_ += more.size();
  }
  void Append(std::string_view more) {
    Append(std::span(reinterpret_cast<const uint8_t*>(more.data()), more.size()));
  }
  void Append(uint8_t byte) { Append(std::span(&byte, 1)); }
  // New bytes are zero; bytes cut off are wiped.
  void Resize(size_t size) {
    if (size > size_) {
      Reserve(size);
      std::memset(data_ + size_, 0, size - size_);
    } else if (size < size_) {
      WipeMemory(data_ + size, size_ - size);
    }
    size_ = size;
  }
  // Wipes the bytes and keeps the storage.
  void Clear() { Resize(0); }

 private:
  void Release() {
    if (data_ == nullptr)
      return;
    WipeMemory(data_, capacity_);
    std::allocator_traits<Allocator>::deallocate(allocator_, data_, capacity_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
  }

  [[no_unique_address]] Allocator allocator_{};
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

using SecretBytes = BasicSecretBytes<>;

}  // namespace zpk::platform
