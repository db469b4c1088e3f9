/*
 * Turns each status snapshot into the summary page's connection line and signal icon. Refresh
 * picks the case from the radio flag and the card state. ConnectedFixedPart chooses the text that
 * goes before the network name, and SetLine joins the two with one space and cuts the result. The
 * icon is kept as state between refreshes, because a few card states leave the previous icon in
 * place.
 */
#include "pages/connection/summary_page_model.h"

#include <algorithm>
#include <array>

#include "pages/connection/connection_texts.h"
#include "pages/connection/status_page_model.h"

namespace zpk::connection {

namespace {

// Both thresholds are inclusive lower bounds in dBm: -70 gives good, -71 through -90 give medium,
// and -91 or lower gives weak.
constexpr int32_t kGoodFrom = -70;
constexpr int32_t kMediumFrom = -90;
// The cap applies to the whole joined line after the name is appended, so a long network name is
// where the cut falls.
constexpr size_t kMaxLineCharacters = 200;

// The texts of EAPType codes 1..7 when "ginaVal" asks for the method.
constexpr std::array kMethodTexts = {kTextLeapAuthenticated,   kTextEapFastAuthenticated,
                                     kTextMsPeapAuthenticated, kTextPeapGtcAuthenticated,
                                     kTextEapTlsAuthenticated, kTextEapTtlsAuthenticated,
                                     kTextPeapTlsAuthenticated};

}  // namespace

SignalIcon IconForRssi(int32_t rssi) {
  return rssi >= kGoodFrom     ? SignalIcon::kGood
         : rssi >= kMediumFrom ? SignalIcon::kMedium
                               : SignalIcon::kWeak;
}

// Starts from the down-state line, so line() has text before the first Refresh arrives.
SummaryPageModel::SummaryPageModel(const app::TextSource& texts) : texts_(texts) {
  SetLine(texts_.Load(kTextStatusPrefix) + texts_.Load(kTextDown), {});
}

std::string SummaryPageModel::bluetoothLine() const {
  return texts_.Load(kTextStatusPrefix) + texts_.Load(kTextDown);
}

void SummaryPageModel::Refresh(const StatusSnapshot& snapshot, bool pingRunning) {
  uint32_t cardState = snapshot.record.cardState;
  int32_t rssi = snapshot.record.rssi;
  std::string name = ShownNetworkName(snapshot);
  if (!snapshot.radioEnabled) {
    SetLine(texts_.Load(kTextStatusPrefix) + texts_.Load(kTextRadioDisabled), {});
    icon_ = SignalIcon::kNone;
  } else if (cardState == adapter::kCardAssociated) {
    SetLine(ConnectedFixedPart(snapshot), name);
    icon_ = IconForRssi(rssi);
  } else if (cardState == adapter::kCardAuthenticated) {
    SetLine(texts_.Load(kTextStatusAuthenticatedTo), name);
    icon_ = IconForRssi(rssi);
  } else {
    SetLine(texts_.Load(kTextStatusPrefix) + texts_.Load(StateTextNumber(cardState)), {});
    // In these three states the icon from the previous refresh stays; every other state in this
    // branch clears it to kNone.
    bool keepsIcon = cardState == adapter::kCardRadioTest ||
                     cardState == adapter::kCardForeignAdapter ||
                     cardState == adapter::kCardRadioDisabled;
    if (!keepsIcon)
      icon_ = SignalIcon::kNone;
  }
  pingShown_ = pingRunning;
}

std::string SummaryPageModel::ConnectedFixedPart(const StatusSnapshot& snapshot) const {
  if (!HasClientAddress(snapshot.record))
    return texts_.Load(kTextStatusAssociatedTo);
  uint32_t eapType = snapshot.record.eapType;
  // eapType 3 picks kMethodTexts[2]. A value of 0, one above the table size, or a snapshot that
  // does not ask for the method all fall back to the plain connected text.
  if (snapshot.namesEapMethod && eapType >= 1 && eapType <= kMethodTexts.size())
    return texts_.Load(kMethodTexts[eapType - 1]) + texts_.Load(kTextMethodTo);
  return texts_.Load(kTextStatusConnectedTo);
}

void SummaryPageModel::SetLine(const std::string& fixed, const std::string& name) {
  std::string spaced = fixed;
  size_t colon = spaced.find(':');
  // With fixed text "A:B" the space goes after the colon, giving "A: B". With no colon the space
  // goes first, so the line starts with a space before the name.
  spaced.insert(colon == std::string::npos ? 0 : colon + 1, " ");
  line_ = CutToCharacters(spaced + name, kMaxLineCharacters);
}

}  // namespace zpk::connection
