#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "adapterside/service.h"
#include "platform/named_event.h"

// The named events the adapter's connection service waits on: "settings changed" (the
// configuration in force must be read again from the registry) and "auto-profile list changed".

namespace zpk::adapterside {

class SettingsEvents : public Service {
 public:
  // `onSettingsChanged` runs on the service's thread each time the settings-changed event is set.
  SettingsEvents(std::string runtimeDir, std::function<void()> onSettingsChanged)
      : runtimeDir_(std::move(runtimeDir)), onSettingsChanged_(std::move(onSettingsChanged)) {}
  ~SettingsEvents() override { Stop(); }

  bool Start(std::string* error) override;
  void Stop() override;

 private:
  void Wait();

  std::string runtimeDir_;
  std::function<void()> onSettingsChanged_;
  std::unique_ptr<platform::EventWaiter> settingsChanged_;
  std::unique_ptr<platform::EventWaiter> autoProfile_;
  std::atomic<bool> stop_{false};
  std::thread waiter_;
};

}  // namespace zpk::adapterside
