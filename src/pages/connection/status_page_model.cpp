/*
 * Turns one status snapshot into the status page's texts: the status line with its short form, the
 * IP line and the signal bar. Refresh chooses the status from the card state, lets a disabled
 * radio override it, and refreshes the IP line and bar except in the states that keep them; both
 * status forms are then cut to 200 characters. StatusLine picks one form with the caller's fit
 * test.
 */
#include "pages/connection/status_page_model.h"

#include <algorithm>
#include <cstring>

#include "pages/connection/connection_texts.h"
#include "session/text_narrowing.h"

namespace zpk::connection {

namespace {

constexpr int32_t kRedBelow = -90;
constexpr int32_t kYellowBelow = -70;
constexpr int32_t kNotAssociatedRssi = 0;
constexpr size_t kMaxStatusCharacters = 200;
constexpr std::string_view kIpGap = "       ";  // seven spaces after the label's colon

std::string AddressText(const uint8_t* octets) {
  return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." +
         std::to_string(octets[2]) + "." + std::to_string(octets[3]);
}

// "IP:" with seven spaces after its first colon (at its start when it has none).
std::string IpLine(const std::string& label, const std::string& address) {
  std::string line = label;
  size_t colon = line.find(':');
  // E.g. the label "IP:" gives "IP:" plus seven spaces plus the address; without a colon the gap
  // goes first.
  line.insert(colon == std::string::npos ? 0 : colon + 1, kIpGap);
  return line + address;
}

}  // namespace

int StateTextNumber(uint32_t cardState) {
  switch (cardState) {
    case adapter::kCardDown:
      return kTextDown;
    case adapter::kCardNotAssociated:
      return kTextNotAssociated;
    case adapter::kCardRadioTest:
      return kTextFccTestMode;
    case adapter::kCardForeignAdapter:
      return kTextNotMrwCard;
    case adapter::kCardRadioDisabled:
      return kTextExternallyDisabled;
    case adapter::kCardError:
      return kTextError;
    default:
      // Desktop systems have no Wi-Fi policy switch; any other state is still initialising.
      return kTextInitializing;
  }
}

bool HasClientAddress(const adapter::StatusRecord& record) {
  return std::any_of(std::begin(record.clientIp), std::end(record.clientIp),
                     [](uint8_t octet) { return octet != 0; });
}

SignalBar BarForRssi(int32_t rssi, const app::TextSource& texts) {
  SignalBar bar;
  // Both thresholds are exclusive: -91 is red, -90 and -71 are yellow, -70 is green.
  bar.colour = rssi < kRedBelow      ? BarColour::kRed
               : rssi < kYellowBelow ? BarColour::kYellow
                                     : BarColour::kGreen;
  // Out-of-range values keep their colour but show "-- dBm" at -95; the 0 used when not associated
  // lands here and is green.
  bool shown = rssi >= kBarLow && rssi <= kBarHigh;
  bar.position = shown ? rssi : kBarLow;
  bar.text = texts.Load(kTextSignalStrength) + (shown ? std::to_string(rssi) + " dBm" : "-- dBm");
  return bar;
}

std::string ShownNetworkName(const StatusSnapshot& snapshot) {
  const adapter::StatusRecord& record = snapshot.record;
  if (snapshot.profileHasSsid)
    return session::WidenLatin1(
        std::string_view(record.configName, strnlen(record.configName, sizeof(record.configName))));
  return session::WidenLatin1(
      std::string_view(snapshot.currentSsid).substr(0, adapter::kMaxSsidLength));
}

std::string CutToCharacters(std::string text, size_t characters) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes belong to the character before them.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters) {
      text.resize(i);
      break;
    }
  }
  return text;
}

StatusPageModel::StatusPageModel(const app::TextSource& texts) : texts_(texts) {
  status_ = texts_.Load(kTextStatusPrefix) + texts_.Load(kTextDown);
  RefreshSignal(nullptr);
}

void StatusPageModel::Refresh(const StatusSnapshot& snapshot) {
  uint32_t cardState = snapshot.record.cardState;
  std::string name = ShownNetworkName(snapshot);
  shortStatus_.clear();
  bool associated =
      cardState == adapter::kCardAssociated || cardState == adapter::kCardAuthenticated;
  // Connected needs the associated state and a non-zero client address; without an address the
  // line says associated.
  if (cardState == adapter::kCardAssociated && HasClientAddress(snapshot.record)) {
    status_ = texts_.Load(kTextStatusConnectedTo) + name;
    shortStatus_ = texts_.Load(kTextConnectedTo) + name;
  } else if (cardState == adapter::kCardAssociated) {
    status_ = texts_.Load(kTextStatusAssociatedTo) + name;
    shortStatus_ = texts_.Load(kTextAssociatedTo) + name;
  } else if (cardState == adapter::kCardAuthenticated) {
    status_ = texts_.Load(kTextStatusAuthenticatedTo) + name;
    shortStatus_ = texts_.Load(kTextAuthenticatedTo) + name;
  } else {
    status_ = texts_.Load(kTextStatusPrefix) + texts_.Load(StateTextNumber(cardState));
  }
  // For these three states the IP line and bar keep their last values unless the radio is off.
  bool keepsSignal = cardState == adapter::kCardRadioTest ||
                     cardState == adapter::kCardForeignAdapter || cardState == adapter::kCardError;
  // A disabled radio overrides every state: its status replaces the one chosen above, has no short
  // form and clears the signal.
  if (!snapshot.radioEnabled) {
    status_ = texts_.Load(kTextStatusPrefix) + texts_.Load(kTextRadioDisabled);
    shortStatus_.clear();
    RefreshSignal(nullptr);
  } else if (!keepsSignal) {
    RefreshSignal(associated ? &snapshot : nullptr);
  }
  status_ = CutToCharacters(status_, kMaxStatusCharacters);
  shortStatus_ = CutToCharacters(shortStatus_, kMaxStatusCharacters);
}

std::string StatusPageModel::StatusLine(const std::function<bool(std::string_view)>& fits) const {
  // The short form is used only when one exists and the full line fails the fit test.
  return shortStatus_.empty() || fits(status_) ? status_ : shortStatus_;
}

void StatusPageModel::RefreshSignal(const StatusSnapshot* associated) {
  std::string address = texts_.Load(kTextNoAddress);
  int32_t rssi = kNotAssociatedRssi;
  if (associated) {
    int32_t reported = associated->record.rssi;  // a copy: the record is packed
    // Readings above -20 are clamped to the bar's top, so a very strong signal still shows; e.g.
    // -10 shows as -20 dBm.
    rssi = std::min<int32_t>(reported, kBarHigh);
    if (HasClientAddress(associated->record))
      address = AddressText(associated->record.clientIp);
  }
  ip_ = IpLine(texts_.Load(kTextIpLabel), address);
  bar_ = BarForRssi(rssi, texts_);
}

}  // namespace zpk::connection
