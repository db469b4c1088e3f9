#pragma once

#include "diag/diag_engine.h"
#include "pages/diagnostics/ping_tools_model.h"
#include "session/session.h"

namespace zpk::diagnostics {

// The ping controls over the session's store and the diagnostics engine. Blocking: the window
// calls it off its own thread.
class SessionPingBackend : public PingBackend {
 public:
  SessionPingBackend(session::Session& session, diag::DiagEngine& engine)
      : session_(session), engine_(engine) {}

  store::GlobalConfig ReadGlobal() override { return session_.ReadGlobalLive(); }
  std::string ActiveConfigName() override;
  int ApplyGlobal(store::GlobalConfig* record) override;
  bool StartPing(const std::string& destination) override;
  void StopPing() override { engine_.StopPing(); }
  bool IsPingRunning() override { return engine_.IsPingRunning(); }
  std::vector<std::string> PingHistory() override { return engine_.GetPingHistory(); }

 private:
  session::Session& session_;
  diag::DiagEngine& engine_;
};

}  // namespace zpk::diagnostics
