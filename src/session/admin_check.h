#pragma once

#include <string_view>

#include "session/session.h"

// Entering administrator mode, as both front ends do before a configuration change: the store
// must be writable, and the administrator password is asked unless AdminOverride is set.

namespace zpk::session {

inline constexpr const char* kNoWriteAccessText =
    "You must run ZPK as an administrator in order to configure ZPK settings.";
inline constexpr const char* kIncorrectPasswordText = "Incorrect Password";
inline constexpr const char* kPasswordPromptText = "Enter Password to configure.";

enum class AdminEntry {
  kGranted,         // AdminOverride is set: no password is asked
  kPasswordNeeded,  // ask for the password and check it with CheckAdminPassword
  kNoWriteAccess,   // the configuration cannot be written: refuse with kNoWriteAccessText
};

// True when the configuration can be written (a probe write into the GlobalConfig key).
bool CanWriteConfiguration(Session& session);

// The first step of entering administrator mode.
AdminEntry BeginAdminEntry(Session& session);

// True when `typed` is the administrator password (compared in constant time); false refuses
// with kIncorrectPasswordText.
bool CheckAdminPassword(Session& session, std::string_view typed);

}  // namespace zpk::session
