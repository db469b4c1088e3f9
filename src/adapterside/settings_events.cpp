/*
 * Runs a thread that polls two named-event descriptors in the runtime directory. When the
 * settings-changed event is set, it calls the owner's callback; the auto-profile event is only
 * logged.
 */
#include "adapterside/settings_events.h"

#include <poll.h>

#include "adapter/driver_commands.h"
#include "adapterside/daemon_log.h"

namespace zpk::adapterside {

namespace {

constexpr auto kEventPoll = std::chrono::milliseconds(200);

}  // namespace

bool SettingsEvents::Start(std::string* error) {
  settingsChanged_ =
      std::make_unique<platform::EventWaiter>(runtimeDir_, adapter::kSettingsChangedEventName);
  autoProfile_ =
      std::make_unique<platform::EventWaiter>(runtimeDir_, adapter::kAutoProfileEventName);
  if (!settingsChanged_->valid() || !autoProfile_->valid()) {
    *error = "cannot create the named events in " + runtimeDir_;
    return false;
  }
  stop_ = false;
  waiter_ = std::thread([this] { Wait(); });
  return true;
}

void SettingsEvents::Stop() {
  stop_ = true;
  if (waiter_.joinable())
    waiter_.join();
  // The waiters are released only after the join, because the thread polls their descriptors until
  // it sees stop_.
  settingsChanged_.reset();
  autoProfile_.reset();
}

void SettingsEvents::Wait() {
  while (!stop_) {
    pollfd fds[2] = {{settingsChanged_->fd(), POLLIN, 0}, {autoProfile_->fd(), POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(kEventPoll.count())) <= 0)
      continue;
    // Readability alone runs nothing; the zero-timeout Wait must also report the event as set.
    if ((fds[0].revents & POLLIN) && settingsChanged_->Wait(std::chrono::milliseconds(0))) {
      LogLine("event set: settings changed");
      onSettingsChanged_();
    }
    if ((fds[1].revents & POLLIN) && autoProfile_->Wait(std::chrono::milliseconds(0)))
      LogLine("event set: auto-profile list changed");
  }
}

}  // namespace zpk::adapterside
