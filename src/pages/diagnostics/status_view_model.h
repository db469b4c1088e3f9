#pragma once

#include <cstdint>
#include <string>

#include "app/text_source.h"
#include "pages/connection/status_page_model.h"
#include "pages/diagnostics/diagnostics_sample.h"
#include "pages/diagnostics/signal_quality.h"

// The "Status" view of the diagnostics page: the live figures, the strength and quality gauges
// and the regulatory domain text, refreshed from one sample at a time.

namespace zpk::diagnostics {

enum class View { kStatus, kPingTools, kUtilities };

inline constexpr int kQualityLow = 0;
inline constexpr int kQualityHigh = 100;

// The regulatory domain as the Utilities view names it: a region for the codes 0..10, "---" for
// an unknown code or none, "WW (" and the two letters ")" for a country code.
std::string RegulatoryDomainName(int32_t domain);

// The quality gauge for `quality`: red up to 32, green above 65, else yellow; the value in 1..100
// is shown, anything else as " --" at 0.
connection::SignalBar QualityGauge(int quality, const app::TextSource& texts);

// The address as "IP:" and four decimal numbers, "---.---.---.---" when all are 0.
std::string AddressText(const uint8_t (&ip)[4], const app::TextSource& texts);

class StatusViewModel {
 public:
  explicit StatusViewModel(const app::TextSource& texts);

  // The page became active: the quality starts afresh from the next two samples.
  void Activate() { quality_.Reset(); }
  // Takes one sample. States 0 and 1 show the not-connected figures, 2 and 3 the connected ones,
  // other states leave the figures; a switched-off radio always shows the not-connected gauges.
  void Refresh(const DiagnosticsSample& sample);

  // The latest snapshot, its rssi as the view left it (the report prints it).
  const adapter::StatusRecord& record() const { return record_; }
  // Texts; the status texts carry a tab after their first colon, as the Status view shows them.
  const std::string& profileLine() const { return profileLine_; }
  const std::string& clientAddress() const { return clientAddress_; }
  // The client address without the tab, as the Ping Tools view shows it.
  std::string pingToolsClientAddress() const;
  const std::string& clientMac() const { return clientMac_; }
  const std::string& beaconPeriod() const { return beaconPeriod_; }
  const std::string& bitRate() const { return bitRate_; }
  const std::string& apName() const { return apName_; }
  const std::string& apAddress() const { return apAddress_; }
  const std::string& apMac() const { return apMac_; }
  bool apMacShown() const { return apMacShown_; }
  const std::string& channel() const { return channel_; }
  const std::string& txPower() const { return txPower_; }
  const std::string& dtim() const { return dtim_; }
  const connection::SignalBar& strength() const { return strength_; }
  const connection::SignalBar& quality() const { return qualityGauge_; }
  const std::string& regulatoryDomain() const { return regulatoryDomain_; }
  // The values the gauges show as numbers, for the history; none when a gauge shows dashes.
  bool connectedFigures() const { return connected_; }
  int qualityValue() const { return qualityValue_; }

 private:
  void ShowConnected();
  void ShowNotConnected();
  void ShowApAddresses();
  std::string Label(int number) const { return texts_.Load(number); }

  const app::TextSource& texts_;
  SignalQualityWindow quality_;
  adapter::StatusRecord record_{};
  store::ProfileRecord profile_{};  // the last profile read; zero until one is
  std::string profileLine_;
  std::string clientAddress_;
  std::string clientMac_;
  std::string beaconPeriod_;
  std::string bitRate_;
  std::string apName_;
  std::string apAddress_;
  std::string apMac_;
  bool apMacShown_ = true;
  std::string channel_;
  std::string txPower_;
  std::string dtim_;
  connection::SignalBar strength_;
  connection::SignalBar qualityGauge_;
  std::string regulatoryDomain_;
  bool connected_ = false;
  int qualityValue_ = kQualityUnknown;
};

}  // namespace zpk::diagnostics
