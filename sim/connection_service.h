#pragma once

#include <mutex>
#include <optional>

#include "adapterside/settings_events.h"
#include "sim/sim_context.h"
#include "store/records.h"

// The adapter's connection service: joins the network that the configuration in force fits,
// and waits on the named settings-changed and auto-profile events. A SettingsChanged command on
// the device path arrives here with its record; a bare settings-changed event makes it read the
// configuration from the registry, as the real service does.

namespace zpk::sim {

class ConnectionService : public Service {
 public:
  explicit ConnectionService(SimContext& context)
      : context_(context), events_(context.runtimeDir, [this] { ApplyFromRegistry(); }) {}
  ~ConnectionService() override { Stop(); }

  // Applies the configuration in force from the registry, then waits on the events.
  bool Start(std::string* error) override;
  void Stop() override;

  // The configuration named by `index` (a profile 1..20, or 0 for ThirdPartyConfig, whose record
  // is then ignored) is now in force.
  void ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record);
  // Reads ActiveConfig and its record from the registry and applies them.
  void ApplyFromRegistry();
  // Switches the radio; switching it on joins again with the configuration in force.
  void SetRadio(bool on);
  void ApplyGlobal(const store::GlobalConfig& global);

 private:
  void Associate(size_t network, const store::ProfileRecord& record, uint32_t cardState);
  void Disassociate();

  SimContext& context_;
  adapterside::SettingsEvents events_;
  std::recursive_mutex applying_;  // one configuration change at a time, from any thread
};

// Whether `record` may join `network`: its WEPType is one the network offers and its
// credentials (pass phrase, WEP key, EAP method and user) match.
bool ProfileFits(const store::ProfileRecord& record, const Network& network);
// The network the profile joins, among those on a band the adapter has and the profile's
// RadioMode allows: the one with its SSID (hidden ones included) when it fits, or for an empty
// SSID the strongest visible network it fits; nullopt when none.
std::optional<size_t> ChooseNetwork(const store::ProfileRecord& record,
                                    const Environment& environment);

}  // namespace zpk::sim
