/*
 * Lists the machine's network interfaces together with simulated adapters published as files in
 * the runtime directory, and routes DHCP release and renew for the simulated ones to a simulator
 * over a Unix stream socket. List appends the simulated entries after the kernel's. Release and
 * Renew go through AskSimulator, which encodes a fixed-size request, sends it and reads a
 * four-byte little-endian result, all before a five-second deadline. The encode and decode helpers
 * define the request format that both sides share.
 */
#include "platform/ip_interfaces.h"

#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/paths.h"
#include "platform/unix_socket.h"

namespace zpk::platform {

namespace {

constexpr auto kSimulatorWait = std::chrono::milliseconds(5000);
// Simulated interfaces are numbered above any index the kernel hands out in practice.
constexpr uint32_t kFirstSimulatedIndex = 0x10000;

}  // namespace

std::string DhcpSocketPath(const std::string& runtimeDir) {
  return runtimeDir + "/sim/dhcp";
}

bool EncodeDhcpRequest(const DhcpRequest& request, std::array<uint8_t, kDhcpRequestSize>* out) {
  if (request.name.size() > kDhcpNameSize)
    return false;
  // Zeroed first, so the padding after the name is all zero bytes, which DecodeDhcpRequest
  // requires; a name of exactly 32 bytes fills the field and still decodes.
  out->fill(0);
  (*out)[0] = request.operation;
  std::copy(request.name.begin(), request.name.end(), out->begin() + 1);
  return true;
}

std::optional<DhcpRequest> DecodeDhcpRequest(std::span<const uint8_t> bytes) {
  if (bytes.size() != kDhcpRequestSize)
    return std::nullopt;
  DhcpRequest request;
  request.operation = bytes[0];
  if (request.operation != kDhcpRelease && request.operation != kDhcpRenew)
    return std::nullopt;
  const auto name = bytes.subspan(1);
  const auto end = std::find(name.begin(), name.end(), uint8_t{0});
  // Rejects an empty name (a leading zero) and any nonzero byte after the first zero, so each name
  // has exactly one encoding.
  if (end == name.begin() || std::any_of(end, name.end(), [](uint8_t b) { return b != 0; }))
    return std::nullopt;
  request.name.assign(name.begin(), end);
  return request;
}

std::string SystemIpInterfaces::Dir() const {
  return runtimeDir_.empty() ? RuntimeDir() : runtimeDir_;
}

bool SystemIpInterfaces::List(std::vector<IpInterface>* interfaces) {
  interfaces->clear();
  struct if_nameindex* names = ::if_nameindex();
  if (names == nullptr)
    return false;
  for (const struct if_nameindex* entry = names; entry->if_index != 0; ++entry)
    interfaces->push_back({entry->if_index, entry->if_name, false});
  ::if_freenameindex(names);

  std::vector<std::string> simulated;
  std::error_code error;
  // A missing or unreadable adapter directory sets `error` and yields no entries, so List still
  // succeeds with the kernel's interfaces alone.
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(Dir()) / "adapter", error)) {
    if (file.path().extension() != ".tmp")  // an entry being replaced
      simulated.push_back(file.path().filename().string());
  }
  // Sorted so each simulated name gets the same index across calls while the set of files stays
  // the same; the first one gets 0x10000.
  std::sort(simulated.begin(), simulated.end());
  uint32_t index = kFirstSimulatedIndex;
  for (auto& name : simulated)
    interfaces->push_back({index++, std::move(name), true});
  return true;
}

uint32_t SystemIpInterfaces::Release(const IpInterface& interface) {
  return interface.simulated ? AskSimulator(kDhcpRelease, interface) : kIpAddressNotAssociated;
}

uint32_t SystemIpInterfaces::Renew(const IpInterface& interface) {
  return interface.simulated ? AskSimulator(kDhcpRenew, interface) : kIpAddressNotAssociated;
}

uint32_t SystemIpInterfaces::AskSimulator(uint8_t operation, const IpInterface& interface) {
  std::array<uint8_t, kDhcpRequestSize> request{};
  if (!EncodeDhcpRequest({operation, interface.name}, &request))
    return kIpFileNotFound;
  // Failing to encode or to connect both give kIpFileNotFound; only a broken exchange after the
  // connection gives kIpFailed.
  Fd connection = ConnectStream(DhcpSocketPath(Dir()));
  if (!connection.valid())
    return kIpFileNotFound;
  const Deadline deadline = DeadlineIn(kSimulatorWait);
  std::array<uint8_t, kDhcpReplySize> reply{};
  if (!SendAll(connection.get(), request.data(), request.size(), deadline) ||
      !ReceiveAll(connection.get(), reply.data(), reply.size(), deadline))
    return kIpFailed;
  // Little-endian: the bytes 1F 00 00 00 give 31, which is kIpFailed.
  return static_cast<uint32_t>(reply[0]) | static_cast<uint32_t>(reply[1]) << 8 |
         static_cast<uint32_t>(reply[2]) << 16 | static_cast<uint32_t>(reply[3]) << 24;
}

}  // namespace zpk::platform
