/*
 * Runs the renew and reconnect commands against the open session. Renew hands the
 * release-and-renew diagnostic the session's registry, the machine's IP interfaces, the live
 * global config and the adapter's client address. Reconnect gives the reconnect diagnostic the
 * radio's off and on calls. Both send their output to a PrintingSink, whose kept lines become the
 * JSON document's "lines". A missing session ends either command with kExitFailed before anything
 * runs.
 */
#include "cli/renew_command.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "adapter/radio_control.h"
#include "cli/printing_sink.h"
#include "diag/reconnect.h"
#include "diag/release_renew.h"
#include "platform/ip_interfaces.h"
#include "session/session.h"
#include "store/store_results.h"

namespace zpk::cli {

namespace {

// With --json this writes result 0 and the lines the sink kept; without it only the exit code
// comes from here.
int Finish(CliContext& context, const PrintingSink& sink) {
  if (context.json())
    context.PrintJson({{"result", 0}, {"lines", sink.lines()}});
  return kExitOk;
}

// The "result" value of renew's JSON failure document, kept apart from the process exit code
// kExitFailed.
constexpr int kCallFailed = 1;
constexpr const char* kRenewFailed = "the release or renew of an address failed";
constexpr const char* kNoAdapterRenewed = "the adapter's own address was not renewed";

}  // namespace

int RenewCommand::Execute(CliContext& context) {
  session::Session* opened = context.session();
  if (opened == nullptr)
    return kExitFailed;
  session::Session& session = *opened;
  platform::SystemIpInterfaces interfaces;
  diag::ReleaseRenewServices services;
  services.registry = &session.registry();
  services.interfaces = &interfaces;
  // Both lambdas capture session by reference and read live values each time the diagnostic calls
  // them, so they must not outlive this call.
  services.readGlobalConfig = [&] { return session.ReadGlobalLive(); };
  services.clientAddress = [&] {
    const adapter::StatusRecord status = session.ReadStatus();
    std::array<uint8_t, 4> ip{};
    // The first four bytes of the fresh status record's client IP are taken as the IPv4 address.
    std::memcpy(ip.data(), status.clientIp, ip.size());
    return ip;
  };
  PrintingSink sink(context);
  // The answer is kept until after the run, so a renew that completes while no adapter answered
  // still fails.
  const bool adapterAnswers = context.NoteWhenNoAdapter("");
  const bool done = diag::RunReleaseRenew(services, sink);
  if (!done || !adapterAnswers) {
    // A failed run comes first: done false gives kRenewFailed even when the adapter also did not
    // answer, and only done without an adapter gives kNoAdapterRenewed.
    const char* failure = done ? kNoAdapterRenewed : kRenewFailed;
    context.Error(failure);
    if (context.json())
      context.PrintJson({{"result", kCallFailed}, {"error", failure}, {"lines", sink.lines()}});
    return kExitFailed;
  }
  return Finish(context, sink);
}

int ReconnectCommand::Execute(CliContext& context) {
  session::Session* opened = context.session();
  if (opened == nullptr)
    return kExitFailed;
  session::Session& session = *opened;
  store::ConfigIndex index = 0;
  char name[store::kNameWidth] = {};
  session.store().GetActiveConfig(&index, name);
  // Reconnect is refused with kResultRefused while the active config's name equals the third-party
  // config name.
  if (std::strcmp(name, store::kThirdPartyConfigName) == 0)
    return context.Fail(store::kResultRefused,
                        "Reconnect is not available while ThirdPartyConfig is in force.");
  adapter::RadioControl& radio = session.radio();
  PrintingSink sink(context);
  // The radio state is the live global value at this moment. The two lambdas switch the radio
  // through the session's RadioControl, and the session clock is handed over for the timing.
  diag::RunReconnect(session.ReadGlobalLive().RadioState,
                     {[&] { return radio.RadioOff(); }, [&] { return radio.RadioOn(); }},
                     session.clock(), sink);
  return Finish(context, sink);
}

}  // namespace zpk::cli
