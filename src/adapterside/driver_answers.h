#pragma once

#include <cstdint>
#include <vector>

#include "adapterside/device_service.h"
#include "adapterside/radio.h"

// The driver's answers to the control requests of its device: every command of the driver's
// command set with its exact buffer layout and size, filled from what the radio knows.

namespace zpk::adapterside {

class DriverAnswers : public DeviceHandler {
 public:
  explicit DriverAnswers(Radio& radio) : radio_(radio) {}

  // Handles one request in place. Returns false to reject it; otherwise `*bytesReturned` is the
  // length of the reply at the start of `buffer`.
  bool Handle(uint32_t controlCode, std::vector<uint8_t>& buffer, uint32_t* bytesReturned);
  DeviceAnswer Answer(uint32_t controlCode, std::vector<uint8_t>& buffer,
                      uint32_t* bytesReturned) override;

 private:
  bool Query(uint32_t code, std::vector<uint8_t>& buffer, uint32_t* bytesReturned);
  bool Set(uint32_t code, const std::vector<uint8_t>& buffer);
  bool FillBssidList(std::vector<uint8_t>& buffer, uint32_t* bytesReturned);

  Radio& radio_;
};

}  // namespace zpk::adapterside
