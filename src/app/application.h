#pragma once

// The window program: single instance, language, start-up bootstrap, logger, first-run
// preferences, then the main window until it closes. Returns the exit code (0 also for a second
// copy that only raised the first one's window).

namespace zpk::app {

int RunApplication(int argc, char** argv);

}  // namespace zpk::app
