#pragma once

#include <string>

// The adapter daemon's own log: one line per event on standard error, prefixed with the daemon's
// name and serialised across threads.

namespace zpk::adapterside {

// Names the daemon in every later line ("mrwsimd" until set).
void SetLogName(const std::string& name);
void LogLine(const std::string& line);

}  // namespace zpk::adapterside
