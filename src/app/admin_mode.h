#pragma once

#include <functional>
#include <map>
#include <string_view>

// Administrator mode: the one process-wide flag that unlocks editing. Pages subscribe to hear of
// every change at once; an edit committed later asks on() at that moment.

namespace zpk::app {

class AdminMode {
 public:
  using Observer = std::function<void(bool on)>;

  explicit AdminMode(bool on) : on_(on) {}

  bool on() const { return on_; }
  // Switches the mode; observers hear of an actual change only.
  void Set(bool on);

  // Returns a token for Unsubscribe.
  int Subscribe(Observer observer);
  void Unsubscribe(int token);

 private:
  bool on_;
  int nextToken_ = 0;
  std::map<int, Observer> observers_;
};

// Who may configure, as the login page and the password prompt ask it.
class AdminChecks {
 public:
  virtual ~AdminChecks() = default;
  // False when the current user cannot write the configuration, as last found; never waits.
  virtual bool CanWriteConfig() = 0;
  // Looks again whether the current user can write the configuration (it may wait for the
  // registry: workers only) and remembers the answer for CanWriteConfig.
  virtual bool ProbeWriteAccess() { return CanWriteConfig(); }
  // True when the typed text (UTF-8) is the administrator password.
  virtual bool CheckAdminPassword(std::string_view typed) = 0;
};

}  // namespace zpk::app
