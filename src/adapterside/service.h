#pragma once

#include <string>

namespace zpk::adapterside {

// A service of an adapter daemon: started in order at start-up, stopped in reverse order.
class Service {
 public:
  virtual ~Service() = default;
  // False (with a message) when the service cannot start.
  virtual bool Start(std::string* error) = 0;
  virtual void Stop() = 0;
};

}  // namespace zpk::adapterside
