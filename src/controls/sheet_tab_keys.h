#pragma once

#include <QTabWidget>

namespace zpk::controls {

// Ctrl+Tab and Ctrl+PgDn bring the sheet's next page to the front, Ctrl+Shift+Tab and Ctrl+PgUp
// the previous one, wrapping round and skipping disabled pages, whichever control of the sheet has
// the focus. Lists and tables would otherwise take these keys to move their own selection.
void AddTabSwitchKeys(QTabWidget& tabs);

}  // namespace zpk::controls
