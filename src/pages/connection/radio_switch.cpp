#include "pages/connection/radio_switch.h"

namespace zpk::connection {

RadioSwitch::RadioSwitch(RadioOperations operations, WindowPost post, std::function<void()> changed)
    : operations_(std::move(operations)), changed_(std::move(changed)), worker_(std::move(post)) {}

void RadioSwitch::Load(bool radioEnabled) {
  controls_.checked = radioEnabled;
  controls_.scanEnabled = radioEnabled;
  changed_();
}

bool RadioSwitch::Click(bool checked) {
  if (!controls_.boxEnabled || worker_.busy()) {
    changed_();  // the mark goes back to what the page showed
    return false;
  }
  controls_.checked = checked;
  controls_.boxEnabled = false;
  controls_.manageEnabled = false;
  controls_.scanEnabled = false;
  controls_.waitCursor = true;
  changed_();
  worker_.Start([this] {
    operations_.toggle();
    bool enabled = operations_.radioEnabled();
    return [this, enabled] { Finish(enabled); };
  });
  return true;
}

void RadioSwitch::Finish(bool radioEnabled) {
  // A refused switch, or one made from outside meanwhile, shows as the adapter has it.
  controls_.checked = radioEnabled;
  controls_.scanEnabled = radioEnabled;
  controls_.manageEnabled = true;
  controls_.boxEnabled = true;
  controls_.waitCursor = false;
  changed_();
}

}  // namespace zpk::connection
