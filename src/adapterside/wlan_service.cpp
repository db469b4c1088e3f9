/*
 * Serves the WLAN API over a stream socket: each connection carries one request, a 4-byte length
 * followed by a fixed-size body, and gets one encoded reply. Start opens a single backend handle
 * that every request then uses, and hands the socket to a StreamListener whose thread runs Answer
 * for each connection. Stop stops the listener before closing the handle, so no request runs on a
 * closed handle.
 */
#include "adapterside/wlan_service.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/byte_cursor.h"
#include "platform/paths.h"
#include "platform/wlan_wire.h"

namespace zpk::adapterside {
namespace {

namespace wire = platform::wlan_wire;

// A client that connects and then says nothing holds the service at most this long.
constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);
constexpr size_t kLengthSize = 4;

std::vector<uint8_t> Dispatch(platform::WlanApi& backend, platform::WlanHandle handle,
                              const wire::Request& request) {
  uint32_t status = platform::kWlanSuccess;
  switch (request.op) {
    // Open and close are answered here without the backend: the client gets the negotiated version
    // or plain success, and the service's own handle stays as it is.
    case wire::Op::kOpen: {
      const uint32_t negotiated = std::min(request.clientVersion, platform::kWlanClientVersion);
      return wire::EncodeReply(status, wire::EncodeVersion(negotiated));
    }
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
  // Reached for an op value outside the cases above.
  return wire::EncodeReply(platform::kWlanInvalidParameter);
}

}  // namespace

bool WlanService::Start(std::string* error) {
  uint32_t negotiated = 0;
  if (!platform::EnsureRuntimeDir(runtimeDir_, "wlan") ||
      backend_.OpenHandle(platform::kWlanClientVersion, &negotiated, &handle_) !=
          platform::kWlanSuccess) {
    *error = "cannot set up the WLAN service in " + runtimeDir_;
    return false;
  }
  // Recorded so that Stop closes the handle only when Start got one, even if the listener then
  // fails to start.
  handleOpen_ = true;
  return listener_.Start(runtimeDir_, "wlan", platform::WlanServiceSocketPath(runtimeDir_),
                         "the WLAN service", error);
}

void WlanService::Stop() {
  listener_.Stop();
  if (handleOpen_) {
    backend_.CloseHandle(handle_);
    handleOpen_ = false;
  }
}

void WlanService::Answer(const platform::Fd& connection) {
  // One deadline covers reading the length, reading the body and sending the reply, so the whole
  // exchange is bounded by kRequestTimeout.
  const platform::Deadline deadline = platform::DeadlineIn(kRequestTimeout);
  uint8_t lengthBytes[kLengthSize];
  if (!platform::ReceiveAll(connection.get(), lengthBytes, kLengthSize, deadline))
    return;
  const uint32_t length = platform::ByteCursor(lengthBytes).ReadU32().value_or(0);
  std::optional<wire::Request> request;
  // Any other length, including the 0 from an unreadable one, gets an invalid-parameter reply
  // without the body being read.
  if (length == wire::kRequestBodySize) {
    std::vector<uint8_t> body(length);
    if (!platform::ReceiveAll(connection.get(), body.data(), body.size(), deadline))
      return;
    request = wire::DecodeRequest(body);
  }
  // A body that DecodeRequest rejects is answered the same way as a wrong length.
  const std::vector<uint8_t> reply = request ? Dispatch(backend_, handle_, *request)
                                             : wire::EncodeReply(platform::kWlanInvalidParameter);
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

}  // namespace zpk::adapterside
