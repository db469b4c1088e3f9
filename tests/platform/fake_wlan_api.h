/*
 * Test double for WlanApi that answers from public fields a test sets beforehand and records what
 * callers did. OpenHandle hands out handle numbers from 100 upward and keeps them in openHandles
 * until CloseHandle removes them. Comparing opens, closes and that vector therefore shows leaked
 * or doubled handles. Every per-interface call appends the GUID it was given to usedInterfaces, so
 * a test can check which adapter was addressed.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/wlan_api.h"

// An in-memory WLAN service for tests: fixed answers, per-call failures and a hook that runs
// inside each call (to overlap callers or block one).

namespace zpk::platform::testing {

class FakeWlanApi : public WlanApi {
 public:
  uint32_t OpenHandle(uint32_t clientVersion, uint32_t* negotiatedVersion,
                      WlanHandle* handle) override {
    // The hook runs before the status check and before the open is counted. A hook that blocks
    // therefore holds the caller before any handle exists.
    Hook("open");
    ++opens;
    // A failed open still counts in opens, but it leaves both out-parameters untouched and adds no
    // handle.
    if (openStatus != kWlanSuccess)
      return openStatus;
    *negotiatedVersion = clientVersion;
    *handle = nextHandle++;
    openHandles.push_back(*handle);
    return kWlanSuccess;
  }
  uint32_t CloseHandle(WlanHandle handle) override {
    ++closes;
    // Removes every copy of the handle. Closing a handle that is not open still counts in closes
    // and returns success.
    std::erase(openHandles, handle);
    return kWlanSuccess;
  }
  uint32_t EnumInterfaces(WlanHandle, std::vector<WlanInterfaceInfo>* list) override {
    Hook("enum");
    *list = interfaces;
    // The interface list is copied out even when enumStatus reports a failure.
    return enumStatus;
  }
  uint32_t QueryRadioState(WlanHandle, const WlanGuid& interface,
                           std::vector<WlanPhyRadioState>* out) override {
    usedInterfaces.push_back(interface);
    *out = phys;
    return kWlanSuccess;
  }
  uint32_t QueryCurrentConnection(WlanHandle, const WlanGuid& interface,
                                  WlanConnection* out) override {
    usedInterfaces.push_back(interface);
    // With no connection set, the query fails with kWlanInvalidState and leaves out untouched.
    if (!connection)
      return kWlanInvalidState;
    *out = *connection;
    return kWlanSuccess;
  }
  uint32_t SetRadioState(WlanHandle, const WlanGuid& interface,
                         const WlanPhyRadioState& state) override {
    usedInterfaces.push_back(interface);
    // Requested states are only recorded and phys is left as it is, so a later QueryRadioState
    // still returns the old radio state.
    radioSets.push_back(state);
    return kWlanSuccess;
  }
  uint32_t Scan(WlanHandle, const WlanGuid& interface) override {
    Hook("scan");
    usedInterfaces.push_back(interface);
    ++scans;
    return scanStatus;
  }
  uint32_t GetNetworkBssList(WlanHandle, const WlanGuid& interface, uint32_t bssType,
                             std::vector<WlanBssEntry>* list) override {
    usedInterfaces.push_back(interface);
    // Only the most recent BSS type asked for is kept.
    lastBssType = bssType;
    *list = bssList;
    return kWlanSuccess;
  }

  // A GUID that is all zero except its first byte, which is enough to tell simulated interfaces
  // apart.
  static WlanGuid Guid(uint8_t first) {
    WlanGuid guid{};
    guid[0] = first;
    return guid;
  }

  // Defaults: one connected adapter with GUID Guid(1), and one radio entry with both states on.
  std::vector<WlanInterfaceInfo> interfaces = {{Guid(1), "Simulated adapter", kInterfaceConnected}};
  std::vector<WlanPhyRadioState> phys = {{0, kRadioOn, kRadioOn}};
  std::optional<WlanConnection> connection;
  std::vector<WlanBssEntry> bssList;
  uint32_t openStatus = kWlanSuccess;
  uint32_t enumStatus = kWlanSuccess;
  uint32_t scanStatus = kWlanSuccess;
  std::function<void(const char* call)> hook;

  int opens = 0;
  int closes = 0;
  int scans = 0;
  uint32_t lastBssType = 0;
  std::vector<WlanHandle> openHandles;
  std::vector<WlanGuid> usedInterfaces;
  std::vector<WlanPhyRadioState> radioSets;

 private:
  void Hook(const char* call) {
    if (hook)
      hook(call);
  }
  // Grows by one per successful open, so handle numbers are never reused within one fake.
  WlanHandle nextHandle = 100;
};

}  // namespace zpk::platform::testing
