/*
 * Checks that BssListWalker steps through a serialized list by each entry's own Length field. It
 * also checks that the walker stops, without yielding the bad entry, at the first one whose count,
 * Length or IeLength does not fit the buffer. Lists come from BuildBssList. WalkSsids drains the
 * walker into the names it yielded, so each case compares a plain list of SSIDs.
 */
#include "adapter/bss_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bss_list_builder.h"

namespace zpk::adapter {
namespace {

using testing::BssSpec;
using testing::BuildBssList;
using testing::WithFixedBytes;

std::vector<std::string> WalkSsids(const std::vector<uint8_t>& list) {
  BssListWalker walker(list);
  std::vector<std::string> ssids;
  // Next is called until it returns empty. The SSID bytes are read as a C string, which ends at
  // the zero fill the builder leaves after names shorter than 32 bytes.
  while (auto bss = walker.Next()) {
    auto bytes = bss->SsidBytes();
    ssids.emplace_back(reinterpret_cast<const char*>(bytes.data()));
  }
  return ssids;
}

BssSpec Named(const char* ssid) {
  BssSpec spec;
  spec.ssid = ssid;
  return spec;
}

TEST(BssListWalker, StepsByEachEntrysLength) {
  BssSpec withIes = Named("B");
  withIes.ies = WithFixedBytes(std::vector<uint8_t>(28, 0xAB));  // 40 bytes
  auto list = BuildBssList({Named("A"), withIes, Named("C")});
  BssListWalker walker(list);
  EXPECT_EQ(walker.ItemCount(), 3u);
  auto first = walker.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Length(), 120u);
  EXPECT_EQ(first->IeLength(), 0u);
  auto second = walker.Next();
  ASSERT_TRUE(second);
  // 120 - 1 + 40 IE bytes = 159.
  EXPECT_EQ(second->Length(), 159u);
  EXPECT_EQ(second->Ies().size(), 40u);
  EXPECT_EQ(WalkSsids(list), (std::vector<std::string>{"A", "B", "C"}));
}

struct MalformedCase {
  const char* name;
  std::vector<BssSpec> specs;
  std::optional<uint32_t> count;
  // The SSIDs expected before the walk stops.
  std::vector<std::string> walked;
};

class MalformedList : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedList, WalkEndsAtTheBadEntry) {
  const auto& c = GetParam();
  EXPECT_EQ(WalkSsids(BuildBssList(c.specs, c.count)), c.walked);
}

BssSpec WithLength(const char* ssid, uint32_t length) {
  BssSpec spec = Named(ssid);
  spec.length = length;
  return spec;
}

BssSpec WithIeLength(const char* ssid, uint32_t ieLength,
                     std::optional<uint32_t> length = std::nullopt) {
  BssSpec spec = Named(ssid);
  // Twelve fixed bytes, so the natural Length is 131 unless overridden.
  spec.ies = WithFixedBytes({});
  spec.ieLength = ieLength;
  spec.length = length;
  return spec;
}

// LengthZero yields nothing, so the walker rejects an entry before returning it. LengthPastList
// and IeLengthHuge use values near 2^32. CountLargerThanList shows the walk also ends where the
// bytes end, whatever the count says.
INSTANTIATE_TEST_SUITE_P(
    Walk, MalformedList,
    ::testing::Values(
        MalformedCase{"CountLargerThanList", {Named("A"), Named("B")}, 1000, {"A", "B"}},
        MalformedCase{"CountSmallerThanList", {Named("A"), Named("B")}, 1, {"A"}},
        MalformedCase{"LengthBelowEntrySize", {Named("A"), WithLength("B", 119)}, {}, {"A"}},
        MalformedCase{"LengthZero", {WithLength("A", 0), Named("B")}, {}, {}},
        MalformedCase{"LengthPastList", {Named("A"), WithLength("B", 0xFFFFFFFF)}, {}, {"A"}},
        // 12 IE bytes end at 128, so a Length of 127 is short by one.
        MalformedCase{
            "IeLengthPastEntry", {WithIeLength("A", 12), WithIeLength("B", 12, 127)}, {}, {"A"}},
        MalformedCase{"IeLengthHuge", {Named("A"), WithIeLength("B", 0xFFFFFFF0)}, {}, {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BssListWalker, ListShorterThanItsCount) {
  for (size_t size : {0, 3, 4, 100}) {
    std::vector<uint8_t> list(size, 0);
    // Count 9 with no real entries. At 100 bytes the first entry's Length reads as zero, and at 3
    // bytes not even the count fits.
    if (size >= 4)
      list[0] = 9;
    EXPECT_TRUE(WalkSsids(list).empty()) << size;
  }
}

}  // namespace
}  // namespace zpk::adapter
