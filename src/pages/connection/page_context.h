#pragma once

#include <functional>

#include "app/preferences.h"
#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/connection/scan_dialog_model.h"
#include "session/session.h"

namespace zpk::connection {

// What the main page and the dialogs it opens work with; all of it outlives them.
struct PageContext {
  session::Session& session;
  // One scan, on the scan dialog's worker (ScanAround in the product).
  std::function<ScanOutcome()> scan;
  const app::TextSource& texts;
  const app::Preferences& preferences;
  // Whether the user may write the configuration; it may wait for the registry (workers only).
  std::function<bool()> canWriteConfig;
  app::Prompt& prompt;
  app::AdminGate& gate;
};

}  // namespace zpk::connection
