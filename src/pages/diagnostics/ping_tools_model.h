#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/prompt.h"
#include "app/text_source.h"
#include "pages/diagnostics/output_list.h"
#include "store/records.h"

// The ping controls of the Ping Tools view: the start checks, saving changed parameters, and
// Start/Stop over the diagnostics engine.

namespace zpk::diagnostics {

// What the ping controls work with; the window answers each call off its own thread.
class PingBackend {
 public:
  virtual ~PingBackend() = default;
  // The current GlobalConfig (live radio state) and the name of the configuration in force.
  virtual store::GlobalConfig ReadGlobal() = 0;
  virtual std::string ActiveConfigName() = 0;
  // Checks, stores and announces the record; 0 when done.
  virtual int ApplyGlobal(store::GlobalConfig* record) = 0;
  // Stores the destination and starts a series; false when none was started.
  virtual bool StartPing(const std::string& destination) = 0;
  virtual void StopPing() = 0;
  virtual bool IsPingRunning() = 0;
  // The lines of the running series so far.
  virtual std::vector<std::string> PingHistory() = 0;
};

// The payload sizes the list offers, in order.
inline constexpr std::array<uint32_t, 6> kPayloadSizes = {32, 64, 128, 256, 512, 1024};

class PingToolsModel {
 public:
  PingToolsModel(const app::TextSource& texts, PingBackend& backend, app::Prompt& prompt,
                 OutputList& output);

  // The page opens: a series that still runs shows "Stop" and the lines it has sent so far.
  void Open();
  // The view is entered: the parameters are read afresh and shown.
  void Enter();
  // Start (with the checks) or Stop. `clientIp` is the adapter's own address; the texts are the
  // edits' contents (UTF-8); `payloadIndex` the selected payload entry, if any.
  void StartStop(const std::array<uint8_t, 4>& clientIp, const std::string& destination,
                 const std::string& delay, const std::string& timeout,
                 std::optional<size_t> payloadIndex);

  const std::string& buttonText() const { return buttonText_; }
  const std::string& delayText() const { return delayText_; }
  const std::string& timeoutText() const { return timeoutText_; }
  std::optional<size_t> payloadIndex() const { return payloadIndex_; }
  // Reconnect is not offered while ThirdPartyConfig is in force (and stays off once it was not).
  bool reconnectEnabled() const { return reconnectEnabled_; }
  // The radio state that Reconnect acts on: as read when the view was entered.
  uint32_t radioState() const { return copy_.RadioState; }
  // The payload list's entries.
  std::vector<std::string> PayloadEntries() const;

 private:
  void Start(const std::array<uint8_t, 4>& clientIp, const std::string& destination,
             const std::string& delay, const std::string& timeout,
             std::optional<size_t> payloadIndex);
  bool SaveParameters(const std::string& delay, const std::string& timeout,
                      std::optional<size_t> payloadIndex);
  void ShowCopy();

  const app::TextSource& texts_;
  PingBackend& backend_;
  app::Prompt& prompt_;
  OutputList& output_;
  store::GlobalConfig copy_{};
  std::string buttonText_;
  std::string delayText_;
  std::string timeoutText_;
  std::optional<size_t> payloadIndex_;
  bool reconnectEnabled_ = true;
};

}  // namespace zpk::diagnostics
