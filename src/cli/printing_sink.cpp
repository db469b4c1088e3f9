/*
 * Formats four address bytes as dotted text, and prints each narration line at once or, with
 * --json, keeps it for the final document.
 */
#include "cli/printing_sink.h"

#include <cstdio>

namespace zpk::cli {

std::string DottedAddress(const uint8_t* bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

void PrintingSink::DeliverLine(std::string_view line) {
  if (context_.json()) {
    lines_.emplace_back(line);
    return;
  }
  context_.out() << line << std::endl;
}

}  // namespace zpk::cli
