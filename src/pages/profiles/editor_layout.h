#pragma once

#include "app/grid_cell.h"

// How the stored preferences size the Manage Profiles sheet's pages, which of their sizes a page
// uses in each orientation, and where each page's controls stand: in landscape the list on the
// left and the other controls in a column beside it; in portrait the controls in lines above and
// below the list.

namespace zpk::pages::profiles {

// The preferences, as pixel heights; 0 keeps a control's own height.
struct EditorLayout {
  int landscapeButtonHeight = 0;  // the page's own subkey
  int portraitButtonHeight = 0;   // "Config\Profile", shared by both pages
  // A screen size is configured: the sheet takes it, and the list gets a larger font and taller
  // rows and scrolls sideways rather than widen the sheet beyond the screen.
  bool fixedScreen = false;
};

struct ControlHeights {
  int button = 0;    // 0: the button's own height
  int dropDown = 0;  // height of the drop-downs and their items; 0: their own
};

// Tall landscape buttons (above 60 pixels) bring the drop-downs along, 15 pixels lower so that
// they still read as fields beside the buttons.
ControlHeights ControlHeightsFor(const EditorLayout& layout, bool landscape);

// A page is laid out in landscape when it is wider than tall.
inline bool IsLandscape(int width, int height) {
  return width > height;
}

// The "Profile" page: the drop-down with its label, "New" and "Delete", the list, the selected
// row's label, its value editor (drop-down and text box share one cell, only one shows) and
// "Commit".
struct ProfileEditorArrangement {
  app::GridCell profileLabel;
  app::GridCell profileDropDown;
  app::GridCell newButton;
  app::GridCell deleteButton;
  app::GridCell list;
  app::GridCell valueLabel;
  app::GridCell valueEditor;
  app::GridCell commit;
  app::GridStretches stretches;
  int lineGap = -1;  // portrait: the space above, between and below the lines; -1: the style's
};

ProfileEditorArrangement ArrangeProfileEditor(int width, int height);

// The "Globals" page: the selected row's label, its value editor, "Commit", the list and
// "Channels".
struct GlobalsArrangement {
  app::GridCell valueLabel;
  app::GridCell valueEditor;
  app::GridCell commit;
  app::GridCell list;
  app::GridCell channels;
  app::GridStretches stretches;
  int lineGap = -1;            // as for the profile editor
  int valueLabelMaxWidth = 0;  // 0: no limit
  int commitMaxWidth = 0;      // 0: no limit
};

GlobalsArrangement ArrangeGlobals(int width, int height);

}  // namespace zpk::pages::profiles
