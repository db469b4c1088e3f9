#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "adapter/adapter_status.h"
#include "cli/cli_context.h"
#include "diag/line_sink.h"
#include "store/config_store.h"
#include "store/global_settings.h"
#include "store/registry_access.h"

// What the diagnostics commands share: the store and the adapter status over the context's
// registry and driver, and a sink that prints narration lines as they come.

namespace zpk::cli {

class DiagSession {
 public:
  DiagSession(CliContext& context, platform::Registry& registry)
      : access(registry),
        status(context.driver(), access, context.network_adapters()),
        globals(access, context.driver(), status),
        store(access, globals, context.driver(), status) {}

  // The GlobalConfig the pages work with (defaults for missing values, live radio state).
  store::GlobalConfig ReadGlobalLive();
  adapter::StatusRecord ReadStatus();

  store::RegistryAccess access;
  adapter::AdapterStatus status;
  store::GlobalSettings globals;
  store::ConfigStore store;
};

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
