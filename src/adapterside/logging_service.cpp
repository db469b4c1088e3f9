/*
 * Receives log messages as packets on a Unix sequenced-packet socket and appends each as one
 * formatted line to a log file, optionally echoing it to standard output. Start opens the file and
 * the listening socket, then runs Serve on its own thread. Serve polls the listener and the
 * clients, and ReadClient drains their packets into Record. Stop sets the flag, joins the thread,
 * then releases the clients, the socket and the file.
 */
#include "adapterside/logging_service.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>

#include "adapterside/daemon_log.h"
#include "diag/event_log_client.h"
#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr size_t kMaxClients = 64;
// Larger than any valid message, so an oversized one shows up as truncated.
constexpr size_t kReceiveBufferSize = 2 * diag::kLogMessageBufferSize;

platform::Fd ListenSeqpacket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for the terminating NUL, which the zeroed address supplies.
  if (path.size() >= sizeof address.sun_path)
    return {};
  std::memcpy(address.sun_path, path.data(), path.size());
  platform::Fd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!fd.valid())
    return {};
  ::unlink(path.c_str());
  // The unlink just before this removes a socket file left from an earlier run, which would
  // otherwise make bind fail.
  if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd.get(), 16) != 0)
    return {};
  return fd;
}

std::FILE* OpenLog(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0)
    return nullptr;
  std::FILE* file = ::fdopen(fd, "a");
  // If fdopen fails, the raw descriptor is closed here because no FILE owns it.
  if (file == nullptr)
    ::close(fd);
  return file;
}

}  // namespace

std::string FormatLogLine(const diag::LogMessage& message,
                          std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  // Milliseconds within the second: 1,700,000,000,123 ms since the epoch gives 123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  std::tm local{};
  ::localtime_r(&seconds, &local);
  char stamp[40];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

  // 16-bit text keeps only the bytes at even offsets, so the bytes 'H',0,'i',0 become "Hi".
  const size_t step = message.header.kind == diag::kTextKind16 ? 2 : 1;
  std::string text;
  for (size_t i = 0; i < message.text.size(); i += step)
    text.push_back(static_cast<char>(message.text[i]));
  // Only trailing CR/LF are removed; any embedded ones become '.' in the loop below.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  for (char& c : text) {
    if (c < 0x20 || c > 0x7E)
      c = '.';
  }
  const auto& row = diag::LogComponentRow(static_cast<int>(message.header.component));
  char head[96];
  std::snprintf(head, sizeof head, "%s.%03d %.*s [%u] flags %u ", stamp, static_cast<int>(millis),
                static_cast<int>(row.tag.size()), row.tag.data(), message.header.threadId,
                message.header.flags);
  return head + text;
}

bool LoggingService::Start(std::string* error) {
  pipePath_ = platform::PipeSocketPath(runtimeDir_, diag::kLogPipeName);
  if (!platform::EnsureRuntimeDir(runtimeDir_, "pipe")) {
    *error = "cannot create the runtime directory " + runtimeDir_;
    return false;
  }
  log_ = OpenLog(options_.logPath);
  if (log_ == nullptr) {
    *error = "cannot open the log file " + options_.logPath;
    return false;
  }
  // A failure here leaves the log file open; Stop, which the destructor also runs, releases
  // whatever is still held.
  listener_ = ListenSeqpacket(pipePath_);
  if (!listener_.valid()) {
    *error = "cannot serve the logging pipe at " + pipePath_;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void LoggingService::Stop() {
  stop_ = true;
  // The thread uses clients_, listener_ and log_ until it sees stop_, within one poll interval, so
  // they are freed only after the join.
  if (thread_.joinable())
    thread_.join();
  clients_.clear();
  if (listener_.valid()) {
    ::unlink(pipePath_.c_str());
    listener_ = platform::Fd();
  }
  if (log_ != nullptr) {
    std::fclose(log_);
    log_ = nullptr;
  }
}

void LoggingService::Serve() {
  std::vector<pollfd> fds;
  while (!stop_) {
    // Rebuilt every round because clients_ changes; index 0 is the listener and index i is
    // clients_[i-1].
    fds.assign(1, {listener_.get(), POLLIN, 0});
    for (const auto& client : clients_)
      fds.push_back({client.get(), POLLIN, 0});
    if (::poll(fds.data(), fds.size(), static_cast<int>(kPollInterval.count())) <= 0)
      continue;
    // Clients first: their indexes in `fds` match `clients_` only before an accept.
    for (size_t i = fds.size() - 1; i >= 1; --i) {
      // Any event counts, so a client that hung up or failed reaches recv, gets 0 or an error, and
      // is erased.
      if (fds[i].revents != 0 && !ReadClient(fds[i].fd))
        clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
    if (fds[0].revents & POLLIN)
      Accept();
  }
}

void LoggingService::Accept() {
  platform::Fd client(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
  if (!client.valid())
    return;
  // Over the limit, the accepted descriptor is not stored and goes out of scope with the local.
  if (clients_.size() >= kMaxClients) {
    LogLine("logging: too many clients, connection refused");
    return;
  }
  clients_.push_back(std::move(client));
}

bool LoggingService::ReadClient(int fd) {
  std::array<uint8_t, kReceiveBufferSize> buffer{};
  for (;;) {
    // Each recv takes one packet; MSG_TRUNC makes it return the packet's full length even when
    // that exceeds the buffer, which is how oversized messages are caught.
    const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (got == 0)
      return false;  // the client closed its end
    if (got < 0)
      return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    const auto size = static_cast<size_t>(got);
    const auto message =
        size <= buffer.size() ? diag::ParseLogMessage({buffer.data(), size}) : std::nullopt;
    if (!message) {
      LogLine("logging: dropped a malformed message of " + std::to_string(size) + " bytes");
      continue;
    }
    Record(*message);
  }
}

void LoggingService::Record(const diag::LogMessage& message) {
  const std::string line = FormatLogLine(message, std::chrono::system_clock::now());
  std::fprintf(log_, "%s\n", line.c_str());
  std::fflush(log_);
  if (options_.toStdout) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}

}  // namespace zpk::adapterside
