/*
 * Tests the ping-parameter page rules and the debug-level settings. The ping test feeds text
 * triples through EditPingParameters, each against a fresh PingDefaults copy, and checks the
 * result code, plus the copied values when the edit is accepted. The debug-level tests run
 * SetLogLevel, ApplyDebugEntry and SelectedDebugEntry against an in-memory registry and a
 * RecordingEvents double. Each test can then check both what was stored and which named events
 * were set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "diag/debug_level.h"
#include "diag/event_log_client.h"
#include "diag/ping_parameters.h"
#include "platform/memory_registry.h"
#include "store/registry_access.h"

namespace zpk::diag {
namespace {

using ::testing::ElementsAre;

// Baseline config that the unchanged cases compare against; only the three ping fields are set and
// the rest stay value-initialised to zero.
store::GlobalConfig PingDefaults() {
  store::GlobalConfig g{};
  g.PingDelay = 1000;
  g.PingTimeout = 5000;
  g.PingPayload = 32;
  return g;
}

TEST(PingParametersTest, PageRules) {
  struct Case {
    const char* what;
    PingParameterTexts texts;
    PingEdit expected;
    uint32_t delay, timeout, payload;  // the copy afterwards (valid results only)
  };
  // For example "new delay" turns 1000/5000/32 into 250/5000/32 and reports kChanged, while blank,
  // letter, sign and empty texts are rejected. A delay of 99999999999 saturates to 0xFFFFFFFF. The
  // 40000 timeout is accepted by this function, though the end-to-end test expects the command to
  // refuse it later.
  const Case cases[] = {
      {"unchanged", {"1000", "5000", 32}, PingEdit::kUnchanged, 1000, 5000, 32},
      {"no payload selected", {"1000", "5000", std::nullopt}, PingEdit::kUnchanged, 1000, 5000, 32},
      {"new delay", {"250", "5000", 32}, PingEdit::kChanged, 250, 5000, 32},
      {"new timeout and payload", {"1000", "700", 1024}, PingEdit::kChanged, 1000, 700, 1024},
      {"delay with a trailing blank", {"250 ", "5000", 32}, PingEdit::kInvalidDelay, 0, 0, 0},
      {"empty delay", {"", "5000", 32}, PingEdit::kInvalidDelay, 0, 0, 0},
      {"negative delay", {"-1", "5000", 32}, PingEdit::kInvalidDelay, 0, 0, 0},
      {"cleared timeout", {"1000", "", 32}, PingEdit::kInvalidTimeout, 0, 0, 0},
      {"timeout with a letter", {"1000", "5s", 32}, PingEdit::kInvalidTimeout, 0, 0, 0},
      {"timeout out of range still passes here",
       {"1000", "40000", 32},
       PingEdit::kChanged,
       1000,
       40000,
       32},
      {"huge delay saturates",
       {"99999999999", "5000", 32},
       PingEdit::kChanged,
       0xFFFFFFFF,
       5000,
       32},
      {"only 40 characters count",
       {"1000" + std::string(40, 'x'), "5000", 32},
       PingEdit::kInvalidDelay,
       0,
       0,
       0},
  };
  for (const auto& c : cases) {
    // A fresh copy per case, so an edit accepted in one case cannot leak into the next.
    store::GlobalConfig copy = PingDefaults();
    EXPECT_EQ(EditPingParameters(c.texts, &copy), c.expected) << c.what;
    // Rejected cases carry zeros in the table, so the copy is compared only for accepted results.
    if (c.expected == PingEdit::kChanged || c.expected == PingEdit::kUnchanged) {
      // Brace conversion compiles only if the field converts to uint32_t without narrowing, which
      // keeps the comparison unsigned.
      EXPECT_EQ(uint32_t{copy.PingDelay}, c.delay) << c.what;
      EXPECT_EQ(uint32_t{copy.PingTimeout}, c.timeout) << c.what;
      EXPECT_EQ(uint32_t{copy.PingPayload}, c.payload) << c.what;
    }
  }
  EXPECT_EQ(PingEditMessage(PingEdit::kInvalidDelay), "Invalid Ping Delay");
  EXPECT_EQ(PingEditMessage(PingEdit::kInvalidTimeout), "Invalid Ping Timeout");
  // CurrentPingTexts runs the other way, rendering the config's numbers back into the page's delay
  // and timeout texts.
  const auto texts = CurrentPingTexts(PingDefaults());
  EXPECT_EQ(texts.delay, "1000");
  EXPECT_EQ(texts.timeout, "5000");
}

// Every name but one yields a handle whose Set appends that name to set, so a test sees which
// events were signalled and in what order. The one null return lets the debug-level test check
// that a row without a waiter is skipped rather than counted.
class RecordingEvents : public platform::NamedEvents {
 public:
  std::vector<std::string> set;
  std::unique_ptr<platform::EventHandle> OpenForModify(std::string_view name) override {
    if (name == "Kestu_IBLogger_Tray")
      return nullptr;  // nobody waits on this one
    class Handle : public platform::EventHandle {
     public:
      // The handle keeps a reference to its owner, so it must not outlive the RecordingEvents that
      // made it.
      Handle(RecordingEvents& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
      bool Set() override {
        owner_.set.push_back(name_);
        return true;
      }

     private:
      RecordingEvents& owner_;
      std::string name_;
    };
    return std::make_unique<Handle>(*this, std::string(name));
  }
};

// Setting one component wakes only its own event, while setting the global level wakes every row
// that has an event. When the registry write fails, the test expects a return of 1 and no event at
// all.
TEST(DebugLevelTest, SetLogLevelSignalsTheRightEvents) {
  platform::MemoryRegistry registry;
  RecordingEvents events;
  EXPECT_EQ(SetLogLevel(registry, events, kZpkComponent, 3), 0);
  EXPECT_THAT(events.set, ElementsAre("Kestu_IBLogger_ZPK"));
  EXPECT_EQ(GetLogLevel(registry, kZpkComponent), 3u);
  events.set.clear();
  EXPECT_EQ(SetLogLevel(registry, events, kGlobalComponent, 2), 0);
  EXPECT_EQ(events.set.size(), 15u);  // 16 rows with events, one without a waiter
  EXPECT_THAT(events.set, ::testing::Contains("Kestu_IBLogger_DebugGlobal"));
  events.set.clear();
  // From here every registry write fails.
  registry.SetWritesFail(true);
  EXPECT_EQ(SetLogLevel(registry, events, kZpkComponent, 1), 1);
  EXPECT_TRUE(events.set.empty());
}

// Each entry of kDriverDebugEntries is applied in turn, and the global DbgLevel value is read back
// from the config key. SelectedDebugEntry must then return that same index. For example entry 5
// stores DbgLevel 6, and GetLogLevel then reports a global level of 2 with serial output.
TEST(DebugLevelTest, EntriesRoundTripThroughTheRegistry) {
  platform::MemoryRegistry registry;
  RecordingEvents events;
  // With nothing stored, the selection falls back to entry 0.
  EXPECT_EQ(SelectedDebugEntry(registry), 0u);
  // Expected DbgLevel indexed by entry, so it needs one value per entry of kDriverDebugEntries.
  const uint32_t dbgLevels[] = {0, 1, 2, 3, 5, 6, 7};
  for (size_t entry = 0; entry < kDriverDebugEntries.size(); ++entry) {
    ASSERT_EQ(ApplyDebugEntry(registry, events, entry), 0);
    store::RegistryAccess access(registry);
    // Preset to 99 so a read that leaves dbg untouched fails the comparison.
    uint32_t dbg = 99;
    access.ReadDwordValue(*store::ConfigKeyPath(store::kGlobalIndex), kDbgLevelValue, &dbg);
    EXPECT_EQ(dbg, dbgLevels[entry]) << entry;
    // "Serial" with level 0 cannot be told apart from "Text(High)"; every other entry reads back.
    EXPECT_EQ(SelectedDebugEntry(registry), entry) << kDriverDebugEntries[entry];
  }
  ASSERT_EQ(ApplyDebugEntry(registry, events, 5), 0);  // "Serial(Medium)"
  EXPECT_EQ(GetLogLevel(registry, kGlobalComponent), 2u);
  EXPECT_EQ(GetOutputDestination(registry), kOutputSerial);
  // Index 7 lies past the seven levels above; the test expects a return of 1.
  EXPECT_EQ(ApplyDebugEntry(registry, events, 7), 1);
  SetLogLevel(registry, events, kGlobalComponent, 9);  // beyond the list: shown as "Disabled"
  SetOutputDestination(registry, kOutputText);
  // Level 9 with text output matches no entry, so the selection reads as entry 0.
  EXPECT_EQ(SelectedDebugEntry(registry), 0u);
}

}  // namespace
}  // namespace zpk::diag
