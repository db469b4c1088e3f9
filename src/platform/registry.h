#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zpk::platform {

// Value types with their Windows numbers, which the registry-editor format also uses. The product
// writes only kSz, kBinary and kDword; the others are kept as a registry-editor file brings them.
enum class RegType : uint32_t {
  kSz = 1,
  kExpandSz = 2,
  kBinary = 3,
  kDword = 4,
  kMultiSz = 7,
  kQword = 11
};

// The type with Windows number `number`, or nothing when the registry does not keep that type.
std::optional<RegType> RegTypeFromNumber(uint32_t number);

struct RegValue {
  std::string name;  // as first stored: names keep their case but compare case-insensitively
  RegType type = RegType::kBinary;
  std::vector<uint8_t> data;  // raw bytes; kSz holds UTF-16LE units with their terminator
};

enum class RegStatus {
  kOk,
  kNotFound,    // the key (or value) does not exist
  kHasSubkeys,  // only leaf keys may be deleted
  kFailed,      // the store refused or failed (read-only file, I/O error, busy beyond the wait)
};

// The machine's registry below HKEY_LOCAL_MACHINE with Windows semantics. Key paths are
// backslash-separated and relative to HKEY_LOCAL_MACHINE ("SYSTEM\CurrentControlSet\...");
// key and value names compare case-insensitively (ASCII) and keep the case they were created with.
// Empty path components are invalid and give kFailed. Implementations are safe to call from any
// thread.
class Registry {
 public:
  virtual ~Registry() = default;

  virtual bool KeyExists(std::string_view key) = 0;
  // Creates the key and any missing parents; kOk when it exists already.
  virtual RegStatus CreateKey(std::string_view key) = 0;
  // Deletes a key with its values; kHasSubkeys when it has subkeys, kNotFound when missing.
  virtual RegStatus DeleteKey(std::string_view key) = 0;

  virtual RegStatus QueryValue(std::string_view key, std::string_view name, RegValue* out) = 0;
  // Stores a value into an existing key (kNotFound when the key is missing: a write never
  // creates its key). A value that exists keeps its stored name's case.
  virtual RegStatus SetValue(std::string_view key, std::string_view name, RegType type,
                             std::span<const uint8_t> data) = 0;
  virtual RegStatus DeleteValue(std::string_view key, std::string_view name) = 0;
  // The key's values in the order of their folded names.
  virtual RegStatus EnumValues(std::string_view key, std::vector<RegValue>* out) = 0;
  // The names (last component, stored case) of the key's direct subkeys, in folded order.
  virtual RegStatus EnumSubkeys(std::string_view key, std::vector<std::string>* out) = 0;
  // Forces what has been written below the key to stable storage.
  virtual RegStatus Flush(std::string_view key) = 0;

  // Groups writes: nothing of a transaction is visible to other processes before the outermost
  // commit, and a rollback (or a crash) discards all of it. Transactions nest by counting;
  // a failed or rolled-back inner level makes the outermost commit fail and roll back.
  virtual RegStatus BeginTransaction() = 0;
  virtual RegStatus CommitTransaction() = 0;
  virtual void RollbackTransaction() = 0;
};

// Scope guard for a registry transaction: rolls back unless Commit() succeeded.
class RegistryTransaction {
 public:
  explicit RegistryTransaction(Registry& registry);
  ~RegistryTransaction();
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;

  bool began() const { return began_; }
  // kOk when the transaction's writes are stored; any failure rolls back.
  RegStatus Commit();

 private:
  Registry& registry_;
  bool began_ = false;
  bool finished_ = false;
};

// ASCII case folding used for every key and value name comparison.
std::string FoldName(std::string_view name);

// Splits a key path at backslashes; false when a component is empty.
bool SplitKeyPath(std::string_view key, std::vector<std::string_view>* parts);

// UTF-16LE conversions of registry text (kSz data).
std::vector<uint8_t> Utf16FromUnits(const std::u16string& units);  // adds the terminator
std::u16string UnitsFromUtf16(std::span<const uint8_t> data);      // stops at a terminator
std::string Utf8FromUnits(std::u16string_view units);  // unpaired surrogates become U+FFFD
std::u16string UnitsFromUtf8(std::string_view text);   // malformed bytes become U+FFFD

}  // namespace zpk::platform
