#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Numbered texts. Every text a page shows has a number; the language module holds translations
// under the same numbers, and the program's own table holds the English texts.

namespace zpk::app {

struct TextEntry {
  int number;
  std::string_view text;  // UTF-8
};

// Where pages and models load their texts from.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // The text with this number (UTF-8); empty when no table holds it.
  virtual std::string Load(int number) const = 0;
};

// The program's own string table: the tables of every area of the window together.
class OwnTexts : public TextSource {
 public:
  explicit OwnTexts(std::vector<std::span<const TextEntry>> tables) : tables_(std::move(tables)) {}
  std::string Load(int number) const override;
  const std::vector<std::span<const TextEntry>>& tables() const { return tables_; }

 private:
  std::vector<std::span<const TextEntry>> tables_;
};

}  // namespace zpk::app
