/*
 * Builds nl80211 and rfkill messages byte by byte and checks the parsers and value converters that
 * turn them into station, interface and regulatory records, plus the rfkill event codec and the
 * sysfs lookup. Attr, Nested and the little-endian integer helpers compose raw attribute buffers,
 * and StationReply assembles one complete station reply from them. Each test feeds such buffers to
 * a parser and compares the fields it reports. The Nl80211Client test runs against the live kernel
 * and accepts either an unavailable nl80211 or an empty answer for an interface index that does
 * not exist.
 */
#include "mrwd/station_info.h"

#include <gtest/gtest.h>
#include <linux/nl80211.h>

#include <filesystem>
#include <fstream>

#include "mrwd/nl80211_client.h"
#include "mrwd/rfkill.h"
#include "support/temp_dir.h"

namespace zpk::mrwd {
namespace {

using Bytes = std::vector<uint8_t>;

// Netlink attributes built by hand, as the kernel lays them out: length (with the 4-byte header),
// type, payload, padding to 4 bytes.
Bytes Attr(uint16_t type, const Bytes& payload) {
  // The length field counts the header and the unpadded payload, so a one-byte payload gives 5
  // even though the buffer grows to 8.
  uint16_t length = static_cast<uint16_t>(4 + payload.size());
  Bytes out = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
               static_cast<uint8_t>(type), static_cast<uint8_t>(type >> 8)};
  out.insert(out.end(), payload.begin(), payload.end());
  // Rounds the total up to a multiple of 4 with zero bytes: 5 becomes 8, 10 becomes 12, and 8
  // stays 8, while the length field written above stays unpadded.
  out.resize((out.size() + 3) & ~size_t{3}, 0);
  return out;
}
// The children are concatenated already padded, so the parent's length covers their padding too.
Bytes Nested(uint16_t type, std::initializer_list<Bytes> attributes) {
  Bytes payload;
  for (const Bytes& a : attributes)
    payload.insert(payload.end(), a.begin(), a.end());
  return Attr(type | 0x8000, payload);  // NLA_F_NESTED, as the kernel sets it
}
Bytes U8(uint8_t v) {
  return {v};
}
Bytes U16(uint16_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}
Bytes U32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
Bytes U64(uint64_t v) {
  // Little-endian like U32: the low word's four bytes come first, then the high word's.
  Bytes low = U32(static_cast<uint32_t>(v));
  Bytes high = U32(static_cast<uint32_t>(v >> 32));
  low.insert(low.end(), high.begin(), high.end());
  return low;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A GET_STATION reply of an associated station, as iw shows it: signal -58 dBm (avg -60,
// beacon avg -59), tx 866.7 Mbit/s (only in BITRATE32), rx 54 Mbit/s (only the u16), 1234
// beacons, 2 lost.
Bytes StationReply() {
  return Join(
      {Attr(NL80211_ATTR_IFINDEX, U32(3)),
       Attr(NL80211_ATTR_MAC, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}),
       Nested(
           NL80211_ATTR_STA_INFO,
           {Attr(NL80211_STA_INFO_INACTIVE_TIME, U32(40)),
            Attr(NL80211_STA_INFO_SIGNAL, U8(static_cast<uint8_t>(-58))),
            Attr(NL80211_STA_INFO_SIGNAL_AVG, U8(static_cast<uint8_t>(-60))),
            Nested(NL80211_STA_INFO_TX_BITRATE, {Attr(NL80211_RATE_INFO_BITRATE32, U32(8667)),
                                                 Attr(NL80211_RATE_INFO_VHT_MCS, U8(9))}),
            Nested(NL80211_STA_INFO_RX_BITRATE, {Attr(NL80211_RATE_INFO_BITRATE, U16(540))}),
            Attr(NL80211_STA_INFO_CONNECTED_TIME, U32(77)),
            Attr(NL80211_STA_INFO_BEACON_LOSS, U32(2)), Attr(NL80211_STA_INFO_BEACON_RX, U64(1234)),
            Attr(NL80211_STA_INFO_BEACON_SIGNAL_AVG, U8(static_cast<uint8_t>(-59)))})});
}

TEST(StationInfo, StationAttributes) {
  auto station = ParseStationAttributes(StationReply());
  ASSERT_TRUE(station);
  EXPECT_EQ(station->mac, (MacAddress{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
  EXPECT_EQ(station->signalDbm, -58);
  EXPECT_EQ(station->signalAverageDbm, -60);
  EXPECT_EQ(station->beaconSignalAverageDbm, -59);
  // 8667 comes from the 32-bit rate attribute and 540 from the 16-bit one, so both widths must be
  // read; the VHT MCS attribute beside the tx rate is not checked.
  EXPECT_EQ(station->txBitrate100Kbps, 8667u);
  EXPECT_EQ(station->rxBitrate100Kbps, 540u);
  EXPECT_EQ(station->beaconsReceived, 1234u);
  EXPECT_EQ(station->beaconsLost, 2u);
  EXPECT_EQ(station->connectedSeconds, 77u);
  EXPECT_EQ(station->inactiveMs, 40u);
}

TEST(StationInfo, DamagedOrPartialReplies) {
  struct Case {
    const char* name;
    Bytes reply;
    bool parsed;
    std::optional<int> signal;
  };
  Bytes full = StationReply();
  // Dropping the last 6 bytes lands inside the final 8-byte beacon-signal attribute, so the outer
  // STA_INFO length claims more bytes than remain.
  Bytes cutInside(full.begin(), full.end() - 6);
  Bytes badLength = Attr(NL80211_ATTR_STA_INFO, Attr(NL80211_STA_INFO_SIGNAL, U8(0xC0)));
  // Byte 4 is the low byte of the inner attribute's length, just past the outer 4-byte header; the
  // outer attribute stays intact, so a record is still expected, but without a signal.
  badLength[4] = 2;  // shorter than the attribute header
  // Signal 0xC0 read as a signed byte is -64; a u16 payload of the same value makes the attribute
  // 6 bytes long instead of 5, and its signal must be left out. In the last case the length field
  // claims 8 bytes where only the 4-byte header exists.
  const Case cases[] = {
      {"empty", {}, false, std::nullopt},
      {"no station info", Attr(NL80211_ATTR_IFINDEX, U32(3)), false, std::nullopt},
      {"station info cut short", cutInside, false, std::nullopt},
      {"nested length too short", badLength, true, std::nullopt},
      {"signal of the wrong width",
       Nested(NL80211_ATTR_STA_INFO, {Attr(NL80211_STA_INFO_SIGNAL, U16(0xC0))}), true,
       std::nullopt},
      {"signal only", Nested(NL80211_ATTR_STA_INFO, {Attr(NL80211_STA_INFO_SIGNAL, U8(0xC0))}),
       true, -64},
      {"header without payload room", Bytes{0x08, 0x00, 0x15, 0x00}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto station = ParseStationAttributes(c.reply);
    ASSERT_EQ(station.has_value(), c.parsed);
    if (station) {
      EXPECT_EQ(station->signalDbm, c.signal);
      // None of these inputs carries BEACON_RX, so every parsed record must leave the beacon count
      // empty.
      EXPECT_FALSE(station->beaconsReceived);
    }
  }
}

TEST(StationInfo, InterfaceAndRegulatoryAttributes) {
  auto interface = ParseInterfaceAttributes(Join(
      {Attr(NL80211_ATTR_IFINDEX, U32(3)), Attr(NL80211_ATTR_IFNAME, {'w', 'l', 'a', 'n', '0', 0}),
       Attr(NL80211_ATTR_WIPHY, U32(0)), Attr(NL80211_ATTR_MAC, {2, 0, 0, 0, 0, 1}),
       Attr(NL80211_ATTR_WIPHY_TX_POWER_LEVEL, U32(2000))}));
  ASSERT_TRUE(interface);
  EXPECT_EQ(interface->ifindex, 3u);
  EXPECT_EQ(interface->name, "wlan0");
  EXPECT_EQ(interface->wiphy, 0u);
  EXPECT_EQ(interface->txPowerMbm, 2000);
  // An interface reply without NL80211_ATTR_IFINDEX is rejected even though it carries a name.
  EXPECT_FALSE(ParseInterfaceAttributes(Attr(NL80211_ATTR_IFNAME, {'x', 0})));
  // Some drivers leave the transmit power out.
  auto quiet = ParseInterfaceAttributes(Attr(NL80211_ATTR_IFINDEX, U32(4)));
  ASSERT_TRUE(quiet);
  EXPECT_FALSE(quiet->txPowerMbm);

  auto reg = ParseRegulatoryAttributes(
      Join({Attr(NL80211_ATTR_REG_ALPHA2, {'D', 'E', 0}), Attr(NL80211_ATTR_DFS_REGION, U8(2))}));
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->alpha2, "DE");
  EXPECT_EQ(reg->dfsRegion, 2);
  // A one-letter country code is rejected; alpha2 must have two characters.
  EXPECT_FALSE(ParseRegulatoryAttributes(Attr(NL80211_ATTR_REG_ALPHA2, {'D', 0})));
}

TEST(StationInfo, AdapterValues) {
  // Two upper-case letters pack the first letter into the low byte; "00" maps to 3, and lower
  // case, digits, the empty string and three letters all expect 64.
  const std::pair<const char*, uint32_t> domains[] = {{"00", 3},
                                                      {"US", 'U' | ('S' << 8)},
                                                      {"DE", 'D' | ('E' << 8)},
                                                      {"us", 64},
                                                      {"9Z", 64},
                                                      {"", 64},
                                                      {"USA", 64}};
  for (const auto& [alpha2, code] : domains)
    EXPECT_EQ(RegulatoryDomainCode(alpha2), code) << alpha2;
  // Expected milliwatts follow 10^(mBm/1000): 2000 mBm is 20 dBm or 100 mW, 1700 mBm is about 50.1
  // mW shown as 50, and -1000 mBm is 0.1 mW shown as 0.
  const std::pair<int32_t, uint32_t> powers[] = {{2000, 100}, {1700, 50}, {0, 1}, {-1000, 0}};
  for (const auto& [mbm, mw] : powers)
    EXPECT_EQ(MilliwattsFromMbm(mbm), mw) << mbm;
  // Each expected value is the rate divided by 5 and truncated: 8667 (866.7 Mbit/s) gives 1733,
  // and 55 gives 11.
  const std::pair<uint32_t, uint32_t> rates[] = {{10, 2}, {55, 11}, {540, 108}, {8667, 1733}};
  for (const auto& [rate, adapterRate] : rates)
    EXPECT_EQ(AdapterRateFrom100Kbps(rate), adapterRate) << rate;
}

// No radio exists here (and often no wireless stack): asking about an interface that does not
// exist gives nothing instead of an error or a hang.
TEST(Nl80211Client, AnswersNothingForAnInterfaceWithoutARadio) {
  Nl80211Client client;
  std::string error;
  // Open can fail where the kernel has no nl80211 family; the error must then name it, and a
  // Station query on the unopened client must still come back empty.
  if (!client.Open(&error)) {
    EXPECT_NE(error.find("nl80211"), std::string::npos) << error;
    EXPECT_FALSE(client.Station(1));
    return;
  }
  constexpr uint32_t kNoSuchInterface = 0x7FFFFFFF;
  EXPECT_FALSE(client.Station(kNoSuchInterface));
  EXPECT_FALSE(client.Interface(kNoSuchInterface));
}

TEST(Rfkill, EventCodec) {
  // Event layout: a 32-bit little-endian index, then one byte each for type, operation, soft block
  // and hard block, eight bytes in all.
  auto added = ParseRfkillEvent(Bytes{2, 0, 0, 0, kRfkillTypeWlan, kRfkillOpAdd, 1, 0});
  ASSERT_TRUE(added);
  EXPECT_EQ(added->index, 2u);
  EXPECT_EQ(added->type, kRfkillTypeWlan);
  EXPECT_EQ(added->op, kRfkillOpAdd);
  EXPECT_TRUE(added->soft);
  EXPECT_FALSE(added->hard);
  // Kernels since 5.11 append the hard-block reasons; older fields keep their places.
  auto longer = ParseRfkillEvent(Bytes{1, 0, 0, 0, kRfkillTypeWlan, kRfkillOpChange, 0, 1, 1});
  ASSERT_TRUE(longer);
  EXPECT_TRUE(longer->hard);
  // Seven bytes stop before the hard-block byte and are rejected.
  EXPECT_FALSE(ParseRfkillEvent(Bytes{1, 0, 0, 0, 1, 2, 0}));

  // Index 0x0102 is written little-endian as 2, 1, 0, 0; the type byte is 0, and the block flag
  // goes into the soft byte with the hard byte left 0.
  EXPECT_EQ(RfkillChangeRequest(0x0102, true), (Bytes{2, 1, 0, 0, 0, kRfkillOpChange, 1, 0}));
  EXPECT_EQ(RfkillChangeRequest(3, false), (Bytes{3, 0, 0, 0, 0, kRfkillOpChange, 0, 0}));
}

TEST(Rfkill, SwitchOfAnInterfaceFromSysfs) {
  testing::TempDir sys;
  auto make = [&](const std::string& path) {
    std::filesystem::create_directories(sys.path() + "/" + path);
  };
  // rfkill7 gives index 7; the sibling device directory is no rfkill entry, rfkillx has no number,
  // and eth0 has no phy80211 directory.
  make("class/net/wlan0/phy80211/rfkill7");
  make("class/net/wlan0/phy80211/device");
  make("class/net/wlan1/phy80211/rfkillx");
  make("class/net/eth0");
  // "../net/wlan0" would lead back to the existing wlan0 directory, so its nullopt shows that
  // names with path parts are refused, like the empty name.
  const std::pair<const char*, std::optional<uint32_t>> cases[] = {{"wlan0", 7u},
                                                                   {"wlan1", std::nullopt},
                                                                   {"eth0", std::nullopt},
                                                                   {"missing", std::nullopt},
                                                                   {"../net/wlan0", std::nullopt},
                                                                   {"", std::nullopt}};
  for (const auto& [interface, index] : cases)
    EXPECT_EQ(RfkillIndexOfInterface(sys.path(), interface), index) << interface;
}

}  // namespace
}  // namespace zpk::mrwd
