/*
 * Decides which simulated network a stored profile joins and keeps the shared adapter state in
 * step. ApplyProfile records the radio mode, then picks a network through ChooseNetwork and
 * ProfileFits, which check the WEP key, the EAP user and password, or the passphrase. It then
 * calls Associate, which takes a lease and stores the association, or Disassociate, which clears
 * both. Radio switches and global settings go through SetRadio, which re-reads the registry on
 * power-on. The entry points nest (SetRadio → ApplyFromRegistry → ApplyProfile), each taking
 * applying_.
 */
#include "sim/connection_service.h"

#include <algorithm>
#include <cstring>

#include "adapter/status_record.h"
#include "adapterside/configuration_in_force.h"
#include "sim/radio_bands.h"
#include "store/value_codes.h"

namespace zpk::sim {

namespace {

// Credential text sits at offset 4 in Save1, Save2 and Save3, up to 65 bytes.
constexpr size_t kCredentialTextOffset = 4;
constexpr size_t kCredentialTextWidth = 65;
// An EAP-FAST password reads back whole only up to here: the PAC password follows it.
constexpr size_t kEapFastPasswordWidth = 34;
constexpr size_t kWepEntryOffset = 4;
constexpr size_t kWepEntrySize = 20;
constexpr size_t kWepKeyBytesOffset = 4;
constexpr uint32_t kWepKindMask = 0xFF;
constexpr uint32_t kWepKind40 = 1;
constexpr uint32_t kWepKind104 = 2;
constexpr uint32_t kWepTypeWep = 1;
constexpr uint32_t kWepTypeCkipManual = 8;
constexpr uint32_t kEapFast = 2;
constexpr uint32_t kEapTls = 5;
constexpr uint32_t kPeapTls = 7;
constexpr uint32_t kWapiCert = 8;

// Stops at the first NUL or after width bytes, so an unterminated field gives exactly width
// characters.
std::string TextAt(const uint8_t* block, size_t offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(block + offset);
  return std::string(text, strnlen(text, width));
}

std::string FieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

// Compares the network's key at its 1-based index with the same slot in Save4; slot 2 starts at 4
// + 20 = 24, with key bytes at 28. The low byte of the kind word selects 5 or 13 bytes, and any
// other kind never fits.
bool WepKeyFits(const store::ProfileRecord& record, const Network& network) {
  const std::vector<uint8_t>& key = network.wepKeys[network.wepKeyIndex - 1];
  const uint8_t* entry = record.Save4 + kWepEntryOffset + kWepEntrySize * (network.wepKeyIndex - 1);
  uint32_t kindWord = 0;
  // memcpy reads the word without an alignment requirement, in host byte order.
  std::memcpy(&kindWord, entry, sizeof(kindWord));
  uint32_t kind = kindWord & kWepKindMask;
  size_t length = kind == kWepKind40 ? 5 : kind == kWepKind104 ? 13 : 0;
  return length != 0 && key.size() == length &&
         std::equal(key.begin(), key.end(), entry + kWepKeyBytesOffset);
}

// A network EAP type of 0 accepts any method, and a network without users accepts any credentials;
// otherwise the user name from Save1 must be listed.
bool EapFits(const store::ProfileRecord& record, const Network& network) {
  uint32_t eapType = record.EAPType;
  if (network.eapType != 0 && eapType != network.eapType)
    return false;
  if (network.users.empty())
    return true;
  auto user = network.users.find(TextAt(record.Save1, kCredentialTextOffset, kCredentialTextWidth));
  if (user == network.users.end())
    return false;
  if (eapType == kEapTls || eapType == kPeapTls || eapType == kWapiCert)
    return true;  // certificate methods: the user's certificate stands in for a password
  std::string password = TextAt(record.Save2, kCredentialTextOffset, kCredentialTextWidth);
  // For EAP-FAST only the first 34 characters of both sides are compared.
  if (eapType == kEapFast)
    return password.substr(0, kEapFastPasswordWidth) ==
           user->second.substr(0, kEapFastPasswordWidth);
  return password == user->second;
}

}  // namespace

// The profile's WEPType must be one the network offers. Type 0 is open, and any remaining non-EAP
// type needs Save3's passphrase to equal the network's passphrase, which must not be empty.
bool ProfileFits(const store::ProfileRecord& record, const Network& network) {
  uint32_t wepType = record.WEPType;
  if (std::find(network.offered.begin(), network.offered.end(), wepType) == network.offered.end())
    return false;
  if (wepType == kWepTypeWep || wepType == kWepTypeCkipManual)
    return WepKeyFits(record, network);
  if (store::IsEapClass(wepType))
    return EapFits(record, network);
  if (wepType == 0)
    return true;
  return !network.passphrase.empty() &&
         TextAt(record.Save3, kCredentialTextOffset, kCredentialTextWidth) == network.passphrase;
}

// A named SSID matches networks with that SSID, hidden ones included, while an empty SSID matches
// only visible networks. Among those that fit, the highest configured (not live) RSSI wins, and
// ties keep the earlier index.
std::optional<size_t> ChooseNetwork(const store::ProfileRecord& record,
                                    const Environment& environment) {
  std::string ssid = FieldText(record.SSID, sizeof(record.SSID));
  std::optional<size_t> chosen;
  for (size_t i = 0; i < environment.networks.size(); ++i) {
    const Network& network = environment.networks[i];
    bool named = !ssid.empty() && network.ssid == ssid;
    bool any = ssid.empty() && !network.hidden;
    if ((!named && !any) ||
        !NetworkReachable(environment.adapter.radioType, record.RadioMode, network) ||
        !ProfileFits(record, network))
      continue;
    if (!chosen || network.rssi > environment.networks[*chosen].rssi)
      chosen = i;
  }
  return chosen;
}

// If the events fail to start, nothing is applied. The stored radio state is set before applying,
// so a radio-off configuration is only noted.
bool ConnectionService::Start(std::string* error) {
  if (!events_.Start(error))
    return false;
  const bool radioOn = adapterside::StoredRadioState(context_.registry);
  context_.state.SetRadio(radioOn);
  LogLine(std::string("radio ") + (radioOn ? "on" : "off") + " (GlobalConfig)");
  ApplyFromRegistry();
  return true;
}

void ConnectionService::Stop() {
  events_.Stop();
}

void ConnectionService::ApplyFromRegistry() {
  std::lock_guard lock(applying_);
  adapterside::ApplyConfigurationInForce(
      context_.registry,
      [this](store::ConfigIndex index, const store::ProfileRecord& record) {
        ApplyProfile(index, record);
      },
      [this] { Disassociate(); });
}

void ConnectionService::ApplyProfile(store::ConfigIndex index, const store::ProfileRecord& record) {
  std::lock_guard lock(applying_);
  // The radio mode is recorded even when the radio is off or nothing fits, so later scans use it;
  // the third-party configuration uses all bands.
  context_.state.SetRadioMode(index == store::kThirdPartyIndex ? kRadioModeAllBands
                                                               : uint32_t{record.RadioMode});
  if (!context_.state.Snapshot().radioOn) {
    LogLine("configuration " + std::to_string(index) + " noted; the radio is off");
    Disassociate();
    return;
  }
  const Environment& environment = context_.environment;
  if (index == store::kThirdPartyIndex) {
    const std::string& ssid = environment.adapter.thirdPartySsid;
    auto network = std::find_if(
        environment.networks.begin(), environment.networks.end(), [&](const Network& n) {
          return n.ssid == ssid &&
                 NetworkReachable(environment.adapter.radioType, kRadioModeAllBands, n);
        });
    // With no third-party SSID, or no reachable network carrying it, the adapter ends up not
    // associated.
    if (ssid.empty() || network == environment.networks.end()) {
      LogLine("ThirdPartyConfig in force; no other supplicant connected the adapter");
      Disassociate();
      return;
    }
    // Only ConfigName is set, so the association has an empty client name, EAP type 0, an
    // automatic bit rate and no power cap.
    store::ProfileRecord thirdParty{};
    std::memcpy(thirdParty.ConfigName, "ThirdPartyConfig", sizeof("ThirdPartyConfig"));
    Associate(static_cast<size_t>(network - environment.networks.begin()), thirdParty,
              adapter::kCardAssociated);
    return;
  }
  std::optional<size_t> network = ChooseNetwork(record, environment);
  std::string name = FieldText(record.ConfigName, sizeof(record.ConfigName));
  if (!network) {
    LogLine("profile \"" + name + "\" fits no network; not associated");
    Disassociate();
    return;
  }
  // EAP-class profiles report authenticated; all others report associated.
  bool eap = store::IsEapClass(record.WEPType);
  Associate(*network, record, eap ? adapter::kCardAuthenticated : adapter::kCardAssociated);
}

void ConnectionService::Associate(size_t network, const store::ProfileRecord& record,
                                  uint32_t cardState) {
  Association association;
  association.network = network;
  association.cardState = cardState;
  association.since = context_.clock.Now();
  association.configName = FieldText(record.ConfigName, sizeof(record.ConfigName));
  association.clientName = FieldText(record.ClientName, sizeof(record.ClientName));
  association.eapType = record.EAPType;
  association.powerSave = record.PowerSave;
  association.bitRate = record.BitRate;
  association.txPower = record.TxPower;
  const Network& joined = context_.environment.networks[network];
  // The lease is taken before the association is stored, so a status read that sees the
  // association also finds the address.
  Ipv4Address address = context_.lease.Acquire(joined);
  context_.state.SetAssociation(association);
  LogLine("associated with \"" + joined.ssid + "\" as \"" + association.configName +
          "\", cardState " + std::to_string(cardState) + ", address " + std::to_string(address[0]) +
          "." + std::to_string(address[1]) + "." + std::to_string(address[2]) + "." +
          std::to_string(address[3]));
}

// Logs only when an association existed, but always clears it and releases the lease.
void ConnectionService::Disassociate() {
  if (context_.state.Snapshot().association)
    LogLine("disassociated");
  context_.state.SetAssociation(std::nullopt);
  context_.lease.Release();
}

// Power-on re-applies the registry's configuration; power-off drops the association.
void ConnectionService::SetRadio(bool on) {
  std::lock_guard lock(applying_);
  context_.state.SetRadio(on);
  LogLine(std::string("radio switched ") + (on ? "on" : "off"));
  if (on)
    ApplyFromRegistry();
  else
    Disassociate();
}

void ConnectionService::ApplyGlobal(const store::GlobalConfig& global) {
  std::lock_guard lock(applying_);
  uint32_t radioState = global.RadioState;
  LogLine("global settings changed");
  // Only zero versus nonzero counts, and SetRadio runs only on a change, so unchanged global
  // settings do not cause a re-association.
  if ((radioState != 0) != context_.state.Snapshot().radioOn)
    SetRadio(radioState != 0);
}

}  // namespace zpk::sim
