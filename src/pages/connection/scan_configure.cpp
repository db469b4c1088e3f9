/*
 * Runs the checks that gate making a profile from a scanned network, in this order: write
 * permission, the administrator gate, room in the store, a refusal of WPA2 with TKIP, and the
 * user's Yes to a question built from the row. Only after all of these does it hand the row's SSID
 * bytes and security to the nameProfile callback, whose result it returns.
 */
#include "pages/connection/scan_configure.h"

#include "pages/connection/connection_texts.h"
#include "store/store_results.h"

namespace zpk::connection {

namespace {

constexpr uint32_t kWepTypeWpa2PskTkip = 13;
constexpr uint32_t kWepTypeWpa2EapTkip = 14;

bool StoreFull(store::ConfigStore& store) {
  uint32_t count = 0;
  store.GetProfileCount(&count);
  // The store counts as full at kMaxProfiles or more.
  return count >= static_cast<uint32_t>(store::kMaxProfiles);
}

}  // namespace

std::string CreateProfileQuestion(const ScanRow& row, const app::TextSource& texts) {
  return texts.Load(kTextCreateProfileSsid) + row.ssid + texts.Load(kTextCreateProfileEncryption) +
         EncryptionLabel(row.network.securityType, texts) + texts.Load(kTextCreateProfileEap) +
         EapLabel(row.network.eapRequired, texts) + texts.Load(kTextCreateProfileCredentials);
}

bool ConfigureFromRow(const ScanRow& row, const ScanConfigureServices& services) {
  // Short-circuit order: a user without write access is never asked for the administrator's
  // password.
  if (!services.canWriteConfig() || !services.gate.Request())
    return false;
  if (StoreFull(services.store)) {
    services.prompt.Show(services.texts.Load(kTextScanStoreFull), app::MessageIcon::kNone);
    return false;
  }
  uint32_t security = row.network.securityType;
  if (security == kWepTypeWpa2PskTkip || security == kWepTypeWpa2EapTkip) {
    services.prompt.Show(services.texts.Load(kTextWpa2TkipRefused), app::MessageIcon::kNone);
    return false;
  }
  if (!services.prompt.AskYesNo(CreateProfileQuestion(row, services.texts),
                                services.texts.Load(kTextScan)))
    return false;
  // Passes ssidBytes rather than the displayed ssid, so the profile keeps the SSID's 8-bit bytes.
  return services.nameProfile({row.ssidBytes, security, row.network.eapRequired});
}

}  // namespace zpk::connection
