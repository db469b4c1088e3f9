// The simulator's environment file: any bytes must give an environment or an error message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sim/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto environment = zpk::sim::ParseEnvironment(
      std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (environment) {
    for (const auto& network : environment->networks)
      zpk::sim::OfferedByElements(network.ies);
  }
  return 0;
}
