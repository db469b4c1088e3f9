#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct wpa_ctrl;

// A client of one wpa_supplicant control socket (libwpa_client's wpa_ctrl), with two
// connections: one for requests and their replies, one ATTACHed as a monitor for the events, so
// that events never mix with replies. A request that times out or fails drops both connections;
// the next call opens them again and re-ATTACHes, so a restarted wpa_supplicant is picked up.
//
// Not thread-safe: one owner thread makes the calls. wpa_supplicant detaches a monitor that
// stops reading, so the owner reads events all the time (poll on EventFd()).

namespace zpk::mrwd {

class WpaControl {
 public:
  // `socketPath`: the interface's socket in the control folder (<dir>/<ifname>). `clientDir`:
  // where the client binds its own sockets (a folder mrwd owns; they are removed on close).
  WpaControl(std::string socketPath, std::string clientDir);
  ~WpaControl();
  WpaControl(const WpaControl&) = delete;
  WpaControl& operator=(const WpaControl&) = delete;

  // Opens both connections when they are not open and ATTACHes the monitor; false when
  // wpa_supplicant cannot be reached or refuses the ATTACH.
  bool Connect();
  bool Connected() const { return requests_ != nullptr; }
  void Disconnect();

  // Sends `command` and returns the reply (e.g. "OK\n", "FAIL\n", or data). nullopt when not
  // connected and no connection can be made, on a send error, or when no reply came within
  // `timeout`: the connections are then dropped, so that a late reply is never taken for the
  // answer to a later request.
  std::optional<std::string> Request(std::string_view command, std::chrono::milliseconds timeout);

  // The next event line, waiting at most `timeout`; nullopt when none came (or not connected).
  std::optional<std::string> NextEvent(std::chrono::milliseconds timeout);
  // The monitor's socket for a poll loop; -1 when not connected.
  int EventFd() const;

 private:
  std::string socketPath_;
  std::string clientDir_;
  wpa_ctrl* requests_ = nullptr;
  wpa_ctrl* monitor_ = nullptr;
};

// True when a reply is wpa_supplicant's "OK".
bool IsOk(const std::optional<std::string>& reply);

}  // namespace zpk::mrwd
