#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The machine's network adapters as the IP helper lists them: a description and the first IPv4
// address as dotted text (empty when the adapter has none). The list holds the machine's own
// interfaces (named by their interface names) and then every simulated adapter that a simulator
// publishes in the runtime directory (<runtime>/adapter/NAME).

namespace zpk::platform {

struct NetworkAdapter {
  std::string description;
  std::string firstIpv4;
};

class NetworkAdapters {
 public:
  virtual ~NetworkAdapters() = default;
  // Fills `adapters`; false when the list cannot be read.
  virtual bool List(std::vector<NetworkAdapter>* adapters) = 0;
};

class SystemNetworkAdapters : public NetworkAdapters {
 public:
  // An empty `runtimeDir` means the process-wide RuntimeDir() at each call.
  explicit SystemNetworkAdapters(std::string runtimeDir = {})
      : runtimeDir_(std::move(runtimeDir)) {}
  bool List(std::vector<NetworkAdapter>* adapters) override;

 private:
  std::string runtimeDir_;
};

// A simulated adapter's entry file: the description on the first line, the address on the
// second. Parsing gives nullopt for text without a description line or with an address that is
// not a dotted IPv4 text.
std::string FormatAdapterEntry(const NetworkAdapter& adapter);
std::optional<NetworkAdapter> ParseAdapterEntry(std::string_view text);

// Writes (atomically) or removes the entry `name` in the runtime directory; false on failure.
bool PublishAdapterEntry(const std::string& runtimeDir, std::string_view name,
                         const NetworkAdapter& adapter);
bool RemoveAdapterEntry(const std::string& runtimeDir, std::string_view name);

}  // namespace zpk::platform
