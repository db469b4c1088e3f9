#pragma once

#include <string>

// Secrets (passwords, pass phrases, keys) come from a file or standard input, never from the
// command line.

namespace zpk::cli {

// The name that stands for standard input.
inline constexpr const char* kStandardInput = "-";

// Reads the secret in `source` (a file name or "-"), without one trailing line end. False, with
// the reason in *error, when it cannot be read.
bool ReadSecret(const std::string& source, std::string* secret, std::string* error);

// Asks on the terminal with echo off. False when there is no terminal.
bool PromptSecret(const std::string& prompt, std::string* secret);

}  // namespace zpk::cli
