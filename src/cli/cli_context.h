#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>

#include "session/session.h"

namespace zpk::cli {

// What every command works with: the session (opened on first use, so that --help and parse
// errors need no store), the output streams and the global options.
class CliContext {
 public:
  CliContext(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }
  bool json() const { return json_; }
  void set_json(bool json) { json_ = json; }
  void set_session_options(session::SessionOptions options) { options_ = std::move(options); }

  // The session, opened on first call. Returns nullptr when the registry cannot be opened; the
  // reason is written to err() once.
  session::Session* session();
  // The session's registry; nullptr as for session().
  platform::Registry* registry() { return session() ? &session()->registry() : nullptr; }

  // The --admin-password-file option ("-" for standard input), or empty: every command takes it,
  // and those that need administrator mode read the password from it.
  const std::string& admin_password_file() const { return adminPasswordFile_; }
  void set_admin_password_file(std::string file) { adminPasswordFile_ = std::move(file); }

  // True when the adapter's driver answers a query (false too when no session opens).
  bool AdapterAnswers();
  // When no adapter answers, says on err() where it looked, followed by `consequence` ("the
  // adapter did not get the change"). Returns whether an adapter answered.
  bool NoteWhenNoAdapter(const std::string& consequence);

  // Writes "Error: <message>" on err().
  void Error(const std::string& message);
  // Reports a refused or failed command: the message on err() and, with --json, a document
  // {"result": resultCode, "error": message} on out(). Returns kExitFailed.
  int Fail(int resultCode, const std::string& message);
  // Reports a value or argument of the wrong form, found after parsing: the message on err()
  // and, with --json, {"result": 6, "error": message} on out(). Returns kExitUsage.
  int Usage(const std::string& message);
  // Writes one JSON document (with a newline) on out().
  void PrintJson(const nlohmann::json& document);
  // The same for a document whose members keep the order they were added in.
  void PrintOrderedJson(const nlohmann::ordered_json& document);
  // Ends a command run with its exit status. With --json, a command that failed without printing
  // its document gets one here: {"result": 6, "error": ...} for a usage error, {"result": 4,
  // ...} for any other failure, with the last error message.
  int Conclude(int status);

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool json_ = false;
  session::SessionOptions options_;
  std::unique_ptr<session::Session> session_;
  bool openFailed_ = false;
  std::string adminPasswordFile_;
  bool jsonPrinted_ = false;
  std::string lastError_;
};

}  // namespace zpk::cli
