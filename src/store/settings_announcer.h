#pragma once

#include <cstdint>
#include <span>

#include "store/records.h"

// How the store tells the adapter that the configuration in force changed. The store declares it
// and the adapter's driver channel implements it, so the store never links the adapter layer.

namespace zpk::store {

class SettingsAnnouncer {
 public:
  virtual ~SettingsAnnouncer() = default;

  // Sends the record of `index` (a profile, 0 for ThirdPartyConfig, -1 for GlobalConfig) to the
  // driver as a SettingsChanged notice. Returns false when the driver did not take it.
  virtual bool AnnounceSettings(ConfigIndex index, std::span<const uint8_t> record) = 0;
  // Tells the connection service that the auto-profile list changed; false below service level
  // 2 or when the service could not be told.
  virtual bool SignalAutoProfileEvent() = 0;
  // The service level 1..6 derived from the driver's NDIS version.
  virtual int GetServiceLevel() = 0;
};

// Announces a whole packed record.
template <typename Record>
bool AnnounceRecord(SettingsAnnouncer& announcer, ConfigIndex index, const Record& record) {
  return announcer.AnnounceSettings(
      index, std::span(reinterpret_cast<const uint8_t*>(&record), sizeof record));
}

}  // namespace zpk::store
