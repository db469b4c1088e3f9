#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/text_source.h"
#include "pages/connection/status_snapshot.h"

// The status page: the status line (with its shorter form for a narrow line), the IP line and the
// signal bar, from one snapshot per refresh.

namespace zpk::connection {

inline constexpr int kBarLow = -95;
inline constexpr int kBarHigh = -20;

enum class BarColour { kRed, kYellow, kGreen };

struct SignalBar {
  int position = kBarLow;
  BarColour colour = BarColour::kGreen;
  std::string text;
};

// The bar for a signal of `rssi` dBm: red below -90, yellow below -70, else green; the value and
// its position when it lies in -95..-20, else "-- dBm" at -95.
SignalBar BarForRssi(int32_t rssi, const app::TextSource& texts);

// The name a line shows: the configuration's name when its profile has an SSID, else the SSID the
// adapter reports (UTF-8).
std::string ShownNetworkName(const StatusSnapshot& snapshot);

// The text number of a state whose line names no network.
int StateTextNumber(uint32_t cardState);
// Any byte of clientIp is non-zero.
bool HasClientAddress(const adapter::StatusRecord& record);

// Cuts UTF-8 text to at most `characters` characters.
std::string CutToCharacters(std::string text, size_t characters);

class StatusPageModel {
 public:
  explicit StatusPageModel(const app::TextSource& texts);

  // Shows one snapshot. States 4, 5 and 7 leave the IP line and the bar as they were.
  void Refresh(const StatusSnapshot& snapshot);

  // The status line; the form without "Status: " when the full one does not fit.
  std::string StatusLine(const std::function<bool(std::string_view)>& fits) const;
  const std::string& fullStatus() const { return status_; }
  const std::string& ipLine() const { return ip_; }
  const SignalBar& bar() const { return bar_; }

 private:
  void RefreshSignal(const StatusSnapshot* associated);

  const app::TextSource& texts_;
  std::string status_;
  std::string shortStatus_;  // empty when the line has no shorter form
  std::string ip_;
  SignalBar bar_;
};

}  // namespace zpk::connection
