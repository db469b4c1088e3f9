#pragma once

#include "adapterside/logging_service.h"

// The simulator serves the adapter side's logging service unchanged.

namespace zpk::sim {

using adapterside::FormatLogLine;
using adapterside::LoggingOptions;
using adapterside::LoggingService;

}  // namespace zpk::sim
