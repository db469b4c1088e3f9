/*
 * Implements the WLAN API as a client of a socket service. Every operation encodes a wlan_wire
 * request, opens a fresh stream connection in Call, and decodes the length-framed reply. Handles
 * are issued and checked only here and never sent to the service, so each operation checks its
 * handle against the local set before touching the socket. A reply whose payload does not decode
 * turns a success status into kWlanInvalidState.
 */
#include "platform/wlan_api.h"

#include "platform/byte_cursor.h"
#include "platform/unix_socket.h"
#include "platform/wlan_wire.h"

namespace zpk::platform {
namespace {

using wlan_wire::Op;
using wlan_wire::Request;

// A stuck service costs a caller at most this long per call.
constexpr std::chrono::milliseconds kReplyTimeout{5000};
// Size of the length prefix in front of each reply body.
constexpr size_t kLengthSize = 4;

Request RequestFor(Op op, const WlanGuid& interface = {}) {
  Request request;
  request.op = op;
  request.interface = interface;
  return request;
}

}  // namespace

std::string WlanServiceSocketPath(const std::string& runtimeDir) {
  return runtimeDir + "/wlan/WlanSvc";
}

uint32_t SocketWlanApi::Call(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply) {
  Fd socket = ConnectStream(socketPath_);
  if (!socket.valid())
    return kWlanServiceMissing;
  // One deadline covers the send and both reads, so kReplyTimeout bounds the whole exchange rather
  // than each step.
  const Deadline deadline = DeadlineIn(kReplyTimeout);
  uint8_t lengthBytes[kLengthSize];
  if (!SendAll(socket.get(), request.data(), request.size(), deadline) ||
      !ReceiveAll(socket.get(), lengthBytes, kLengthSize, deadline))
    return kWlanInvalidState;
  const uint32_t length = ByteCursor(lengthBytes).ReadU32().value_or(0);
  // The body must hold at least the 4-byte status, and the upper bound keeps a corrupt length from
  // sizing a huge buffer. A success reply to kOpen, for example, has length 8: the status and then
  // the version.
  if (length < 4 || length > wlan_wire::kMaxMessageSize)
    return kWlanInvalidState;
  std::vector<uint8_t> body(length);
  if (!ReceiveAll(socket.get(), body.data(), body.size(), deadline))
    return kWlanInvalidState;
  ByteCursor cursor(body);
  // The status comes first and everything after it is the payload, which is empty in error replies
  // as EncodeReply writes them.
  const uint32_t status = cursor.ReadU32().value_or(kWlanInvalidState);
  reply->assign(cursor.rest().begin(), cursor.rest().end());
  return status;
}

bool SocketWlanApi::ValidHandle(WlanHandle handle) {
  std::lock_guard lock(mutex_);
  return handles_.count(handle) != 0;
}

uint32_t SocketWlanApi::OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                                   WlanHandle* handle) {
  if (negotiatedVersion == nullptr || handle == nullptr)
    return kWlanInvalidParameter;
  Request request = RequestFor(Op::kOpen);
  request.clientVersion = clientVersion;
  std::vector<uint8_t> reply;
  uint32_t status = Call(wlan_wire::EncodeRequest(request), &reply);
  if (status != kWlanSuccess)
    return status;
  if (!wlan_wire::DecodeVersion(reply, negotiatedVersion))
    return kWlanInvalidState;
  // Handles count up from 1 under the lock and are remembered so later calls can be checked; the
  // lock is taken only after the reply arrives, so no call holds it while waiting on the socket.
  std::lock_guard lock(mutex_);
  *handle = nextHandle_++;
  handles_.insert(*handle);
  return kWlanSuccess;
}

uint32_t SocketWlanApi::CloseHandle(WlanHandle handle) {
  std::lock_guard lock(mutex_);
  // Closing only forgets the handle locally; no request goes to the service, and closing the same
  // handle twice gives kWlanInvalidHandle.
  return handles_.erase(handle) != 0 ? kWlanSuccess : kWlanInvalidHandle;
}

uint32_t SocketWlanApi::EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* list) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  std::vector<uint8_t> reply;
  uint32_t status = Call(wlan_wire::EncodeRequest(RequestFor(Op::kEnumInterfaces)), &reply);
  if (status == kWlanSuccess && !wlan_wire::DecodeInterfaces(reply, list))
    status = kWlanInvalidState;
  return status;
}

uint32_t SocketWlanApi::QueryRadioState(WlanHandle handle, const WlanGuid& interface,
                                        std::vector<WlanPhyRadioState>* phys) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  std::vector<uint8_t> reply;
  uint32_t status =
      Call(wlan_wire::EncodeRequest(RequestFor(Op::kQueryRadioState, interface)), &reply);
  if (status == kWlanSuccess && !wlan_wire::DecodeRadioState(reply, phys))
    status = kWlanInvalidState;
  return status;
}

uint32_t SocketWlanApi::QueryCurrentConnection(WlanHandle handle, const WlanGuid& interface,
                                               WlanConnection* connection) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  std::vector<uint8_t> reply;
  uint32_t status =
      Call(wlan_wire::EncodeRequest(RequestFor(Op::kQueryCurrentConnection, interface)), &reply);
  if (status == kWlanSuccess && !wlan_wire::DecodeConnection(reply, connection))
    status = kWlanInvalidState;
  return status;
}

uint32_t SocketWlanApi::SetRadioState(WlanHandle handle, const WlanGuid& interface,
                                      const WlanPhyRadioState& state) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  Request request = RequestFor(Op::kSetRadioState, interface);
  request.radio = state;
  std::vector<uint8_t> reply;
  // The reply payload is not read; only the status is returned.
  return Call(wlan_wire::EncodeRequest(request), &reply);
}

uint32_t SocketWlanApi::Scan(WlanHandle handle, const WlanGuid& interface) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  std::vector<uint8_t> reply;
  return Call(wlan_wire::EncodeRequest(RequestFor(Op::kScan, interface)), &reply);
}

uint32_t SocketWlanApi::GetNetworkBssList(WlanHandle handle, const WlanGuid& interface,
                                          uint32_t bssType, std::vector<WlanBssEntry>* list) {
  if (!ValidHandle(handle))
    return kWlanInvalidHandle;
  Request request = RequestFor(Op::kGetBssList, interface);
  request.bssType = bssType;
  std::vector<uint8_t> reply;
  uint32_t status = Call(wlan_wire::EncodeRequest(request), &reply);
  if (status == kWlanSuccess && !wlan_wire::DecodeBssList(reply, list))
    status = kWlanInvalidState;
  return status;
}

}  // namespace zpk::platform
