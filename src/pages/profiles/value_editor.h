#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a page offers for the selected row of its property list: a drop-down of entries or a
// text box, shown in the one place beside the list.

namespace zpk::pages {

struct ValueEditor {
  enum class Kind { kCombo, kEdit };

  Kind kind = Kind::kCombo;
  std::vector<std::string> entries;  // kCombo, UTF-8
  int selected = -1;                 // kCombo: the preselected entry, -1 for none
  std::string text;                  // kEdit: the box's text, UTF-8
  size_t maxLength = 0;              // kEdit: characters the box takes; 0 for no limit
  bool masked = false;               // kEdit: "*" for every character
  bool enabled = false;
};

}  // namespace zpk::pages
