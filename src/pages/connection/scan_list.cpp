/*
 * Keeps the scan dialog's rows across scans: Merge folds each scan entry into the row with its
 * SSID or adds a new row, then AgeRows counts one more scan on every row. The active network's row
 * is moved or inserted at the front. Ids come from nextId_, which Clear does not reset, so the
 * view can find a row again after any reordering. With the filter off, a row matches only once per
 * scan, so a repeated SSID in one scan gives an extra row.
 */
#include "pages/connection/scan_list.h"

#include <algorithm>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "session/text_narrowing.h"
#include "store/value_codes.h"

namespace zpk::connection {

namespace {

constexpr const char* kMissingRssi = "-";

}  // namespace

std::string SsidOf(const adapter::ScanEntry& network) {
  return std::string(network.ssid, strnlen(network.ssid, adapter::kMaxSsidLength));
}

std::string EncryptionLabel(uint32_t wepType, const app::TextSource& texts) {
  std::optional<std::string_view> label = store::WepTypeName(wepType);
  return label ? std::string(*label) : texts.Load(kTextUnknown);
}

std::string EapLabel(uint32_t eapType, const app::TextSource& texts) {
  std::optional<std::string_view> label = store::LabelOf(store::kEapTypeLabels, eapType);
  return label ? std::string(*label) : texts.Load(kTextUnknown);
}

std::string SecurityText(const adapter::ScanEntry& network, const app::TextSource& texts) {
  if (network.privacy == 0)
    return texts.Load(kTextNoSecurity);
  return EncryptionLabel(network.securityType, texts);
}

ScanList::ScanList(const app::TextSource& texts, ScanListOptions options)
    : texts_(texts), options_(options) {}

const ScanRow* ScanList::Find(uint64_t id) const {
  auto row =
      std::find_if(rows_.begin(), rows_.end(), [id](const ScanRow& r) { return r.id == id; });
  return row == rows_.end() ? nullptr : &*row;
}

void ScanList::Merge(const std::vector<adapter::ScanEntry>& networks,
                     const std::string& activeSsid) {
  for (const adapter::ScanEntry& network : networks)
    MergeOne(network, activeSsid);
  AgeRows();
}

void ScanList::MergeOne(const adapter::ScanEntry& network, const std::string& activeSsid) {
  std::string ssid = SsidOf(network);
  // Entries with an empty SSID are hidden networks, skipped unless showHidden; an empty activeSsid
  // never marks a row active.
  if (ssid.empty() && !options_.showHidden)
    return;
  bool active = !activeSsid.empty() && ssid == activeSsid;
  auto row = FindRow(ssid);
  if (row == rows_.end()) {
    ScanRow added;
    added.id = nextId_++;
    added.ssidBytes = ssid;
    // ssidBytes keeps the raw bytes for matching, while ssid is widened from Latin-1 for display.
    added.ssid = session::WidenLatin1(ssid);
    added.rssiValue = network.rssi;
    added.rssi = std::to_string(network.rssi);
    ShowNetwork(added, network);
    // A new active row goes to the front; any other new row is appended, keeping first-seen order.
    rows_.insert(active ? rows_.begin() : rows_.end(), std::move(added));
    return;
  }
  if (active && row != rows_.begin()) {
    // rotate moves the matched row to the front and shifts the rows before it down by one, keeping
    // their order.
    std::rotate(rows_.begin(), row, row + 1);
    row = rows_.begin();
  }
  // Within one scan the strongest reading wins: the first match sets the RSSI and later ones only
  // raise it, e.g. -70 then -60 leaves -60, and so does -60 then -70; ShowNetwork still takes the
  // last matching entry.
  if (!row->updated || network.rssi > row->rssiValue) {
    row->rssiValue = network.rssi;
    row->rssi = std::to_string(network.rssi);
  }
  ShowNetwork(*row, network);
}

std::vector<ScanRow>::iterator ScanList::FindRow(const std::string& ssid) {
  // SSIDs are case-sensitive: "guest" and "Guest" are two networks.
  return std::find_if(rows_.begin(), rows_.end(), [&](const ScanRow& row) {
    return row.ssidBytes == ssid && (options_.filter || !row.updated);
  });
}

void ScanList::ShowNetwork(ScanRow& row, const adapter::ScanEntry& network) {
  // The entry changes together with the Security cell, so that Configure builds the profile the
  // user sees.
  row.network = network;
  row.security = SecurityText(network, texts_);
  row.updated = true;
  row.missed = 0;
}

void ScanList::AgeRows() {
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    // The check comes before the increment: with missedLimit 5 a row shows "-" on its sixth missed
    // scan in a row, and a match resets missed to 0 and rewrites the RSSI.
    if (row->missed > options_.missedLimit)
      row->rssi = kMissingRssi;
    ++row->missed;
    // Cleared here so that the next Merge's FindRow and the strongest-reading rule see a fresh
    // scan.
    row->updated = false;
  }
}

}  // namespace zpk::connection
