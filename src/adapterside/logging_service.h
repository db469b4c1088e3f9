#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "adapterside/service.h"
#include "diag/log_message.h"
#include "platform/unix_socket.h"

// The local logging service: serves the pipe "\\.\pipe\IB_Queue" (a sequenced-packet socket in
// the runtime directory), checks each message's header and writes it as one line to its log
// file and, when asked, to standard output. Malformed messages are counted on the daemon's
// own log and dropped.

namespace zpk::adapterside {

struct LoggingOptions {
  std::string logPath;  // appended to; created owner-only
  bool toStdout = false;
};

class LoggingService : public Service {
 public:
  LoggingService(std::string runtimeDir, LoggingOptions options)
      : runtimeDir_(std::move(runtimeDir)), options_(std::move(options)) {}
  ~LoggingService() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void Serve();
  void Accept();
  // False when the client has gone.
  bool ReadClient(int fd);
  void Record(const diag::LogMessage& message);

  std::string runtimeDir_;
  LoggingOptions options_;
  std::string pipePath_;
  platform::Fd listener_;
  std::vector<platform::Fd> clients_;  // only the service thread touches them
  std::FILE* log_ = nullptr;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// One log line: local time with milliseconds, the component's tag, the sender's thread, the
// message flags and the text without its line end; bytes outside printable ASCII become '.'.
// Example: "2026-12-16 11:45:02.123 ZPK [4711] flags 0 PING_START".
std::string FormatLogLine(const diag::LogMessage& message,
                          std::chrono::system_clock::time_point when);

}  // namespace zpk::adapterside
