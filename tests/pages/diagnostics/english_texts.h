#pragma once

#include "app/text_source.h"
#include "pages/connection/connection_texts.h"
#include "pages/diagnostics/diagnostics_texts.h"

namespace zpk::diagnostics::testing {

// The program's own English table of the areas the diagnostics page shows.
inline const app::OwnTexts& EnglishTexts() {
  static const app::OwnTexts texts({connection::ConnectionTexts(), DiagnosticsTexts()});
  return texts;
}

}  // namespace zpk::diagnostics::testing
