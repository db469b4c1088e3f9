/*
 * Checks PingToolsModel, which shows the stored ping parameters, checks the edited ones and starts
 * or stops a ping series. FakePingBackend holds one GlobalConfig, refuses out-of-range values, and
 * records each start, stop and save. StartStop checks the device address, then the destination,
 * the delay and the timeout, and stops at the first failure. A device-address failure goes to the
 * OutputList, and the others go to message boxes. Only values that differ from the stored ones are
 * saved, and the ping starts after that.
 */
#include "pages/diagnostics/ping_tools_model.h"

#include <gtest/gtest.h>

#include "app/recording_prompt.h"
#include "english_texts.h"
#include "store/global_settings.h"

namespace zpk::diagnostics {
namespace {

using testing::EnglishTexts;

// The store's ranges, as ApplyGlobalConfig judges them.
class FakePingBackend : public PingBackend {
 public:
  // These are the values StartStop compares the edited texts against. The "Unchanged" case passes
  // them back unchanged and expects no save.
  FakePingBackend() {
    stored.PingDelay = 1000;
    stored.PingTimeout = 500;
    stored.PingPayload = 32;
    stored.RadioState = 1;
  }
  store::GlobalConfig ReadGlobal() override { return stored; }
  std::string ActiveConfigName() override { return activeName; }
  // Every attempt is counted, including refused ones. A refusal returns 6 and leaves stored as it
  // was, and the model reports that as "MODIFICATION ERROR".
  int ApplyGlobal(store::GlobalConfig* record) override {
    ++applied;
    if (record->PingTimeout > 30000 || record->PingDelay > 7200000)
      return 6;
    stored = *record;
    return 0;
  }
  // Whether the ping counts as running follows startSucceeds, so a failed start leaves
  // IsPingRunning false.
  bool StartPing(const std::string& destination) override {
    destinations.push_back(destination);
    running = startSucceeds;
    return startSucceeds;
  }
  void StopPing() override {
    ++stops;
    running = false;
  }
  bool IsPingRunning() override { return running; }
  std::vector<std::string> PingHistory() override { return history; }

  store::GlobalConfig stored{};
  std::string activeName = "Office";
  bool startSucceeds = true;
  bool running = false;
  int applied = 0;
  int stops = 0;
  std::vector<std::string> destinations;
  std::vector<std::string> history;
};

constexpr std::array<uint8_t, 4> kClient = {127, 20, 0, 10};
constexpr std::array<uint8_t, 4> kNoAddress = {0, 0, 0, 0};

struct StartCase {
  const char* name;
  std::array<uint8_t, 4> client;
  std::string destination;
  std::string delay;
  std::string timeout;
  // An index into the payload entries, where 0 is 32 bytes, the stored size. Any other index
  // counts as a change.
  std::optional<size_t> payload;
  std::vector<std::string> output;  // what the list shows afterwards
  std::vector<std::string> errors;  // message boxes
  int applied;                      // saves of GlobalConfig
  bool started;
};

class PingStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PingStartTest, ChecksInOrder) {
  const StartCase& c = GetParam();
  FakePingBackend backend;
  app::RecordingPrompt prompt;
  OutputList output;
  PingToolsModel model(EnglishTexts(), backend, prompt, output);
  // Enter loads the stored parameters that StartStop compares against, so it must come first.
  model.Enter();
  model.StartStop(c.client, c.destination, c.delay, c.timeout, c.payload);
  EXPECT_EQ(std::vector<std::string>(output.lines().begin(), output.lines().end()), c.output);
  EXPECT_EQ(prompt.errors, c.errors);
  EXPECT_EQ(backend.applied, c.applied);
  // The ping started exactly when StartPing received one destination.
  EXPECT_EQ(backend.destinations.size(), c.started ? 1u : 0u);
  EXPECT_EQ(model.buttonText(), c.started ? "Stop" : "Start");
}

const std::vector<std::string> kNone;
const std::vector<std::string> kModification{"MODIFICATION ERROR"};

INSTANTIATE_TEST_SUITE_P(
    Cases, PingStartTest,
    ::testing::Values(
        StartCase{"Unchanged", kClient, "127.0.0.1", "1000", "500", 0, kNone, kNone, 0, true},
        StartCase{"NoClientAddress",
                  kNoAddress,
                  "127.0.0.1",
                  "1000",
                  "500",
                  0,
                  {"Invalid Device IP Address."},
                  kNone,
                  0,
                  false},
        // The device check comes first, even with a bad destination and delay.
        StartCase{"DeviceBeforeDestination",
                  kNoAddress,
                  "1.2.3",
                  "x",
                  "",
                  0,
                  {"Invalid Device IP Address."},
                  kNone,
                  0,
                  false},
        StartCase{"BadDestination",
                  kClient,
                  "256.1.1.1",
                  "1000",
                  "500",
                  0,
                  {"Invalid Destination IP Address."},
                  kNone,
                  0,
                  false},
        StartCase{"DestinationBeforeDelay",
                  kClient,
                  "1.2.3.4.5",
                  "x",
                  "",
                  0,
                  {"Invalid Destination IP Address."},
                  kNone,
                  0,
                  false},
        StartCase{"DelayWithTrailingBlank",
                  kClient,
                  "127.0.0.1",
                  "200 ",
                  "500",
                  0,
                  {"Invalid Ping Delay"},
                  kNone,
                  0,
                  false},
        StartCase{"EmptyDelay",
                  kClient,
                  "127.0.0.1",
                  "",
                  "500",
                  0,
                  {"Invalid Ping Delay"},
                  kNone,
                  0,
                  false},
        StartCase{"DelayBeforeTimeout",
                  kClient,
                  "127.0.0.1",
                  "-1",
                  "",
                  0,
                  {"Invalid Ping Delay"},
                  kNone,
                  0,
                  false},
        StartCase{"EmptyTimeoutEvenUnchanged",
                  kClient,
                  "127.0.0.1",
                  "1000",
                  "",
                  0,
                  {"Invalid Ping Timeout"},
                  kNone,
                  0,
                  false},
        StartCase{"NonDigitTimeout",
                  kClient,
                  "127.0.0.1",
                  "1000",
                  "5s",
                  0,
                  {"Invalid Ping Timeout"},
                  kNone,
                  0,
                  false},
        StartCase{"ChangedValuesAreSaved", kClient, "127.0.0.1", "200", "900", 2, kNone, kNone, 1,
                  true},
        StartCase{"ChangedPayloadIsSaved", kClient, "127.0.0.1", "1000", "500", 5, kNone, kNone, 1,
                  true},
        StartCase{"OutOfRangeTimeout", kClient, "127.0.0.1", "1000", "40000", 0, kNone,
                  kModification, 1, false},
        StartCase{"OutOfRangeDelay", kClient, "127.0.0.1", "7200001", "500", 0, kNone,
                  kModification, 1, false},
        // The destination edit is read as its first 40 characters.
        StartCase{"DestinationCutTo40", kClient, "127.0.0.1" + std::string(31, ' ') + ".5", "1000",
                  "500", 0, kNone, kNone, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Members are initialised in declaration order. The model takes references to the three members
// above it, so it must stay declared last.
class PingToolsModelTest : public ::testing::Test {
 protected:
  FakePingBackend backend_;
  app::RecordingPrompt prompt_;
  OutputList output_;
  PingToolsModel model_{EnglishTexts(), backend_, prompt_, output_};
};

// 256 bytes is entry 3 of the payload list. A stored size that is not in the list, such as 100,
// selects no entry.
TEST_F(PingToolsModelTest, EnterShowsTheStoredParameters) {
  backend_.stored.PingPayload = 256;
  model_.Enter();
  EXPECT_EQ(model_.delayText(), "1000");
  EXPECT_EQ(model_.timeoutText(), "500");
  EXPECT_EQ(model_.payloadIndex(), 3u);
  EXPECT_TRUE(model_.reconnectEnabled());
  backend_.stored.PingPayload = 100;
  model_.Enter();
  EXPECT_EQ(model_.payloadIndex(), std::nullopt);
  EXPECT_EQ(model_.PayloadEntries().front(), "32 bytes");
  EXPECT_EQ(model_.PayloadEntries().back(), "1024 bytes");
}

// After the active configuration has been "ThirdPartyConfig" once, a later Enter with an ordinary
// name still leaves reconnect disabled.
TEST_F(PingToolsModelTest, ReconnectStaysOffOnceThirdPartyWasInForce) {
  backend_.activeName = "ThirdPartyConfig";
  model_.Enter();
  EXPECT_FALSE(model_.reconnectEnabled());
  backend_.activeName = "Office";
  model_.Enter();
  EXPECT_FALSE(model_.reconnectEnabled());
}

// A refused save must not update the model's copy of the stored values. Otherwise the second call
// would see no change and start the ping with an unsaved timeout.
TEST_F(PingToolsModelTest, RefusedValueIsNotTakenAsSavedNextTime) {
  model_.Enter();
  model_.StartStop(kClient, "127.0.0.1", "1000", "40000", 0);
  ASSERT_EQ(prompt_.errors, kModification);
  // The same text again is still a change against what is stored, and still refused.
  model_.StartStop(kClient, "127.0.0.1", "1000", "40000", 0);
  EXPECT_EQ(prompt_.errors.size(), 2u);
  EXPECT_TRUE(backend_.destinations.empty());
  EXPECT_EQ(backend_.stored.PingTimeout, 500u);
}

// StartPing is called once, and because it fails the button keeps its Start text.
TEST_F(PingToolsModelTest, FailedStartLeavesStart) {
  backend_.startSucceeds = false;
  model_.Enter();
  model_.StartStop(kClient, "127.0.0.1", "1000", "500", 0);
  EXPECT_EQ(backend_.destinations.size(), 1u);
  EXPECT_EQ(model_.buttonText(), "Start");
}

// While a series runs, StartStop stops it instead of starting another, and the edited values are
// not checked again.
TEST_F(PingToolsModelTest, StopWhileRunning) {
  model_.Enter();
  model_.StartStop(kClient, "127.0.0.1", "1000", "500", 0);
  ASSERT_EQ(model_.buttonText(), "Stop");
  model_.StartStop(kClient, "127.0.0.1", "1000", "500", 0);
  EXPECT_EQ(backend_.stops, 1);
  EXPECT_EQ(model_.buttonText(), "Start");
}

// Open asks the backend whether a series is running and copies its history into the output list,
// so the lines and the Stop button match the running ping.
TEST_F(PingToolsModelTest, OpeningDuringASeriesShowsItsLines) {
  backend_.running = true;
  backend_.history = {"----Start Ping----", "(1) 127.0.0.1 success 0 ms"};
  model_.Open();
  EXPECT_EQ(model_.buttonText(), "Stop");
  EXPECT_EQ(std::vector<std::string>(output_.lines().begin(), output_.lines().end()),
            backend_.history);
}

}  // namespace
}  // namespace zpk::diagnostics
