/*
 * Tests ScanList, which merges successive scan results into display rows of SSID, RSSI text and
 * security text. The options control whether access points with the same SSID collapse into one
 * row (filter), how many scans a row may miss before its RSSI shows "-" (missedLimit), and whether
 * networks without an SSID get a row (showHidden). The active SSID's row is kept on top. Rows
 * carry stable ids, and each row keeps the scan entry its cells were built from. Cells flattens
 * the rows into strings for comparison.
 */
#include "pages/connection/scan_list.h"
#include "pages/connection/scan_entries.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pages/connection/connection_texts.h"

namespace zpk::connection {
namespace {

using testing::Network;

// "SSID RSSI Security" per row, top to bottom.
std::vector<std::string> Cells(const ScanList& list) {
  std::vector<std::string> cells;
  for (const ScanRow& row : list.rows())
    cells.push_back(row.ssid + " " + row.rssi + " " + row.security);
  return cells;
}

using Scan = std::vector<adapter::ScanEntry>;

// With the filter on, one scan's duplicates collapse to the strongest reading, and a later scan's
// reading replaces the earlier one even when weaker. With the filter off, later readings are
// matched to rows in order. SSIDs, including the active one, compare case-sensitively. Without
// privacy the security shows "None" whatever the code; code 5 shows "WPA2 PSK" and an unknown code
// shows "Unknown".
TEST(ScanListTest, MergesScansIntoRows) {
  app::OwnTexts texts({ConnectionTexts()});
  struct Case {
    const char* name;
    ScanListOptions options;
    std::vector<Scan> scans;
    std::string activeSsid;
    std::vector<std::string> rows;
  } cases[] = {
      {"new networks in the order seen",
       {},
       {{Network("Guest", -71), Network("Lab", -65, 1, 5)}},
       "",
       {"Guest -71 None", "Lab -65 WPA2 PSK"}},
      {"same SSID, filter on: one row with the stronger signal",
       {},
       {{Network("Office", -70, 1, 5), Network("Office", -58, 1, 5), Network("Office", -80, 1, 5)}},
       "",
       {"Office -58 WPA2 PSK"}},
      {"same SSID, filter off: a row per access point",
       {.filter = false},
       {{Network("Office", -70, 1, 5), Network("Office", -58, 1, 5)}},
       "",
       {"Office -70 WPA2 PSK", "Office -58 WPA2 PSK"}},
      {"filter off, second scan: the rows are matched again in order",
       {.filter = false},
       {{Network("Office", -70), Network("Office", -58)},
        {Network("Office", -71), Network("Office", -59)}},
       "",
       {"Office -71 None", "Office -59 None"}},
      {"a later scan's weaker signal replaces the last one",
       {},
       {{Network("Guest", -50)}, {Network("Guest", -75)}},
       "",
       {"Guest -75 None"}},
      {"SSIDs differing in case are two networks",
       {},
       {{Network("Guest", -71), Network("guest", -60)}},
       "",
       {"Guest -71 None", "guest -60 None"}},
      {"hidden network without showNull: no row",
       {},
       {{Network("", -40), Network("Guest", -71)}},
       "",
       {"Guest -71 None"}},
      {"hidden network with showNull: a row",
       {.showHidden = true},
       {{Network("", -40), Network("Guest", -71)}},
       "",
       {" -40 None", "Guest -71 None"}},
      {"privacy off shows None whatever the code says",
       {},
       {{Network("Odd", -60, 0, 5)}},
       "",
       {"Odd -60 None"}},
      {"privacy without a known code: Unknown, not past the table",
       {},
       {{Network("Odd", -60, 1, 99)}},
       "",
       {"Odd -60 Unknown"}},
      {"the active network goes on top when new",
       {},
       {{Network("Guest", -71), Network("Office", -58, 1, 5)}},
       "Office",
       {"Office -58 WPA2 PSK", "Guest -71 None"}},
      {"the active network moves on top when found lower",
       {},
       {{Network("Guest", -71), Network("Lab", -65)}, {Network("Lab", -66)}},
       "Lab",
       {"Lab -66 None", "Guest -71 None"}},
      {"the active SSID matches exactly",
       {},
       {{Network("Guest", -71), Network("office", -58)}},
       "Office",
       {"Guest -71 None", "office -58 None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScanList list(texts, c.options);
    // Every scan of a case is merged in turn with the same active SSID.
    for (const Scan& scan : c.scans)
      list.Merge(scan, c.activeSsid);
    EXPECT_EQ(Cells(list), c.rows);
  }
}

// With limit N, a row missing from up to N consecutive scans keeps its last RSSI and shows "-"
// from the N+1th miss on. Limit 0 shows "-" after one miss, and limit 1 tolerates one.
TEST(ScanListTest, MissedScansShowDashPastScanCount) {
  app::OwnTexts texts({ConnectionTexts()});
  struct Case {
    uint32_t scanCount;
    int scansWithout;
    const char* rssi;
  } cases[] = {
      {5, 0, "-60"}, {5, 5, "-60"}, {5, 6, "-"}, {5, 9, "-"}, {0, 1, "-"}, {1, 1, "-60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scanCount << " / " << c.scansWithout);
    ScanList list(texts, {.missedLimit = c.scanCount});
    list.Merge({Network("Gone", -60), Network("Stays", -50)}, "");
    for (int i = 0; i < c.scansWithout; ++i)
      list.Merge({Network("Stays", -50)}, "");
    ASSERT_EQ(list.rows().size(), 2u);
    EXPECT_EQ(list.rows()[0].rssi, c.rssi);
    EXPECT_EQ(list.rows()[1].rssi, "-50");
  }
  ScanList list(texts, {});
  list.Merge({Network("Back", -60)}, "");
  for (int i = 0; i < 7; ++i)
    list.Merge({}, "");  // a failed scan still ages the rows
  EXPECT_EQ(list.rows()[0].rssi, "-");
  // A network seen again shows its new reading at once.
  list.Merge({Network("Back", -61)}, "");
  EXPECT_EQ(list.rows()[0].rssi, "-61");
}

// A merge replaces the row's stored entry together with its cells, so the security text and the
// entry keep agreeing under the same id. After Clear, Find returns null for that id.
TEST(ScanListTest, RowKeepsTheEntryItsCellsShow) {
  app::OwnTexts texts({ConnectionTexts()});
  ScanList list(texts, {});
  list.Merge({Network("Cafe", -50, 1, 5)}, "");
  uint64_t id = list.rows()[0].id;
  list.Merge({Network("Cafe", -60, 0, 0)}, "");
  const ScanRow* row = list.Find(id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->security, "None");
  EXPECT_EQ(row->network.privacy, 0u);
  EXPECT_EQ(row->network.securityType, 0u);
  list.Clear();
  EXPECT_EQ(list.Find(id), nullptr);
}

}  // namespace
}  // namespace zpk::connection
