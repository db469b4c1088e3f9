/*
 * Handles one fixed-size DHCP request per connection. It decodes the request, runs release or
 * renew on the radio for the named interface, and sends back the 32-bit result. The receive and
 * the send share a one-second deadline.
 */
#include "adapterside/dhcp_service.h"

#include <unistd.h>

#include <array>
#include <chrono>

#include "adapterside/daemon_log.h"
#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kRequestTimeout = std::chrono::milliseconds(1000);

}  // namespace

bool DhcpService::Start(std::string* error) {
  return listener_.Start(runtimeDir_, "sim", platform::DhcpSocketPath(runtimeDir_), "DHCP", error);
}

void DhcpService::Stop() {
  listener_.Stop();
}

void DhcpService::ServeConnection(platform::Fd connection) {
  const platform::Deadline deadline = platform::DeadlineIn(kRequestTimeout);
  std::array<uint8_t, platform::kDhcpRequestSize> bytes{};
  if (!platform::ReceiveAll(connection.get(), bytes.data(), bytes.size(), deadline))
    return;
  const auto request = platform::DecodeDhcpRequest(bytes);
  if (!request) {
    LogLine("dhcp: dropped a malformed request");
    return;
  }
  // Any operation other than release is carried out as a renew.
  const uint32_t result = request->operation == platform::kDhcpRelease
                              ? radio_.Release(request->name)
                              : radio_.Renew(request->name);
  // Little-endian, e.g. result 0x00000102 is sent as bytes 02 01 00 00.
  const std::array<uint8_t, platform::kDhcpReplySize> reply = {
      static_cast<uint8_t>(result), static_cast<uint8_t>(result >> 8),
      static_cast<uint8_t>(result >> 16), static_cast<uint8_t>(result >> 24)};
  platform::SendAll(connection.get(), reply.data(), reply.size(), deadline);
}

}  // namespace zpk::adapterside
