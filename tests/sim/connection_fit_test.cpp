/*
 * Checks ChooseNetwork, which picks the index of the network in an Environment that a stored
 * profile can join, or no network. Profiles are value-initialised ProfileRecord values carrying an
 * SSID, WEP type, EAP type and credentials written into their Save blocks. Environments come from
 * ParseEnvironment JSON. The first test varies security and credentials against a fixed set of
 * seven networks. The second varies the adapter's radio type and the profile's RadioMode against
 * one 5 GHz and one 2.4 GHz network.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/connection_service.h"

namespace zpk::sim {
namespace {

// Starting from a value-initialised record leaves every other field and every Save block zero.
// RadioMode is set to allow all bands, so the band never rules a network out unless a test
// overrides it.
store::ProfileRecord Profile(const char* ssid, uint32_t wepType, uint32_t eapType = 0) {
  store::ProfileRecord record{};
  std::strcpy(record.ConfigName, "P");
  std::strcpy(record.SSID, ssid);
  record.WEPType = wepType;
  record.EAPType = eapType;
  record.RadioMode = kRadioModeAllBands;
  return record;
}

// The network indices expected by the cases follow this array's order: 0 is Office, 1 Guest, 2
// Strong, 3 Corp, 4 Old, 5 Fast and 6 Tls.
Environment TestEnvironment() {
  std::string error;
  auto environment = ParseEnvironment(R"({"networks":[
    {"ssid":"Office","bssid":"00:00:00:00:00:01","channel":36,"rssi":-58,"security":"wpa2-psk",
     "passphrase":"correct horse battery"},
    {"ssid":"Guest","bssid":"00:00:00:00:00:02","channel":6,"rssi":-71},
    {"ssid":"Strong","bssid":"00:00:00:00:00:03","channel":1,"rssi":-40,"hidden":true},
    {"ssid":"Corp","bssid":"00:00:00:00:00:04","channel":11,"rssi":-80,"security":"wpa2-eap",
     "eap":"peap-mschap","users":{"alice":"s3cret"}},
    {"ssid":"Old","bssid":"00:00:00:00:00:05","channel":3,"rssi":-75,"security":"wep",
     "wepKeys":["","0102030405"],"wepKeyIndex":2},
    {"ssid":"Fast","bssid":"00:00:00:00:00:06","channel":4,"rssi":-75,"security":"wpa2-eap",
     "eap":"eap-fast","users":{"bob":"0123456789012345678901234567890123456789"}},
    {"ssid":"Tls","bssid":"00:00:00:00:00:07","channel":5,"rssi":-75,"security":"wpa2-eap",
     "eap":"eap-tls","users":{"carol":""}}
  ]})",
                                      &error);
  EXPECT_TRUE(environment) << error;
  return *environment;
}

// Writes NUL-terminated text from byte 4 onward and leaves the block's first four bytes as they
// were, which is zero in a fresh record. The caller must keep the text within the block.
void SetText(uint8_t* block, const char* text) {
  std::strcpy(reinterpret_cast<char*>(block + 4), text);
}

TEST(ConnectionFitTest, SecurityAndCredentialsDecide) {
  Environment environment = TestEnvironment();
  struct Case {
    const char* what;
    store::ProfileRecord record;
    std::optional<size_t> network;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, store::ProfileRecord record, std::optional<size_t> network) {
    cases.push_back({what, record, network});
  };
  // One office record is edited step by step, and each add copies it, so later edits don't change
  // cases that are already queued.
  store::ProfileRecord office = Profile("Office", 5);
  SetText(office.Save3, "correct horse battery");
  add("right pass phrase", office, 0);
  SetText(office.Save3, "correct horse");
  add("wrong pass phrase", office, std::nullopt);
  add("open profile for a WPA2 network", Profile("Office", 0), std::nullopt);
  office.WEPType = 3;
  SetText(office.Save3, "correct horse battery");
  add("WPA TKIP for a WPA2 network", office, std::nullopt);
  add("open network", Profile("Guest", 0), 1);
  add("hidden network by its SSID", Profile("Strong", 0), 2);
  // An empty SSID lets the profile take any network it can join, except hidden ones. Strong is the
  // strongest at -40 but hidden, and every other network except Guest needs credentials, so the
  // choice is index 1.
  add("any network skips hidden ones", Profile("", 0), 1);
  add("unknown SSID", Profile("Nowhere", 0), std::nullopt);
  add("SSID compares with case", Profile("guest", 0), std::nullopt);

  // WEPType 6 fits Corp's wpa2-eap offer, and EAPType 3 fits its EAP method; the wrong-method case
  // below changes only EAPType and loses the match. The user name goes in Save1 and the password
  // in Save2.
  store::ProfileRecord corp = Profile("Corp", 6, 3);
  SetText(corp.Save1, "alice");
  SetText(corp.Save2, "s3cret");
  add("EAP user and password", corp, 3);
  SetText(corp.Save2, "guess");
  add("EAP wrong password", corp, std::nullopt);
  corp.EAPType = 4;
  SetText(corp.Save2, "s3cret");
  add("EAP wrong method", corp, std::nullopt);

  store::ProfileRecord wep = Profile("Old", 1);
  const uint8_t key[5] = {1, 2, 3, 4, 5};
  uint32_t kind = 1;
  // WEP slots here lie 20 bytes apart from Save4 + 4, and each holds a four-byte kind word of 1
  // followed by the key bytes. Writing at 4 + 20 fills the slot that matches the network's
  // wepKeyIndex of 2.
  std::memcpy(wep.Save4 + 4 + 20, &kind, 4);
  std::memcpy(wep.Save4 + 4 + 20 + 4, key, 5);
  add("WEP key at the network's index", wep, 4);
  store::ProfileRecord wepWrongSlot = Profile("Old", 1);
  // This is the same key in the first slot, with the kind word at 4 and the key at 8. The network
  // uses index 2, so no key matches.
  std::memcpy(wepWrongSlot.Save4 + 4, &kind, 4);
  std::memcpy(wepWrongSlot.Save4 + 8, key, 5);
  add("WEP key in another slot", wepWrongSlot, std::nullopt);

  // EAP-FAST keeps only the password's first 34 characters (the PAC password follows).
  store::ProfileRecord fast = Profile("Fast", 6, 2);
  SetText(fast.Save1, "bob");
  SetText(fast.Save2, "0123456789012345678901234567890123");
  // SetText put the terminator at 4 + 34 = 38, and "pac" overwrites it, leaving no NUL after the
  // 34 characters. Those 34 characters match the network's 40-character password only as a prefix,
  // which is the case the test expects to succeed.
  std::memcpy(fast.Save2 + 38, "pac", 4);
  add("EAP-FAST password as stored", fast, 5);

  store::ProfileRecord tls = Profile("Tls", 6, 5);
  SetText(tls.Save1, "carol");
  // Save2 stays zero, and the network lists carol with an empty password.
  add("certificate method needs a known user only", tls, 6);

  for (const Case& c : cases)
    EXPECT_EQ(ChooseNetwork(c.record, environment), c.network) << c.what;
}

// A radio joins only on a band it has (2.4 GHz always, 5 GHz with bit 0x1 of its radio type) and
// the profile's RadioMode allows.
TEST(ConnectionFitTest, AdapterBandsAndRadioModeDecide) {
  struct Case {
    uint32_t radioType;
    uint32_t radioMode;
    const char* ssid;  // "" joins the strongest reachable open network
    std::optional<size_t> network;
  };
  // Both networks are open, so only the band and the SSID decide. Read together, the rows show
  // modes 4, 5, 9 and 10 reaching the 5 GHz network, and modes 1, 8 and 10 reaching the 2.4 GHz
  // one. Modes 0 and 12 never reach Five, and mode 4 never reaches Two.
  const Case cases[] = {
      {3, 10, "", 0},     // ABGN radio, ABGN mode: the strong 5 GHz network
      {0x103, 5, "", 0},  // ABG mode with the flag bit
      {0, 10, "", 1},     // BG radio: only 2.4 GHz
      {2, 10, "Five", std::nullopt},
      {0x100, 11, "Five", std::nullopt},
      {3, 1, "", 1},  // "BG Rates Full"
      {3, 0, "Five", std::nullopt},
      {3, 12, "Five", std::nullopt},  // "BGN Rates Full"
      {3, 8, "Two", 1},               // "GN Rates Only"
      {3, 4, "Two", std::nullopt},    // "A Rates Only"
      {3, 9, "", 0},                  // "AN Rates Only"
      {1, 4, "", 0},
      {0, 4, "", std::nullopt},  // A only on a BG radio reaches nothing
  };
  std::string error;
  auto environment = ParseEnvironment(R"({"networks":[
    {"ssid":"Five","bssid":"00:00:00:00:00:01","channel":36,"rssi":-40},
    {"ssid":"Two","bssid":"00:00:00:00:00:02","channel":6,"rssi":-70}]})",
                                      &error);
  ASSERT_TRUE(environment) << error;
  // The one parsed environment is reused, so radioType is set on every case and nothing carries
  // over between rows.
  for (const Case& c : cases) {
    environment->adapter.radioType = c.radioType;
    store::ProfileRecord record = Profile(c.ssid, 0);
    // This replaces the all-bands mode that Profile sets.
    record.RadioMode = c.radioMode;
    EXPECT_EQ(ChooseNetwork(record, *environment), c.network)
        << "radioType " << c.radioType << " RadioMode " << c.radioMode << " SSID " << c.ssid;
  }
}

}  // namespace
}  // namespace zpk::sim
