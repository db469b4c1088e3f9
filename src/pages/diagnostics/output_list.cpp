/*
 * Keeps a bounded list of output lines and the two indicator pictures. Narration lines go through
 * AppendNarration, which appends the text and then either hides both pictures or calls ShowResult,
 * which alternates the picture that holds the newest result.
 */
#include "pages/diagnostics/output_list.h"

#include "session/text_narrowing.h"

namespace zpk::diagnostics {

namespace {

constexpr size_t kNarrationCharacters = 80;

}  // namespace

void OutputList::Append(std::string line) {
  if (lines_.size() >= kOutputLines)
    lines_.pop_front();
  lines_.push_back(std::move(line));
}

void OutputList::AppendNarration(std::string_view line) {
  Append(session::WidenLatin1(line.substr(0, kNarrationCharacters)));
  if (line.find("End") != std::string_view::npos) {
    indicators_ = {Indicator::kHidden, Indicator::kHidden};
    return;
  }
  ShowResult(line.find("fail") == std::string_view::npos);
}

void OutputList::ShowResult(bool success) {
  const Indicator newest = success ? Indicator::kSuccess : Indicator::kFailure;
  const Indicator previous =
      previousSuccess_ ? Indicator::kPreviousSuccess : Indicator::kPreviousFailure;
  // Trace from the initial state: ShowResult(true) gives {kSuccess, kPreviousFailure}, then
  // ShowResult(false) gives {kPreviousSuccess, kFailure}, because swapped_ flips after each call.
  indicators_ = swapped_ ? std::array{previous, newest} : std::array{newest, previous};
  previousSuccess_ = success;
  swapped_ = !swapped_;
}

}  // namespace zpk::diagnostics
