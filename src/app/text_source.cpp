/*
 * Searches the own tables in order: the first table holding the number wins, and an unknown number
 * gives an empty string.
 */
#include "app/text_source.h"

namespace zpk::app {

std::string OwnTexts::Load(int number) const {
  for (std::span<const TextEntry> table : tables_) {
    for (const TextEntry& entry : table) {
      if (entry.number == number)
        return std::string(entry.text);
    }
  }
  return {};
}

}  // namespace zpk::app
