// User text narrowed into an 8-bit record field: never past the field, always terminated, and
// widened back to valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "session/text_narrowing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  char field[34];
  std::memset(field, 0x55, sizeof field);
  const auto narrowing = zpk::session::NarrowToField(text, field, sizeof field - 1);
  // The byte past the field stays untouched; the field is terminated.
  if (field[sizeof field - 1] != 0x55 || field[narrowing.length] != '\0')
    std::abort();
  const std::string wide = zpk::session::WidenField(field, sizeof field - 1);
  bool unrepresentable = true;
  if (zpk::session::NarrowText(wide, &unrepresentable) !=
          std::string_view(field, narrowing.length) ||
      unrepresentable) {
    std::abort();
  }
  return 0;
}
