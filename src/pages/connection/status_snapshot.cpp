/*
 * Gathers one StatusSnapshot from the session: the adapter status record, whether the active
 * configuration is a profile with an SSID, the adapter's current SSID only when it is not, the
 * live radio state and the ginaVal flag.
 */
#include "pages/connection/status_snapshot.h"

#include <cstring>

namespace zpk::connection {

namespace {

bool ActiveProfileHasSsid(store::ConfigStore& store) {
  store::ConfigIndex index = store::kThirdPartyIndex;
  char name[store::kNameWidth] = {};
  // Any failure, or an active configuration that is not a profile, counts as having no SSID.
  if (store.GetActiveConfig(&index, name) != 0 || !store::IsProfileIndex(index))
    return false;
  store::ProfileRecord profile{};
  return store.ReadProfileByName(name, &profile) == 0 && profile.SSID[0] != '\0';
}

std::string CurrentSsid(adapter::AdapterStatus& status) {
  uint8_t ssid[adapter::kCurrentSsidSize] = {};
  status.GetCurrentSsid(ssid);
  // The buffer is length-prefixed: the first byte gives the length, capped at the SSID maximum,
  // and the SSID bytes follow it.
  size_t length = std::min<size_t>(ssid[0], adapter::kMaxSsidLength);
  return std::string(reinterpret_cast<const char*>(ssid + 1), length);
}

}  // namespace

StatusSnapshot TakeStatusSnapshot(session::Session& session) {
  StatusSnapshot snapshot;
  session.status().GetAdapterStatus(&snapshot.record);
  snapshot.profileHasSsid = ActiveProfileHasSsid(session.store());
  if (!snapshot.profileHasSsid)
    snapshot.currentSsid = CurrentSsid(session.status());
  store::GlobalConfig global{};
  session.globals().ReadGlobalConfigLive(&global);
  snapshot.radioEnabled = global.RadioState != 0;
  uint32_t gina = 0;
  snapshot.namesEapMethod =
      session.access().ReadRecordDword(store::kGlobalIndex, kGinaValue, &gina) == 0 &&
      gina == kGinaNamesEapMethod;
  return snapshot;
}

}  // namespace zpk::connection
