#pragma once

#include <functional>

#include "pages/connection/worker_slot.h"

// The "Wi-Fi" box of the main page: the click switches the radio on a worker (about 3 s); the
// box, "Manage Profiles" and "Scan" are locked from the click until the worker hands back, and
// the mark then shows the radio as the adapter reports it.

namespace zpk::connection {

// What the worker runs, off the window thread.
struct RadioOperations {
  std::function<int()> toggle;         // switches to the opposite of the live state
  std::function<bool()> radioEnabled;  // the live state
};

// The enabled and checked states the page shows.
struct RadioControls {
  bool checked = false;       // the mark of the "Wi-Fi" box
  bool boxEnabled = true;     // the "Wi-Fi" box
  bool manageEnabled = true;  // "Manage Profiles"
  bool scanEnabled = false;   // "Scan"
  bool waitCursor = false;
};

class RadioSwitch {
 public:
  // `changed` runs on the window thread whenever the controls change.
  RadioSwitch(RadioOperations operations, WindowPost post, std::function<void()> changed);

  // Reads the live state for the first mark (window creation).
  void Load(bool radioEnabled);
  // The user clicked the box, whose mark already shows `checked`. Starts the switch unless one
  // runs; false when the click was refused (the mark is then put back).
  bool Click(bool checked);

  const RadioControls& controls() const { return controls_; }
  bool switching() const { return worker_.busy(); }

 private:
  void Finish(bool radioEnabled);

  RadioOperations operations_;
  std::function<void()> changed_;
  RadioControls controls_;
  WorkerSlot worker_;
};

}  // namespace zpk::connection
