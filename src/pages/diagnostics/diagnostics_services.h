#pragma once

#include "app/prompt.h"
#include "app/text_source.h"
#include "diag/diag_engine.h"
#include "session/session.h"

namespace zpk::diagnostics {

// What the diagnostics page works with; all of it outlives the page.
struct DiagnosticsServices {
  const app::TextSource& texts;
  session::Session& session;
  diag::DiagEngine& engine;
  app::Prompt& prompt;
  app::AdminGate& adminGate;
  // The Utilities buttons' height in pixels; 0 keeps their own.
  int utilitiesButtonHeight = 0;
};

}  // namespace zpk::diagnostics
