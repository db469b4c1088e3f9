#pragma once

#include <cstdint>
#include <vector>

#include "adapterside/driver_answers.h"
#include "sim/connection_service.h"
#include "sim/sim_context.h"
#include "sim/sim_radio.h"

// The simulated driver's answers to the control requests of its device: the adapter side's
// answers, filled from the simulated radio.

namespace zpk::sim {

class AdapterDriver {
 public:
  AdapterDriver(SimContext& context, ConnectionService& connection)
      : radio_(context, connection), answers_(radio_) {}

  // Handles one request in place. Returns false to reject it; otherwise `*bytesReturned` is the
  // length of the reply at the start of `buffer`.
  bool Handle(uint32_t controlCode, std::vector<uint8_t>& buffer, uint32_t* bytesReturned) {
    return answers_.Handle(controlCode, buffer, bytesReturned);
  }

 private:
  SimRadio radio_;
  adapterside::DriverAnswers answers_;
};

}  // namespace zpk::sim
