#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "diag/line_sink.h"

// What the diagnostics commands share: a sink that prints narration lines as they come.

namespace zpk::cli {

// "%d.%d.%d.%d" of four address bytes.
std::string DottedAddress(const uint8_t* bytes);

// Prints each line on its own line at once; with --json keeps them for the closing document.
class PrintingSink : public diag::LineSink {
 public:
  explicit PrintingSink(CliContext& context) : context_(context) {}
  void DeliverLine(std::string_view line) override;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  CliContext& context_;
  std::vector<std::string> lines_;
};

}  // namespace zpk::cli
