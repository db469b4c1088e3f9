// The driver's replies are outside bytes: the status snapshot, the SSID, the regulatory domain
// and the radio state are taken from whatever the driver wrote, and never read past a buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "adapter/adapter_status.h"
#include "platform/memory_registry.h"

namespace {

using namespace zpk;

// Answers every command with the fuzz input over the payload, cut to the caller's buffer.
class InputDriver : public adapter::DriverCommands {
 public:
  InputDriver(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t SendCommand(adapter::Direction, uint32_t, uint8_t* buffer, uint32_t size) override {
    if (size_ == 0)
      return 0;
    size_t room = size - adapter::kCommandHeaderSize;
    std::memcpy(buffer + adapter::kCommandHeaderSize, data_ + 1, std::min(room, size_ - 1));
    return data_[0];
  }
  int GetServiceLevel() override { return 1; }
  bool SignalAutoProfileEvent() override { return false; }

 private:
  const uint8_t* data_;
  size_t size_;
};

class NoAdapters : public platform::NetworkAdapters {
 public:
  bool List(std::vector<platform::NetworkAdapter>* adapters) override {
    adapters->push_back({"Pelvar", "10.0.0.1"});
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::MemoryRegistry registry;
  store::RegistryAccess access(registry);
  InputDriver driver(data, size);
  NoAdapters adapters;
  adapter::AdapterStatus status(driver, access, adapters);
  adapter::StatusRecord record;
  status.GetAdapterStatus(&record);
  uint8_t ssid[adapter::kCurrentSsidSize];
  status.GetCurrentSsid(ssid);
  status.GetRegulatoryDomain();
  uint32_t radio = 0;
  status.GetRadioState(&radio);
  return 0;
}
