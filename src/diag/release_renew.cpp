/*
 * Releases and renews the workstation's DHCP leases, writing each step as a line to a LineSink.
 * RunReleaseRenew reads the supplicant's adapter name and the static-address flag through
 * RegistryAccess. It stops early for a fixed address or a disabled radio. Otherwise it lists the
 * interfaces and runs the generic Pass twice, first with Release and then with Renew, skipping
 * interfaces whose name begins with the adapter name. Both passes share the `last` position, so
 * the caller can tell whether any interface was called at all.
 */
#include "diag/release_renew.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "adapter/adapter_status.h"

namespace zpk::diag {

namespace {

// Given when the list is empty or when every listed interface was skipped by its name.
constexpr char kNoAdapterLine[] = "Renew--No adapter";

// Case-insensitive prefix test through std::tolower; each byte is cast to unsigned char first
// because tolower is undefined for negative values. An empty prefix matches any text, and "ZAB1"
// begins with "zab".
bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix cannot begin with it, and this check also keeps text[i] in
  // range in the loop.
  if (text.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(prefix[i]);
    if (std::tolower(a) != std::tolower(b))
      return false;
  }
  return true;
}

// One pass over the interfaces; `last` is the position of the last interface processed.
// Returns false when a call failed.
template <typename Call>
bool Pass(std::vector<platform::IpInterface>& interfaces, const std::string& adapterName, Call call,
          const char* successLine, const char* failureLine, LineSink& sink, int* last) {
  // Stays true unless a call returns something other than success, file-not-found or
  // address-not-associated; those last two are passed over silently and are not counted as
  // failures.
  bool allDone = true;
  for (size_t i = 0; i < interfaces.size(); ++i) {
    // Interfaces that match the adapter name are never called and do not move `last`.
    if (BeginsWithIgnoringCase(interfaces[i].name, adapterName))
      continue;
    // `last` takes the index of each interface actually called, so after a pass it holds the
    // highest such index, or is left unchanged if no interface was called.
    const uint32_t result = call(interfaces[i]);
    *last = static_cast<int>(i);
    if (result == platform::kIpSuccess)
      sink.DeliverLine(successLine);
    else if (result != platform::kIpFileNotFound && result != platform::kIpAddressNotAssociated) {
      sink.DeliverLine(failureLine);
      allDone = false;
    }
  }
  return allDone;
}

}  // namespace

// The zero-filled buffer keeps one byte beyond kAdapterNameMaxLength for the terminator. A failed
// read, or a name of 0 or 1 characters, falls back to the default prefix.
std::string ReadAdapterName(store::RegistryAccess& access) {
  char name[kAdapterNameMaxLength + 1] = {};
  if (access.ReadTextValue(store::kSupplicantKey, adapter::kSupplicantDriverValue, name,
                           sizeof name) != 0 ||
      std::strlen(name) < 2)
    return std::string(adapter::kDefaultAdapterPrefix);
  return name;
}

// Starts at 1, so a value that cannot be read is not taken as static; the function returns true
// only after a successful read of 0.
bool IsStaticallyAddressed(store::RegistryAccess& access) {
  uint32_t enabled = 1;
  return access.ReadDwordValue(kTcpIpParmsKey, kEnableDhcpValue, &enabled) == 0 && enabled == 0;
}

bool RunReleaseRenew(const ReleaseRenewServices& services, LineSink& sink) {
  store::RegistryAccess access(*services.registry);
  const std::string adapterName = ReadAdapterName(access);
  const store::GlobalConfig global = services.readGlobalConfig();
  sink.DeliverLine("***Release/Renew***");
  // Every return goes through finish, so the closing line always follows the opening one.
  const auto finish = [&](bool done) {
    sink.DeliverLine("---End Release/Renew---");
    return done;
  };
  if (IsStaticallyAddressed(access)) {
    sink.DeliverLine("Static Address");
    const auto ip = services.clientAddress();
    char line[32];
    std::snprintf(line, sizeof line, "%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
    sink.DeliverLine(line);
    return finish(true);
  }
  // A RadioState of 0 means there is nothing to release, and this is reported as success.
  if (global.RadioState == 0) {
    sink.DeliverLine("Radio is disabled");
    return finish(true);
  }
  std::vector<platform::IpInterface> interfaces;
  // A failed listing is the only early return that gives false.
  if (!services.interfaces->List(&interfaces))
    return finish(false);

  // -1 until an interface is called; it is not reset between the two passes.
  int last = -1;
  if (interfaces.empty())
    sink.DeliverLine(kNoAdapterLine);
  const bool released = Pass(
      interfaces, adapterName,
      [&](const platform::IpInterface& i) { return services.interfaces->Release(i); },
      "Release OS call success", "Release OS call failed", sink, &last);
  // The list is non-empty, but every name matched the adapter name, so the release pass called
  // nothing.
  if (!interfaces.empty() && last == -1)
    sink.DeliverLine(kNoAdapterLine);
  const bool renewed = Pass(
      interfaces, adapterName,
      [&](const platform::IpInterface& i) { return services.interfaces->Renew(i); },
      "Renew OS call success", "Renew OS call failed", sink, &last);
  // Because `last` carries over from the release pass, it is still -1 here only if neither pass
  // called any interface. With an empty list, that means this line is delivered a second time.
  if (last == -1)
    sink.DeliverLine(kNoAdapterLine);
  // Both passes always run; the result is false if either pass saw a failure code.
  return finish(released && renewed);
}

}  // namespace zpk::diag
