#include "mrwd/authentication_outcome.h"

namespace zpk::mrwd {
namespace {

constexpr int kWarningLevel = 4;
constexpr std::string_view kFailureMessage = "failure message";

}  // namespace

void AuthenticationOutcome::Feed(const SupplicantEvent& event) {
  if (state_ != AuthenticationState::kPending)
    return;
  switch (event.kind) {
    case EventKind::kEapMethod:
      methodSelected_ = true;
      return;
    case EventKind::kConnected:
      state_ = AuthenticationState::kSucceeded;
      return;
    case EventKind::kEapFailure:
      if (!certificateError_.empty())
        Fail("the server's certificate was rejected: " + certificateError_);
      else if (!methodMessage_.empty())
        Fail("the server rejected the credentials: " + methodMessage_);
      else if (methodSelected_)
        Fail("the server rejected the credentials");
      else
        Fail("the server refused the identity or offered no method the profile allows");
      return;
    case EventKind::kSsidTempDisabled:
      Fail("the network was disabled for a while after a failure: " + event.Param("reason"));
      return;
    case EventKind::kEapOther:
      if (event.name == "CTRL-EVENT-EAP-TLS-CERT-ERROR")
        certificateError_ = event.Param("err");
      return;
    case EventKind::kOther:
      // A method's own complaint, e.g. "EAP-MSCHAPV2: failure message: 'FAILED' (... error 691)".
      if (event.level == kWarningLevel && event.text.find(kFailureMessage) != std::string::npos)
        methodMessage_ = event.name + " " + event.text;
      return;
    case EventKind::kEapSuccess:  // the port opens with CTRL-EVENT-CONNECTED
    case EventKind::kDisconnected:
    case EventKind::kEapStarted:
    case EventKind::kSsidReenabled:
    case EventKind::kScanStarted:
    case EventKind::kScanResults:
    case EventKind::kScanFailed:
    case EventKind::kNetworkNotFound:
    case EventKind::kStateChange:
    case EventKind::kTerminating:
      return;
  }
}

void AuthenticationOutcome::Fail(std::string reason) {
  state_ = AuthenticationState::kFailed;
  reason_ = std::move(reason);
}

}  // namespace zpk::mrwd
