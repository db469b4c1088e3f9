/*
 * Checks that ParseEnvironment and LoadEnvironment turn a JSON description of an adapter and its
 * visible networks into an Environment, and that bad input is refused with a message naming the
 * field's path. A network's security is given either as a name or as raw information elements in
 * hex. Both forms yield the list of offered WEP type numbers, and a name also sets the privacy
 * flag. Most cases build a one-network document with Network and add a single field to it.
 */
#include "sim/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zpk::sim {
namespace {

// Splices extra just before the network's closing brace, so extra must start with a comma. Of the
// four fields written here, bssid is shown by a case below to be required.
std::string Network(const std::string& extra) {
  return R"({"networks":[{"ssid":"N","bssid":"00:11:22:33:44:55","channel":6,"rssi":-60)" + extra +
         "}]}";
}

// Reads the file under the directory named by the ZPK_SOURCE_DIR environment variable, which the
// test run must set. The counts and values checked here track that file, so editing it means
// editing these expectations.
TEST(EnvironmentTest, DefaultEnvironmentLoads) {
  std::string error;
  auto environment = LoadEnvironment(
      std::string(std::getenv("ZPK_SOURCE_DIR")) + "/sim/default_environment.json", &error);
  ASSERT_TRUE(environment) << error;
  EXPECT_EQ(environment->networks.size(), 5u);
  EXPECT_EQ(environment->adapter.driverVersion, 0x00030411u);
  EXPECT_EQ(environment->adapter.ndisMinor, 20);
  const auto& office = environment->networks[0];
  EXPECT_EQ(office.offered, std::vector<uint32_t>{5});
  EXPECT_EQ(office.apIp, (Ipv4Address{127, 20, 0, 1}));
  EXPECT_EQ(environment->networks[2].eapType, 3u);
  EXPECT_TRUE(environment->networks[3].hidden);
  // The mixed network announces WPA TKIP PSK and WPA2 AES PSK.
  EXPECT_EQ(environment->networks[4].offered, (std::vector<uint32_t>{3, 5}));
}

// Each case must fail, and its error must contain the expected text. Short expectations such as
// "adapter.regDomain" pin only the path and leave the wording free.
TEST(EnvironmentTest, RefusesUnknownFieldsAndMalformedValuesNamingThem) {
  struct Case {
    std::string json;
    std::string message;
  };
  // Paths follow the JSON nesting, as in adapter.mac, networks[0], networks[0].users.a and
  // networks[0].wepKeys[0]. The last case's SSID has 33 characters, one over the 32-byte limit.
  const Case cases[] = {
      {"{", "not a valid JSON document"},
      {R"({"adapter":{"colour":1}})", "adapter: unknown field \"colour\""},
      {R"({"adapters":{}})", "unknown field \"adapters\""},
      {R"({"adapter":{"mac":"00:11:22:33:44"}})", "adapter.mac: expected a MAC address"},
      {R"({"adapter":{"ndis":"six"}})", "adapter.ndis: expected MAJOR.MINOR"},
      {R"({"adapter":{"regDomain":"U1"}})", "adapter.regDomain"},
      {R"({"adapter":{"regDomain":64}})", "adapter.regDomain: expected a value from 0 to 63"},
      {R"({"adapter":{"driverVersion":"3.4"}})", "adapter.driverVersion"},
      {R"({"networks":{}})", "networks: expected an array"},
      {R"({"networks":[{"ssid":"N"}]})", "networks[0]: missing field \"bssid\""},
      {Network(R"(,"rssi2":1)"), "networks[0]: unknown field \"rssi2\""},
      {Network(R"(,"security":"wpa3")"), "networks[0].security: unknown security \"wpa3\""},
      {Network(R"(,"security":"open","ies":"")"), "either \"security\" or \"ies\""},
      {Network(R"(,"ies":"30x")"), "networks[0].ies"},
      {Network(R"(,"channel":300)"), "networks[0].channel"},
      {Network(R"(,"eap":"md5")"), "unknown EAP method \"md5\""},
      {Network(R"(,"wepKeys":["abc"])"), "networks[0].wepKeys[0]"},
      {Network(R"(,"wepKeys":["zz345678zz"])"), "networks[0].wepKeys[0]: expected hex digits"},
      {Network(R"(,"subnet":"10.0.0.0/33")"), "networks[0].subnet"},
      {Network(R"(,"apIp":"10.0.0")"), "networks[0].apIp"},
      // Only loopback networks: nothing the simulator hands out reaches a real network.
      {Network(R"(,"subnet":"10.20.0.0/24")"), "networks[0].subnet: expected a loopback subnet"},
      {Network(R"(,"subnet":"128.0.0.0/8")"), "networks[0].subnet: expected a loopback subnet"},
      {Network(R"(,"subnet":"127.20.0.0/24","apIp":"192.168.1.1")"),
       "networks[0].apIp: expected a loopback address"},
      {Network(R"(,"hidden":1)"), "networks[0].hidden"},
      {Network(R"(,"users":{"a":1})"), "networks[0].users.a"},
      {R"({"networks":[{"ssid":"012345678901234567890123456789012","bssid":"00:11:22:33:44:55",)"
       R"("channel":1,"rssi":-50}]})",
       "networks[0].ssid: longer than 32 bytes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseEnvironment(c.json, &error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
}

// Names joined with '+' offer each part's number in the order written, and only "open" leaves
// privacy false. These numbers are the WEPType values a profile must carry, as the connection
// tests use 5 for a wpa2-psk network.
TEST(EnvironmentTest, SecurityNamesOfferTheirWepTypes) {
  struct Case {
    const char* security;
    std::vector<uint32_t> offered;
    bool privacy;
  };
  const Case cases[] = {
      {"open", {0}, false},
      {"wep", {1}, true},
      {"dynamic-wep", {2}, true},
      {"wpa-psk-tkip", {3}, true},
      {"wpa-psk-aes", {11}, true},
      {"wpa-eap", {4}, true},
      {"wpa-eap-aes", {12}, true},
      {"wpa-cckm", {7}, true},
      {"wpa2-psk", {5}, true},
      {"wpa2-psk-tkip", {13}, true},
      {"wpa2-eap", {6}, true},
      {"wpa2-eap-tkip", {14}, true},
      {"wpa2-cckm", {10}, true},
      {"wpa-psk-tkip+wpa-psk-aes", {3, 11}, true},
      {"wpa2-eap+wpa2-cckm", {6, 10}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto environment =
        ParseEnvironment(Network(std::string(R"(,"security":")") + c.security + "\""), &error);
    ASSERT_TRUE(environment) << error;
    EXPECT_EQ(environment->networks[0].offered, c.offered) << c.security;
    EXPECT_EQ(environment->networks[0].privacy, c.privacy) << c.security;
  }
}

// Rows whose elements give no usable suite still parse, and the network then counts as open with
// offered {0}. Because the parse never fails here, ASSERT_TRUE holds on every row.
TEST(EnvironmentTest, ElementsGivenAsHex) {
  struct Case {
    const char* ies;
    std::vector<uint32_t> offered;
  };
  const Case cases[] = {
      // RSN: CCMP group, pairwise CCMP, AKM PSK.
      {"30140100000fac040100000fac040100000fac020000", {5}},
      // RSN with version 2: ignored, the network counts as open.
      {"30140200000fac040100000fac040100000fac020000", {0}},
      // RSN with only the version: 802.1X and CCMP by default.
      {"30020100", {6}},
      // WPA: TKIP, PSK.
      {"dd160050f20101000050f20201000050f20201000050f202", {3}},
      // A truncated element stops the walk.
      {"30ff0100", {0}},
      // A pairwise count of zero makes the element malformed.
      {"30140100000fac040000000fac040100000fac020000", {0}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto environment = ParseEnvironment(Network(std::string(R"(,"ies":")") + c.ies + "\""), &error);
    ASSERT_TRUE(environment) << error;
    EXPECT_EQ(environment->networks[0].offered, c.offered) << c.ies;
  }
}

// A 10-character key is read as hex and becomes five bytes, while a 5-character key is kept as its
// text bytes. wepKeys is indexed from 0, but wepKeyIndex keeps the given 2 as it is.
TEST(EnvironmentTest, WepKeysAsHexOrText) {
  std::string error;
  auto environment =
      ParseEnvironment(Network(R"(,"security":"wep","wepKeys":["0102030405","abcde"],)"
                               R"("wepKeyIndex":2)"),
                       &error);
  ASSERT_TRUE(environment) << error;
  EXPECT_EQ(environment->networks[0].wepKeys[0], (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(environment->networks[0].wepKeys[1], (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e'}));
  EXPECT_EQ(environment->networks[0].wepKeyIndex, 2u);
}

}  // namespace
}  // namespace zpk::sim
