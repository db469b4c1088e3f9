#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

// The output list of the Ping Tools view, in which ping, release/renew and reconnect narrate, and
// the two indicator pictures beside the channel line that show the newest and the previous
// result of a narration.

namespace zpk::diagnostics {

inline constexpr size_t kOutputLines = 80;

enum class Indicator { kHidden, kSuccess, kFailure, kPreviousSuccess, kPreviousFailure };

class OutputList {
 public:
  // Appends a line (UTF-8), dropping the oldest first when the list is full; the new line is
  // the selected one.
  void Append(std::string line);
  // Appends a narration line of the diagnostics engine (8-bit text, cut to 80 characters) and
  // updates the indicators: a line with "End" hides them, any other line shows its result
  // ("fail" in it is a failure) beside the previous one.
  void AppendNarration(std::string_view line);

  const std::deque<std::string>& lines() const { return lines_; }
  // The index of the selected (newest) line; meaningless while the list is empty.
  size_t selected() const { return lines_.size() - 1; }
  const std::array<Indicator, 2>& indicators() const { return indicators_; }

 private:
  void ShowResult(bool success);

  std::deque<std::string> lines_;
  std::array<Indicator, 2> indicators_{Indicator::kHidden, Indicator::kHidden};
  bool swapped_ = false;          // the newest result goes to the second picture
  bool previousSuccess_ = false;  // the previous narration line was a success
};

}  // namespace zpk::diagnostics
