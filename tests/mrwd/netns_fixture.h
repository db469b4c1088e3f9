#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "support/temp_dir.h"

// The private 802.1X segment of netns_harness.sh for one test: two namespaces of its own, a veth
// pair, hostapd's EAP server and dnsmasq. The harness tears everything down when this object
// closes its input, and also when the test process dies (its input then closes too).

namespace zpk::testing {

class NetnsSegment {
 public:
  NetnsSegment();
  ~NetnsSegment();
  NetnsSegment(const NetnsSegment&) = delete;
  NetnsSegment& operator=(const NetnsSegment&) = delete;

  // Empty when the segment runs; else why not (not root, a tool missing, the harness failed).
  const std::string& failure() const { return failure_; }
  // A value of the harness's environment file: NS_AP, NS_STA, IF_STA, CERT_DIR, GATEWAY, SUBNET.
  std::string Value(const std::string& key) const;
  // A folder of the test's own, removed afterwards.
  const std::string& scratch() const { return scratch_.path(); }

 private:
  TempDir scratch_;
  pid_t harness_ = -1;
  int input_ = -1;
  std::string failure_;
  std::map<std::string, std::string> values_;
};

}  // namespace zpk::testing
