#pragma once

#include <string>

#include "mrwd/wpa_reply.h"

// Follows one authentication through wpa_supplicant's events and says how it ended and why:
// the reason a user or an administrator needs when a profile does not connect.

namespace zpk::mrwd {

enum class AuthenticationState { kPending, kSucceeded, kFailed };

class AuthenticationOutcome {
 public:
  // Takes the next event of the interface; events after the end change nothing.
  void Feed(const SupplicantEvent& event);
  AuthenticationState state() const { return state_; }
  // Why it failed (empty while pending or after success).
  const std::string& reason() const { return reason_; }

 private:
  void Fail(std::string reason);

  AuthenticationState state_ = AuthenticationState::kPending;
  std::string reason_;
  bool methodSelected_ = false;
  std::string certificateError_;
  std::string methodMessage_;
};

}  // namespace zpk::mrwd
