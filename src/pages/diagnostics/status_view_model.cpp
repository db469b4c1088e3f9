/*
 * Turns one adapter status record per refresh into the Status view's texts and gauges. Refresh
 * copies the record, keeps the last profile, then picks ShowConnected or ShowNotConnected by card
 * state. A switched-off radio runs ShowNotConnected after either one, so its gauges win.
 * ShowConnected feeds the quality window one reading per call, and the window keeps its readings
 * across not-connected refreshes until Activate resets it. Both paths end in ShowApAddresses,
 * except an ad hoc connection, which shows the cell's name and id and hides the access point's
 * MAC.
 */
#include "pages/diagnostics/status_view_model.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "pages/diagnostics/diagnostics_texts.h"
#include "session/diag_report_inputs.h"
#include "session/text_narrowing.h"
#include "store/value_codes.h"

namespace zpk::diagnostics {

namespace {

constexpr std::array<std::string_view, 11> kRegionNames = {
    "FCC", "ETSI", "TELEC", "WW", "KCC", "CA", "FR", "GB", "AU", "NZ", "CN"};
constexpr int kQualityRedUpTo = 32;
constexpr int kQualityGreenAbove = 65;
constexpr uint32_t kBitRate5_5 = 11;  // half-megabit units
constexpr size_t kIbssNameMax = 16;

bool AllZero(const uint8_t* bytes, size_t size) {
  return std::all_of(bytes, bytes + size, [](uint8_t byte) { return byte == 0; });
}

// Six lowercase two-digit hex bytes joined by dots: 17 characters plus the terminator fill the
// 18-byte buffer exactly.
std::string MacForm(const uint8_t (&mac)[6]) {
  char text[18];
  std::snprintf(text, sizeof text, "%02x.%02x.%02x.%02x.%02x.%02x", mac[0], mac[1], mac[2], mac[3],
                mac[4], mac[5]);
  return text;
}

// An all-zero address reads as dashes instead of 00.00.00.00.00.00.
std::string MacText(const uint8_t (&mac)[6]) {
  return AllZero(mac, sizeof mac) ? "--:--:--:--:--:--" : MacForm(mac);
}

// A tab after the first colon, or at the start when there is none: the Status view's columns.
std::string WithTab(std::string text) {
  const size_t colon = text.find(':');
  text.insert(colon == std::string::npos ? 0 : colon + 1, "\t");
  return text;
}

// Removes every tab, not only the one WithTab inserted.
std::string WithoutTab(std::string text) {
  std::erase(text, '\t');
  return text;
}

// A text field of the driver's record, read within its width even without a terminator.
template <size_t N>
std::string FieldText(const char (&field)[N], size_t maxCharacters = N) {
  // The width is the smaller of the array size and the cap, so a cap of kIbssNameMax reads at most
  // 16 characters however wide the field is.
  return session::WidenField(field, std::min(N, maxCharacters));
}

}  // namespace

// Codes 0..10 index kRegionNames before the none test, so they never reach it. Any other code at
// or below adapter::kRegDomainNone shows dashes. The rest are read as two characters, the low byte
// first and then the next byte, widened as Latin-1; the upper two bytes are dropped.
std::string RegulatoryDomainName(int32_t domain) {
  if (domain >= 0 && static_cast<size_t>(domain) < kRegionNames.size())
    return std::string(kRegionNames[static_cast<size_t>(domain)]);
  if (domain <= adapter::kRegDomainNone)
    return "---";
  const char letters[] = {static_cast<char>(domain & 0xFF),
                          static_cast<char>((domain >> 8) & 0xFF)};
  return "WW (" + session::WidenLatin1(std::string_view(letters, sizeof letters)) + ")";
}

connection::SignalBar QualityGauge(int quality, const app::TextSource& texts) {
  connection::SignalBar gauge;
  // Traced through the thresholds: -1 and 0 through 32 are red, 33 through 65 are yellow, and 66
  // and up are green, so the unknown value -1 draws a red bar.
  gauge.colour = quality <= kQualityRedUpTo     ? connection::BarColour::kRed
                 : quality > kQualityGreenAbove ? connection::BarColour::kGreen
                                                : connection::BarColour::kYellow;
  // For example, 50 gives position 50 and " 50 %", while 0, kQualityUnknown or 101 put the bar at
  // kQualityLow with " --".
  const bool shown = quality >= 1 && quality <= kQualityHigh;
  gauge.position = shown ? quality : kQualityLow;
  gauge.text =
      texts.Load(kTextSignalQuality) + (shown ? " " + std::to_string(quality) + " %" : " --");
  return gauge;
}

std::string AddressText(const uint8_t (&ip)[4], const app::TextSource& texts) {
  if (AllZero(ip, sizeof ip))
    return texts.Load(kTextIpLabel) + "---.---.---.---";
  return texts.Load(kTextIpLabel) + std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." +
         std::to_string(ip[2]) + "." + std::to_string(ip[3]);
}

// Starts with the gauges of no connection, strength at rssi 0 and a red quality bar showing " --";
// the texts stay empty until the first Refresh.
StatusViewModel::StatusViewModel(const app::TextSource& texts)
    : texts_(texts),
      strength_(connection::BarForRssi(0, texts)),
      qualityGauge_(QualityGauge(0, texts)) {}

std::string StatusViewModel::pingToolsClientAddress() const {
  return WithoutTab(clientAddress_);
}

void StatusViewModel::Refresh(const DiagnosticsSample& sample) {
  record_ = sample.record;
  // Without a profile in the sample the previous one stays, so power save and radio mode come from
  // the last profile read.
  if (sample.profile)
    profile_ = *sample.profile;
  profileLine_ = Label(kTextProfileLine) + FieldText(record_.configName);
  switch (record_.cardState) {
    case adapter::kCardDown:
    case adapter::kCardNotAssociated:
      clientAddress_ = WithTab(AddressText(record_.clientIp, texts_));
      ShowNotConnected();
      break;
    case adapter::kCardAssociated:
    case adapter::kCardAuthenticated:
      clientAddress_ = WithTab(AddressText(record_.clientIp, texts_));
      ShowConnected();
      break;
    // Any other card state leaves the figures as the last refresh left them; only the profile line
    // and the domain change.
    default:
      break;
  }
  // Runs after the switch, so a connected card with its radio off ends with the not-connected
  // figures, though the quality window has already taken this refresh's reading.
  if (!sample.radioEnabled)
    ShowNotConnected();
  regulatoryDomain_ = Label(kTextRegDomain) + RegulatoryDomainName(sample.regulatoryDomain);
}

void StatusViewModel::ShowConnected() {
  // Clamps the stored record's rssi before the bar is drawn, so record() hands out the clamped
  // value too.
  session::ClampConnectedRssi(&record_);
  strength_ = connection::BarForRssi(record_.rssi, texts_);
  // One reading per connected refresh; the result stays kQualityUnknown until the window holds two
  // readings.
  qualityValue_ = quality_.Sample(profile_.PowerSave, record_.dtimPeriod, record_.beaconPeriod,
                                  record_.beaconCount);
  qualityGauge_ = QualityGauge(qualityValue_, texts_);
  connected_ = true;
  clientMac_ = WithTab(Label(kTextMacLabel) + MacText(record_.clientMac));
  beaconPeriod_ = Label(kTextBeaconPeriod) + std::to_string(record_.beaconPeriod);
  // Integer division would print 11 half-megabits as 5, hence the fixed text; any other rate is
  // halved, e.g. 22 gives "11Mbps".
  bitRate_ = Label(kTextBitRate) + (record_.bitRate == kBitRate5_5
                                        ? std::string("5.5 Mbps")
                                        : std::to_string(record_.bitRate / 2) + "Mbps");
  // An ad hoc cell's name is cut to 16 characters, and an empty one shows the unknown text. Its id
  // is shown without a tab, and apMac_ is hidden and left unchanged.
  if (profile_.RadioMode == store::kRadioModeAdHoc) {
    const std::string name = FieldText(record_.apName, kIbssNameMax);
    apName_ = Label(kTextIbssName) + (name.empty() ? Label(kTextUnknown) : name);
    apAddress_ = Label(kTextIbssId) + MacForm(record_.apMac);
    apMacShown_ = false;
  } else {
    apName_ = Label(kTextApName) + FieldText(record_.apName);
    ShowApAddresses();
  }
  channel_ = Label(kTextChannel) + " " + std::to_string(record_.channel);
  txPower_ = Label(kTextTxPower) + std::to_string(record_.txPower) + " mW";
  dtim_ = Label(kTextDtim) + std::to_string(record_.dtimPeriod);
}

void StatusViewModel::ShowNotConnected() {
  strength_ = connection::BarForRssi(0, texts_);
  qualityGauge_ = QualityGauge(0, texts_);
  connected_ = false;
  // Only the value resets: the window keeps its readings, and a reconnection continues from them.
  qualityValue_ = kQualityUnknown;
  bitRate_ = Label(kTextBitRate) + "-- Mbps";
  channel_ = Label(kTextChannel) + " --";
  clientMac_ = WithTab(Label(kTextMacLabel) + MacForm(record_.clientMac));
  ShowApAddresses();
}

// It sets apMacShown_ back to true, undoing the ad hoc branch's hiding.
void StatusViewModel::ShowApAddresses() {
  apAddress_ = WithTab(AddressText(record_.apIp, texts_));
  apMac_ = WithTab(Label(kTextMacLabel) + MacText(record_.apMac));
  apMacShown_ = true;
}

}  // namespace zpk::diagnostics
