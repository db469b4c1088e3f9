// Feeds arbitrary bytes to the logging service's message parser.
#include <cstddef>
#include <cstdint>

#include "diag/log_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto message = zpk::diag::ParseLogMessage({data, size});
  if (message && message->text.size() != message->header.textLength)
    __builtin_trap();
  return 0;
}
