/*
 * Writes one log line to stderr, serialised by a static mutex and flushed at once.
 */
#include "sim/sim_context.h"

namespace zpk::sim {

void LogLine(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fprintf(stderr, "mrwsimd: %s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace zpk::sim
