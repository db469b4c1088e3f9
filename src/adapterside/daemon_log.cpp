/*
 * Keeps the log name and its mutex in function-local statics created on first use. Every rename
 * and every write takes that mutex, so lines from different threads never interleave, and each
 * line is flushed at once.
 */
#include "adapterside/daemon_log.h"

#include <cstdio>
#include <mutex>

namespace zpk::adapterside {

namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& LogName() {
  static std::string name = "mrwsimd";
  return name;
}

}  // namespace

void SetLogName(const std::string& name) {
  std::lock_guard lock(LogMutex());
  LogName() = name;
}

void LogLine(const std::string& line) {
  std::lock_guard lock(LogMutex());
  std::fprintf(stderr, "%s: %s\n", LogName().c_str(), line.c_str());
  std::fflush(stderr);
}

}  // namespace zpk::adapterside
