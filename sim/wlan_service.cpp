/*
 * Serves WLAN API requests over a Unix stream socket on its own thread, answering each one from a
 * backend. Start opens a single backend handle that all client requests share, binds the socket
 * and launches Serve. Serve polls for connections in short rounds so it notices the stopping flag,
 * and answers each connection with one request and one reply before closing it. Answer reads a
 * length word, accepts only a body of the wire request size, decodes it and lets Dispatch call the
 * backend. Stop must join the thread before the socket and handle are released.
 */
#include "sim/wlan_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/byte_cursor.h"
#include "platform/wlan_wire.h"

namespace zpk::sim {
namespace {

namespace wire = platform::wlan_wire;

// A client that connects and then says nothing holds the service at most this long.
constexpr int kRequestTimeoutMs = 2000;
constexpr int kAcceptPollMs = 200;

// Fills all `size` bytes or returns false; each wait is bounded by kRequestTimeoutMs, so a silent
// peer fails the read instead of blocking the only serving thread.
bool ReadExactly(int fd, uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, kRequestTimeoutMs);
    // An interrupted poll or recv is retried rather than counted as a failure.
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      return false;
    ssize_t n = ::recv(fd, data + done, size - done, 0);
    if (n < 0 && errno == EINTR)
      continue;
    // Zero from recv means the peer closed before the full count arrived.
    if (n <= 0)
      return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE; any
    // error drops the rest of the reply.
    ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<size_t>(n);
  }
}

// Every backend call uses the service's own handle, whatever handle the client believes it opened.
std::vector<uint8_t> Dispatch(platform::WlanApi& backend, platform::WlanHandle handle,
                              const wire::Request& request) {
  uint32_t status = platform::kWlanSuccess;
  switch (request.op) {
    case wire::Op::kOpen: {
      // Open never reaches the backend: the reply carries the lower of the two versions, so client
      // 3 and service 2 give 2.
      uint32_t negotiated = std::min(request.clientVersion, platform::kWlanClientVersion);
      return wire::EncodeReply(status, wire::EncodeVersion(negotiated));
    }
    // Close only acknowledges; the shared handle stays open until Stop.
    case wire::Op::kClose:
      return wire::EncodeReply(status);
    case wire::Op::kEnumInterfaces: {
      std::vector<platform::WlanInterfaceInfo> list;
      status = backend.EnumInterfaces(handle, &list);
      return wire::EncodeReply(status, wire::EncodeInterfaces(list));
    }
    case wire::Op::kQueryRadioState: {
      std::vector<platform::WlanPhyRadioState> phys;
      status = backend.QueryRadioState(handle, request.interface, &phys);
      return wire::EncodeReply(status, wire::EncodeRadioState(phys));
    }
    case wire::Op::kQueryCurrentConnection: {
      platform::WlanConnection connection;
      status = backend.QueryCurrentConnection(handle, request.interface, &connection);
      return wire::EncodeReply(status, wire::EncodeConnection(connection));
    }
    case wire::Op::kSetRadioState:
      return wire::EncodeReply(backend.SetRadioState(handle, request.interface, request.radio));
    case wire::Op::kScan:
      return wire::EncodeReply(backend.Scan(handle, request.interface));
    case wire::Op::kGetBssList: {
      std::vector<platform::WlanBssEntry> list;
      status = backend.GetNetworkBssList(handle, request.interface, request.bssType, &list);
      return wire::EncodeReply(status, wire::EncodeBssList(list));
    }
  }
  // Reached for an op value outside the enum.
  return wire::EncodeReply(platform::kWlanInvalidParameter);
}

}  // namespace

bool WlanService::Start(const std::string& socketPath) {
  sockaddr_un address{};
  // The path needs room for a terminating NUL, which the zeroed address supplies.
  if (socketPath.size() >= sizeof address.sun_path)
    return false;
  uint32_t negotiated = 0;
  if (backend_.OpenHandle(platform::kWlanClientVersion, &negotiated, &handle_) !=
      platform::kWlanSuccess)
    return false;
  // Set at once so that Stop closes the handle if socket setup below fails.
  handleOpen_ = true;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  ::unlink(socketPath.c_str());
  // The unlink above removes any file already at the path, which would otherwise make bind fail.
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0 ||
      ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 16) != 0) {
    // socketPath_ is still empty here, so Stop releases the descriptor and the handle but removes
    // no file.
    Stop();
    return false;
  }
  socketPath_ = socketPath;
  // Reset so that a Start after Stop serves again.
  stopping_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void WlanService::Stop() {
  // Serve leaves within one accept poll, or later if it is inside Answer, where each read can wait
  // up to the request timeout; only then may the descriptor be closed.
  stopping_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
  if (handleOpen_) {
    backend_.CloseHandle(handle_);
    handleOpen_ = false;
  }
  if (!socketPath_.empty()) {
    ::unlink(socketPath_.c_str());
    socketPath_.clear();
  }
}

void WlanService::Serve() {
  while (!stopping_) {
    pollfd p{listenFd_, POLLIN, 0};
    // Timeouts and poll errors both just recheck the stopping flag.
    if (::poll(&p, 1, kAcceptPollMs) <= 0)
      continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    Answer(fd);
    ::close(fd);
  }
}

void WlanService::Answer(int fd) {
  uint8_t lengthBytes[4];
  if (!ReadExactly(fd, lengthBytes, sizeof lengthBytes))
    return;
  const uint32_t length = platform::ByteCursor(lengthBytes).ReadU32().value_or(0);
  std::optional<wire::Request> request;
  // Any other length gets an invalid-parameter reply without its body being read, as does a body
  // that fails to decode; a read that times out gets no reply.
  if (length == wire::kRequestBodySize) {
    std::vector<uint8_t> body(length);
    if (!ReadExactly(fd, body.data(), body.size()))
      return;
    request = wire::DecodeRequest(body);
  }
  WriteAll(fd, request ? Dispatch(backend_, handle_, *request)
                       : wire::EncodeReply(platform::kWlanInvalidParameter));
}

}  // namespace zpk::sim
