/*
 * Checks the page's ping texts and applies them to a copy of the global configuration.
 * CurrentPingTexts gives the starting texts. EditPingParameters compares each edited text with the
 * copy's value written as decimal, and parses and stores only the texts that differ.
 * PingEditMessage turns a failure result into the message the page shows.
 */
#include "diag/ping_parameters.h"

#include <algorithm>
#include <limits>

namespace zpk::diag {

namespace {

bool AllDigits(std::string_view text) {
  // Returns true for an empty text, so callers test for emptiness separately.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

uint32_t DecimalValue(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits)
    value = std::min<uint64_t>(value * 10 + static_cast<uint64_t>(c - '0'),
                               std::numeric_limits<uint32_t>::max());
  return static_cast<uint32_t>(value);
}

std::string_view Cut(const std::string& text) {
  return std::string_view(text).substr(0, kPingEditMaxLength);
}

}  // namespace

PingParameterTexts CurrentPingTexts(const store::GlobalConfig& global) {
  return {std::to_string(global.PingDelay), std::to_string(global.PingTimeout), global.PingPayload};
}

PingEdit EditPingParameters(const PingParameterTexts& texts, store::GlobalConfig* copy) {
  bool changed = false;
  const std::string_view delay = Cut(texts.delay);
  // The comparison is on text. "007" differs from "7", so it is parsed and sets changed even
  // though the value stays 7. An empty delay always differs, because to_string never returns
  // empty, and is then refused.
  if (delay != std::to_string(copy->PingDelay)) {
    if (delay.empty() || !AllDigits(delay))
      return PingEdit::kInvalidDelay;
    copy->PingDelay = DecimalValue(delay);
    changed = true;
  }
  const std::string_view timeout = Cut(texts.timeout);
  // An empty time-out is refused before any comparison, even though the delay may already have
  // been written to the copy.
  if (timeout.empty())
    return PingEdit::kInvalidTimeout;
  if (timeout != std::to_string(copy->PingTimeout)) {
    if (!AllDigits(timeout))
      return PingEdit::kInvalidTimeout;
    copy->PingTimeout = DecimalValue(timeout);
    changed = true;
  }
  // With no payload selected, the current payload is kept.
  if (texts.payload && *texts.payload != copy->PingPayload) {
    copy->PingPayload = *texts.payload;
    changed = true;
  }
  return changed ? PingEdit::kChanged : PingEdit::kUnchanged;
}

std::string_view PingEditMessage(PingEdit edit) {
  switch (edit) {
    case PingEdit::kInvalidDelay:
      return kInvalidPingDelay;
    case PingEdit::kInvalidTimeout:
      return kInvalidPingTimeout;
    case PingEdit::kUnchanged:
    case PingEdit::kChanged:
      return {};
  }
  // Reached only for values outside the four named results.
  return {};
}

}  // namespace zpk::diag
