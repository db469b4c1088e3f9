#pragma once

// How the stored preferences size the Manage Profiles sheet's pages, and which of their sizes a
// page uses in each orientation.

namespace zpk::pages::profiles {

// The preferences, as pixel heights; 0 keeps a control's own height.
struct EditorLayout {
  int landscapeButtonHeight = 0;  // the page's own subkey
  int portraitButtonHeight = 0;   // "Config\Profile", shared by both pages
  bool largeList = false;  // a large screen is configured: a larger list font and taller rows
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

}  // namespace zpk::pages::profiles
