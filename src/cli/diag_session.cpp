/*
 * Implements DiagSession's two readers, which fill zero-initialised records, together with the
 * dotted-address formatter and PrintingSink's line delivery.
 */
#include "cli/diag_session.h"

#include <cstdio>

namespace zpk::cli {

store::GlobalConfig DiagSession::ReadGlobalLive() {
  store::GlobalConfig record{};
  globals.ReadGlobalConfigLive(&record);  // a failed radio query keeps the stored RadioState
  return record;
}

adapter::StatusRecord DiagSession::ReadStatus() {
  adapter::StatusRecord record{};
  status.GetAdapterStatus(&record);
  return record;
}

std::string DottedAddress(const uint8_t* bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

void PrintingSink::DeliverLine(std::string_view line) {
  if (context_.json()) {
    lines_.emplace_back(line);
    return;
  }
  context_.out() << line << std::endl;
}

}  // namespace zpk::cli
