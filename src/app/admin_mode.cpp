/*
 * Keeps the administrator flag and a map of observers keyed by token. Set notifies them only on a
 * real change, from a copy of the map.
 */
#include "app/admin_mode.h"

#include <vector>

namespace zpk::app {

void AdminMode::Set(bool on) {
  if (on == on_)
    return;
  on_ = on;
  // An observer may unsubscribe while it is told.
  std::vector<Observer> observers;
  for (const auto& [token, observer] : observers_)
    observers.push_back(observer);
  for (const Observer& observer : observers)
    observer(on_);
}

int AdminMode::Subscribe(Observer observer) {
  observers_.emplace(nextToken_, std::move(observer));
  // Post-increment: the first observer gets token 0 and the next gets 1.
  return nextToken_++;
}

void AdminMode::Unsubscribe(int token) {
  observers_.erase(token);
}

}  // namespace zpk::app
