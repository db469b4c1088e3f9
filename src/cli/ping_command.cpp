/*
 * Implements ping. It checks the options, requires a valid client address, picks the destination
 * (the access point by default), and merges --delay, --timeout and --payload into GlobalConfig,
 * saving it when changed. It then runs a DiagEngine ping series on the engine's thread. SeriesSink
 * receives the engine's lines, counts the echo results and stops the engine after --count echoes.
 * Meanwhile the main thread polls for the end every 100 ms and stops the series on Ctrl-C. The
 * command succeeds when at least one echo succeeded.
 */
#include "cli/ping_command.h"

#include <condition_variable>
#include <csignal>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "cli/field_help.h"
#include "cli/printing_sink.h"
#include "diag/diag_engine.h"
#include "diag/event_log_client.h"
#include "diag/ping_parameters.h"
#include "platform/icmp_echo.h"
#include "session/session.h"
#include "store/record_fields.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

constexpr auto kInterruptPoll = std::chrono::milliseconds(100);
// The --json result of a series in which no echo came back, as renew reports a failed call.
constexpr int kNoReply = 1;

// Written by the signal handler and reset by InterruptGuard. It is volatile sig_atomic_t, so the
// polling loop sees the handler's store.
volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

// Installs the Ctrl-C handler for its lifetime.
class InterruptGuard {
 public:
  InterruptGuard() {
    interrupted = 0;
    // sa_flags stays zero, so SA_RESTART is not set. The earlier action is saved in previous_, and
    // the destructor puts it back.
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptGuard() { sigaction(SIGINT, &previous_, nullptr); }

 private:
  struct sigaction previous_ {};
};

// Prints the series' lines, counts results and stops the series after `count` echoes.
class SeriesSink : public diag::LineSink {
 public:
  SeriesSink(CliContext& context, diag::DiagEngine& engine, unsigned count)
      : printer_(context), engine_(engine), count_(count) {}

  void DeliverLine(std::string_view line) override {
    printer_.DeliverLine(line);
    // Lines that begin with "(" count as echo results, and those that contain " success " also
    // count as good.
    if (line.starts_with("(")) {
      if (line.find(" success ") != std::string_view::npos)
        ++good_;
      // With count 0, results_ is at least 1 after the increment, so the sink never stops the
      // series and only Ctrl-C does.
      if (++results_ == count_)
        engine_.StopPing();
    }
    // Any line that contains "End" ends the wait. ended_ is set under the mutex, so a waiter
    // cannot miss the notification between checking the flag and sleeping.
    if (line.find("End") != std::string_view::npos) {
      std::lock_guard lock(mutex_);
      ended_ = true;
      ended.notify_all();
    }
  }

  // Waits for the series' last line; true when it came within `limit`.
  bool WaitForEnd(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate is checked before sleeping, so an end that has already come returns true at
    // once.
    return ended.wait_for(lock, limit, [&] { return ended_; });
  }

  unsigned good() const { return good_; }
  const PrintingSink& printer() const { return printer_; }

 private:
  PrintingSink printer_;
  diag::DiagEngine& engine_;
  unsigned count_;
  unsigned results_ = 0;  // touched by the ping thread only
  unsigned good_ = 0;     // read after the series ended
  std::mutex mutex_;
  std::condition_variable ended;
  bool ended_ = false;
};

bool IsListedPayload(uint32_t bytes) {
  for (uint32_t listed : store::kPingPayloads) {
    if (listed == bytes)
      return true;
  }
  return false;
}

}  // namespace

void PingCommand::Configure(CLI::App& app) {
  app.add_option("DEST", destination_, "Dotted IPv4 destination (default: the access point)");
  app.add_option("--count", count_,
                 "Stop after N echoes, 0.." + std::to_string(std::numeric_limits<unsigned>::max()) +
                     " (0, the default: until Ctrl-C)");
  app.add_option("--delay", delay_,
                 "Pause after each echo in ms, " + GlobalFieldRangeText("PingDelay") +
                     " (saved in GlobalConfig)");
  app.add_option(
      "--timeout", timeout_,
      "Reply time-out in ms, " + GlobalFieldRangeText("PingTimeout") + " (saved in GlobalConfig)");
  app.add_option(
      "--payload", payload_,
      "Data bytes per echo: " + GlobalFieldRangeText("PingPayload") + " (saved in GlobalConfig)");
}

int PingCommand::Execute(CliContext& context) {
  // The payload is checked against kPingPayloads before the session opens. Delay and timeout are
  // checked later, by EditPingParameters.
  if (payload_ && !IsListedPayload(*payload_)) {
    return context.Usage("--payload must be one of 32, 64, 128, 256, 512, 1024");
  }
  session::Session* opened = context.session();
  if (opened == nullptr)
    return kExitFailed;
  session::Session& session = *opened;
  const adapter::StatusRecord status = session.ReadStatus();
  // The adapter's own address is validated first, so ping fails when there is no usable client
  // address, whatever DEST is.
  if (diag::DiagEngine::ValidateAddress(DottedAddress(status.clientIp)) != diag::kAddressValid)
    return context.Fail(store::kResultBadArgument, std::string(diag::kInvalidDeviceAddress));
  const std::string destination = destination_.empty()
                                      ? DottedAddress(status.apIp)
                                      : destination_.substr(0, diag::kPingEditMaxLength);
  if (diag::DiagEngine::ValidateAddress(destination) != diag::kAddressValid)
    return context.Fail(store::kResultBadArgument, std::string(diag::kInvalidDestinationAddress));

  store::GlobalConfig copy = session.ReadGlobalLive();
  // The texts start from the saved values and only the given options replace them, so an option
  // that is left out keeps its stored value.
  diag::PingParameterTexts texts = diag::CurrentPingTexts(copy);
  if (delay_)
    texts.delay = *delay_;
  if (timeout_)
    texts.timeout = *timeout_;
  if (payload_)
    texts.payload = *payload_;
  const diag::PingEdit edit = diag::EditPingParameters(texts, &copy);
  // kChanged saves the edited copy before the series starts, so the new values outlast this run.
  // kUnchanged writes nothing.
  switch (edit) {
    case diag::PingEdit::kInvalidDelay:
    case diag::PingEdit::kInvalidTimeout:
      return context.Fail(store::kResultBadArgument, std::string(diag::PingEditMessage(edit)));
    case diag::PingEdit::kChanged:
      if (const int result = session.globals().ApplyGlobalConfig(&copy); result != 0)
        return context.Fail(result, std::string(diag::kModificationError));
      break;
    case diag::PingEdit::kUnchanged:
      break;
  }

  std::unique_ptr<diag::EventLogClient> eventLog =
      diag::EventLogClient::Open(session.registry(), diag::kZpkComponent, diag::kTextKind8);
  diag::DiagServices services;
  services.openEcho = [] { return platform::OpenIcmpEcho(); };
  // The engine reads GlobalConfig through this callback, so it picks up the values just saved.
  services.readGlobalConfig = [&] { return session.ReadGlobalLive(); };
  services.eventLog = eventLog.get();
  diag::DiagEngine engine(std::move(services));
  // The sink is held by shared_ptr and handed to SetPingWindow.
  auto sink = std::make_shared<SeriesSink>(context, engine, count_);
  engine.SetPingWindow(sink);
  engine.SetPingDestination(destination);
  // The guard is in place before StartPing and restores the earlier SIGINT action on every return
  // below.
  InterruptGuard guard;
  if (!engine.StartPing())
    return context.Fail(store::kResultRefused, "the ping thread could not be started");
  // The wait runs in 100 ms slices so that Ctrl-C is noticed. It keeps waiting for the "End" line
  // even after StopPing, so the closing lines are delivered before the result is read.
  while (!sink->WaitForEnd(kInterruptPoll)) {
    // IsPingRunning keeps repeated polls from stopping a series that has already stopped.
    if (interrupted && engine.IsPingRunning())
      engine.StopPing();
  }
  const bool answered = sink->good() > 0;
  // With --json, every line that the PrintingSink kept goes into one document. The result is 0
  // when any echo succeeded and kNoReply otherwise.
  if (context.json())
    context.PrintJson({{"result", answered ? 0 : kNoReply}, {"lines", sink->printer().lines()}});
  return answered ? kExitOk : kExitFailed;
}

}  // namespace zpk::cli
