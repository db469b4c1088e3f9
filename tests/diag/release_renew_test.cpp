/*
 * Tests RunReleaseRenew, which checks the radio state and the DHCP setting, releases every listed
 * interface but the adapter's own, then renews them, writing a line per outcome. Services wire the
 * run to an in-memory registry, a FakeInterfaces list whose per-name results default to success, a
 * fixed global config and a fixed client address. Run collects the lines through a RecordingSink.
 * The last test drives RunReconnect with a fake clock and radio switches that record their calls.
 */
#include "diag/release_renew.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "diag/diag_test_support.h"
#include "diag/reconnect.h"
#include "platform/memory_registry.h"
#include "store/registry_access.h"

namespace zpk::diag {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// List hands back list and reports failure through listFails. Release and Renew log the call and
// answer from the per-name maps.
class FakeInterfaces : public platform::IpInterfaces {
 public:
  bool listFails = false;
  std::vector<platform::IpInterface> list;
  std::map<std::string, uint32_t> releaseResults;  // missing: success
  std::map<std::string, uint32_t> renewResults;
  std::vector<std::string> calls;

  bool List(std::vector<platform::IpInterface>* out) override {
    *out = list;
    return !listFails;
  }
  uint32_t Release(const platform::IpInterface& i) override {
    calls.push_back("release " + i.name);
    // count guards operator[], so a missing name is not inserted into the map.
    return releaseResults.count(i.name) ? releaseResults[i.name] : platform::kIpSuccess;
  }
  uint32_t Renew(const platform::IpInterface& i) override {
    calls.push_back("renew " + i.name);
    return renewResults.count(i.name) ? renewResults[i.name] : platform::kIpSuccess;
  }
};

class ReleaseRenewTest : public ::testing::Test {
 protected:
  // Each call builds fresh services from the current fixture state, stores the outcome in
  // succeeded_ and returns the written lines.
  std::vector<std::string> Run() {
    ReleaseRenewServices services;
    services.registry = &registry_;
    services.interfaces = &interfaces_;
    // Copied at each call, so a test may change global_ between runs.
    services.readGlobalConfig = [this] { return global_; };
    services.clientAddress = [] { return std::array<uint8_t, 4>{10, 1, 2, 3}; };
    testing::RecordingSink sink;
    succeeded_ = RunReleaseRenew(services, sink);
    return sink.lines();
  }
  void SetDword(std::string_view key, std::string_view name, uint32_t value) {
    store::RegistryAccess access(registry_);
    access.CreateConfigKey(key);
    access.WriteDwordValue(key, name, value);
  }
  // Indices start at 1 and keep counting across calls.
  void Interfaces(const std::vector<const char*>& names) {
    uint32_t index = 1;
    for (const char* name : names)
      interfaces_.list.push_back({index++, name, false});
  }

  platform::MemoryRegistry registry_;
  FakeInterfaces interfaces_;
  bool succeeded_ = false;
  // Radio on by default, so tests reach the DHCP and interface steps unless they turn it off.
  store::GlobalConfig global_ = [] {
    store::GlobalConfig g{};
    g.RadioState = 1;
    return g;
  }();
};

// With the radio off, nothing is released or renewed.
TEST_F(ReleaseRenewTest, RadioDisabledSaysSoAndTouchesNothing) {
  global_.RadioState = 0;
  Interfaces({"eth0"});
  EXPECT_THAT(Run(),
              ElementsAre("***Release/Renew***", "Radio is disabled", "---End Release/Renew---"));
  EXPECT_TRUE(interfaces_.calls.empty());
}

TEST_F(ReleaseRenewTest, StaticAddressShowsTheAddressOnly) {
  // An EnableDHCP value of 0 means a static address: only the dotted client address is shown.
  SetDword(kTcpIpParmsKey, kEnableDhcpValue, 0);
  Interfaces({"eth0"});
  EXPECT_THAT(Run(), ElementsAre("***Release/Renew***", "Static Address", "10.1.2.3",
                                 "---End Release/Renew---"));
  EXPECT_TRUE(interfaces_.calls.empty());
  SetDword(kTcpIpParmsKey, kEnableDhcpValue, 1);  // DHCP: on to the radio test
  global_.RadioState = 0;
  EXPECT_EQ(Run()[1], "Radio is disabled");
}

TEST_F(ReleaseRenewTest, LineSequences) {
  struct Case {
    const char* what;
    std::vector<const char*> names;
    std::map<std::string, uint32_t> release;
    std::map<std::string, uint32_t> renew;
    std::vector<std::string> lines;  // between the heading and the end line
    bool succeeded;
  };
  // Result 0 gives a success line, 5 and 31 give a failure line, and 1228, or a renew result of 2,
  // give no line and keep the run successful. Names beginning with the adapter name, in any case,
  // are skipped. When nothing else is listed, each phase prints "Renew--No adapter". Any failure
  // makes succeeded false.
  const Case cases[] = {
      {"empty list", {}, {}, {}, {"Renew--No adapter", "Renew--No adapter"}, true},
      {"only the adapter itself",
       {"Pelvar0", "PELVAR wireless"},
       {},
       {},
       {"Renew--No adapter", "Renew--No adapter"},
       true},
      {"not associated counts as processed",
       {"lo", "mrw0"},
       {{"lo", 1228}, {"mrw0", 1228}},
       {{"lo", 1228}, {"mrw0", 2}},
       {},
       true},
      {"successes and failures",
       {"lo", "Pelvar0", "mrw0"},
       {{"lo", 1228}, {"mrw0", 0}},
       {{"lo", 5}, {"mrw0", 0}},
       {"Release OS call success", "Renew OS call failed", "Renew OS call success"},
       false},
      {"release failure",
       {"mrw0"},
       {{"mrw0", 31}},
       {},
       {"Release OS call failed", "Renew OS call success"},
       false},
  };
  for (const auto& c : cases) {
    // Resets the double so interfaces and calls from the previous case do not carry over.
    interfaces_ = FakeInterfaces();
    Interfaces(c.names);
    interfaces_.releaseResults = c.release;
    interfaces_.renewResults = c.renew;
    std::vector<std::string> expected = {"***Release/Renew***"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("---End Release/Renew---");
    EXPECT_THAT(Run(), ElementsAreArray(expected)) << c.what;
    EXPECT_EQ(succeeded_, c.succeeded) << c.what;
  }
}

// A failing List ends the run right after the heading and counts as a failure.
TEST_F(ReleaseRenewTest, UnreadableListEndsAfterTheHeading) {
  interfaces_.listFails = true;
  EXPECT_THAT(Run(), ElementsAre("***Release/Renew***", "---End Release/Renew---"));
  EXPECT_FALSE(succeeded_);
}

// Without a Driver value the default name is used, a one-character value is ignored, and longer
// values are cut to kAdapterNameMaxLength.
TEST_F(ReleaseRenewTest, AdapterNameRules) {
  store::RegistryAccess access(registry_);
  EXPECT_EQ(ReadAdapterName(access), "Pelvar");
  access.CreateConfigKey(store::kSupplicantKey);
  access.WriteTextValue(store::kSupplicantKey, "Driver", "X");
  EXPECT_EQ(ReadAdapterName(access), "Pelvar");  // one character is too short
  access.WriteTextValue(store::kSupplicantKey, "Driver", "mrw");
  EXPECT_EQ(ReadAdapterName(access), "mrw");
  access.WriteTextValue(store::kSupplicantKey, "Driver", std::string(230, 'n').c_str());
  EXPECT_EQ(ReadAdapterName(access).size(), kAdapterNameMaxLength);
  Interfaces({"MRW0", "eth0"});  // the adapter's own interface is skipped
  Run();
  EXPECT_THAT(interfaces_.calls,
              ElementsAre("release MRW0", "release eth0", "renew MRW0", "renew eth0"));
}

// With radio state 1 the radio goes off, then on, and the fake clock records 3000 ms of pauses.
// With state 0 a notice is printed and the switches are left alone, so calls stays at two.
TEST(ReconnectTest, SwitchesTheRadioOffAndOnWithPauses) {
  platform::FakeClock clock;
  std::vector<std::string> calls;
  RadioSwitches radio{[&] {
                        calls.push_back("off");
                        return 1;
                      },
                      [&] {
                        calls.push_back("on");
                        return 1;
                      }};
  testing::RecordingSink sink;
  RunReconnect(1, radio, clock, sink);
  EXPECT_THAT(sink.lines(), ElementsAre("---Reconnect---", "disabling radio", "enabling radio",
                                        "---End Reconnect---"));
  EXPECT_THAT(calls, ElementsAre("off", "on"));
  EXPECT_EQ(clock.slept(), std::chrono::milliseconds(3000));

  testing::RecordingSink disabled;
  RunReconnect(0, radio, clock, disabled);
  EXPECT_THAT(disabled.lines(),
              ElementsAre("---Reconnect---", "Radio is disabled", "---End Reconnect---"));
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace zpk::diag
