/*
 * Zeroes memory through explicit_bzero and skips a null pointer.
 */
#include "platform/secret_bytes.h"

#include <string.h>

namespace zpk::platform {

void WipeMemory(void* data, size_t size) {
  if (data != nullptr)
    explicit_bzero(data, size);
}

}  // namespace zpk::platform
