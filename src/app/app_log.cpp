/*
 * Formats one printf-style line into a 480-byte buffer and sends it where the debug level and
 * client say.
 */
#include "app/app_log.h"

#include <cstdarg>

namespace zpk::app {

namespace {

constexpr int kLoggerLevel = 1;
constexpr size_t kMaxLine = 480;

}  // namespace

void AppLog::LogMessage(const char* format, ...) {
  char line[kMaxLine];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts longer output to 479 characters plus the terminator; only a formatting error
  // (negative result) drops the line.
  int length = std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  if (length < 0)
    return;
  if (debugLevel_ != 0) {
    std::fputs(line, out_);
    std::fflush(out_);
  } else if (client_ != nullptr) {
    client_->LogText(line, kLoggerLevel);
  }
}

}  // namespace zpk::app
