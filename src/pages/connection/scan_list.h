#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adapter/scan.h"
#include "app/text_source.h"

// The scan dialog's list of networks: rows in the order the networks were first seen, the active
// network's row on top, each row's cells kept together with the scan entry they show.

namespace zpk::connection {

struct ScanListOptions {
  bool filter = true;        // "ScanFilter": one row per SSID
  uint32_t missedLimit = 5;  // "ScanCount": more missed scans than this show "-"
  bool showHidden = false;   // "showNull": rows for networks without an SSID
};

struct ScanRow {
  uint64_t id = 0;               // stays with the row while it lives, whatever its position
  adapter::ScanEntry network{};  // the entry whose values the cells show
  std::string ssidBytes;         // the SSID as the air carries it, for matching
  std::string ssid;              // UTF-8
  int32_t rssiValue = 0;         // the strongest signal of the scan that last matched the row
  std::string rssi;
  std::string security;
  bool updated = false;  // matched in the scan being merged
  uint32_t missed = 0;   // completed scans since the row was last matched
};

class ScanList {
 public:
  ScanList(const app::TextSource& texts, ScanListOptions options);

  // Merges one scan's networks; `activeSsid` is the SSID of the configuration in force (8-bit).
  // Then ages every row by one scan. A failed scan merges no networks but still ages the rows.
  void Merge(const std::vector<adapter::ScanEntry>& networks, const std::string& activeSsid);
  void Clear() { rows_.clear(); }
  void SetOptions(ScanListOptions options) { options_ = options; }

  const std::vector<ScanRow>& rows() const { return rows_; }
  // The row with this id, or nullptr when it is gone.
  const ScanRow* Find(uint64_t id) const;

 private:
  void MergeOne(const adapter::ScanEntry& network, const std::string& activeSsid);
  std::vector<ScanRow>::iterator FindRow(const std::string& ssid);
  void ShowNetwork(ScanRow& row, const adapter::ScanEntry& network);
  void AgeRows();

  const app::TextSource& texts_;
  ScanListOptions options_;
  std::vector<ScanRow> rows_;
  uint64_t nextId_ = 1;
};

// The Security cell: "None" for a network without privacy, else the label of its security code
// ("Unknown" for a code without one).
std::string SecurityText(const adapter::ScanEntry& network, const app::TextSource& texts);
// The label of an encryption code; "Unknown" for a code without one.
std::string EncryptionLabel(uint32_t wepType, const app::TextSource& texts);
// The label of an EAP method code; "Unknown" for a code without one.
std::string EapLabel(uint32_t eapType, const app::TextSource& texts);
// The SSID bytes of an entry (up to the first zero byte, at most 32).
std::string SsidOf(const adapter::ScanEntry& network);

}  // namespace zpk::connection
