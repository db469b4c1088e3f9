// Concurrency soak of the configuration store: for a bounded time a refresher reads status,
// profiles and globals the way the window's timer does, three zpkctl writers change profiles and
// globals, and mrwsimd reads the configuration in force at every activation. Any error other than
// the result codes an operation may rightly give, and any lost write (each writer checks what it
// wrote), fails the run; so does an inconsistent tree at the end.
//
// Usage: concurrency_soak [--seconds N]
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "adapter/driver_commands.h"
#include "e2e/process.h"
#include "platform/paths.h"
#include "platform/sqlite_registry.h"
#include "reliability/tree_invariants.h"
#include "reliability/zpkctl_runner.h"
#include "store/global_settings.h"
#include "support/temp_dir.h"

namespace zpk::reliability {
namespace {

using nlohmann::json;

constexpr int kWriters = 3;
// However slow the machine, each writer goes on after the run time until it has done this many
// rounds: enough for an activation (every fifth round) and an add-and-delete (every fourth).
constexpr uint32_t kMinimumRounds = 5;
// The global field each writer owns, with the range its values come from.
struct OwnedField {
  const char* name;
  uint32_t low;
  uint32_t high;
};
constexpr OwnedField kOwnedFields[kWriters] = {
    {"RoamTrigger", 50, 90}, {"PingDelay", 0, 7200000}, {"RoamPeriod", 2, 60}};
// Lines of the simulator's log that show it read a configuration that was not whole.
constexpr const char* kSimulatorReadErrors[] = {"names no stored profile",
                                                "no ActiveConfig in the registry"};
// The pass phrase of the Office profile that the demo's registry file holds.
constexpr const char* kOfficePassphrase = "correct horse battery";

// Errors and counts of the whole run, shared by the threads.
class Tally {
 public:
  void Count() { ++operations_; }
  void Error(const std::string& who, const std::string& what) {
    std::lock_guard lock(mutex_);
    errors_.push_back(who + ": " + what);
  }
  // A run that should have succeeded; true when it did.
  bool Expect(const std::string& who, const ZpkctlResult& result, const std::string& what) {
    Count();
    if (result.status == 0)
      return true;
    Error(who, what + " exited " + std::to_string(result.status) + ": " + result.err);
    return false;
  }
  long operations() const { return operations_; }
  std::vector<std::string> errors() {
    std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::atomic<long> operations_{0};
  std::mutex mutex_;
  std::vector<std::string> errors_;
};

json ParseJson(const ZpkctlResult& result) {
  return json::parse(result.out, nullptr, false);
}

class Soak {
 public:
  explicit Soak(int seconds) : seconds_(seconds) {
    ::mkdir(Path("run").c_str(), 0700);  // owner-only, as the programs demand
    adminFile_ = WriteSecretFile(Path("admin"), store::DefaultAdminPassword());
  }
  int Run() {
    if (!Prepare())
      return Report();
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    threads.emplace_back([&] { Refresh(stop); });
    for (int writer = 0; writer < kWriters; ++writer)
      threads.emplace_back([&, writer] { Write(writer, stop); });
    std::this_thread::sleep_for(std::chrono::seconds(seconds_));
    stop = true;
    for (std::thread& thread : threads)
      thread.join();
    simulator_->Stop();
    CheckSimulatorLog();
    CheckFinalTree();
    return Report();
  }

 private:
  std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }

  ZpkctlRunner Runner(const std::string& name) {
    ZpkctlRunner runner(ZPK_ZPKCTL_PATH, Path("registry.db"), Path("run"), dir_.path(), name);
    runner.set_admin_password_files({adminFile_});
    return runner;
  }

  bool Prepare() {
    ZpkctlRunner zpkctl = Runner("setup");
    const std::string source = ZPK_SOURCE_DIR;
    bool ready =
        tally_.Expect("setup", zpkctl.Run({"reg", "import", source + "/sim/installer.reg"}),
                      "reg import") &&
        tally_.Expect("setup", zpkctl.Run({"reg", "import", source + "/sim/office_profile.reg"}),
                      "reg import");
    for (int writer = 0; ready && writer < kWriters; ++writer)
      ready = tally_.Expect("setup", zpkctl.RunAsAdmin({"profile", "add", ProfileOf(writer)}),
                            "profile add");
    if (!ready)
      return false;
    simulator_ = std::make_unique<e2e::Process>(
        std::vector<std::string>{
            ZPK_MRWSIMD_PATH, "--registry", Path("registry.db"), "--runtime-dir", Path("run"),
            "--env", source + "/sim/default_environment.json", "--log-file", Path("ib_queue.log")},
        Path("sim.out"), Path("sim.err"));
    const std::string device = platform::DeviceSocketPath(Path("run"), adapter::kDeviceName);
    struct stat info;
    if (!e2e::Eventually([&] { return stat(device.c_str(), &info) == 0; },
                         std::chrono::seconds(30))) {
      tally_.Error("setup", "mrwsimd did not start: " + ReadWholeFile(Path("sim.err")));
      return false;
    }
    return true;
  }

  static std::string ProfileOf(int writer) { return "Writer" + std::to_string(writer); }

  // Reads as the window's timer does: status, the profile list and the globals.
  void Refresh(const std::atomic<bool>& stop) {
    ZpkctlRunner zpkctl = Runner("refresher");
    while (!stop) {
      tally_.Expect("refresher", zpkctl.Run({"--json", "status"}), "status");
      ZpkctlResult list = zpkctl.Run({"--json", "profile", "list"});
      if (tally_.Expect("refresher", list, "profile list"))
        CheckList(ParseJson(list));
      ZpkctlResult global = zpkctl.Run({"--json", "global", "show"});
      if (tally_.Expect("refresher", global, "global show") && ParseJson(global).is_discarded())
        tally_.Error("refresher", "global show is no JSON document: " + global.out);
    }
  }

  void CheckList(const json& list) {
    if (list.is_discarded() || !list.contains("profiles")) {
      tally_.Error("refresher", "profile list is no JSON document");
      return;
    }
    std::set<std::string> names;
    for (const json& profile : list["profiles"]) {
      if (!names.insert(profile["name"].get<std::string>()).second)
        tally_.Error("refresher", "profile list names " + profile["name"].dump() + " twice");
    }
    for (int writer = 0; writer < kWriters; ++writer) {
      if (!names.count(ProfileOf(writer)))
        tally_.Error("refresher", "profile list lacks " + ProfileOf(writer));
    }
  }

  // The value of the writer's own global field as stored; nullopt (reported) when unreadable.
  std::optional<uint32_t> OwnedValue(ZpkctlRunner& zpkctl, const std::string& who,
                                     const OwnedField& field) {
    ZpkctlResult show = zpkctl.Run({"--json", "global", "show"});
    if (!tally_.Expect(who, show, "global show"))
      return std::nullopt;
    // Numbers show as their text ("70", or "1 (Full)" for named codes).
    json document = ParseJson(show);
    if (document.is_discarded() || !document["global"][field.name].is_string()) {
      tally_.Error(who, std::string("global show has no ") + field.name + ": " + show.out);
      return std::nullopt;
    }
    return static_cast<uint32_t>(std::stoul(document["global"][field.name].get<std::string>()));
  }

  void Write(int writer, const std::atomic<bool>& stop) {
    const std::string who = "writer " + std::to_string(writer);
    const std::string profile = ProfileOf(writer);
    const OwnedField& field = kOwnedFields[writer];
    ZpkctlRunner zpkctl = Runner("writer" + std::to_string(writer));
    std::optional<uint32_t> written;
    uint32_t round = 1;
    int activations = 0;
    for (; round <= kMinimumRounds || !stop; ++round) {
      // Nobody else writes this field: a different value means a write of ours was lost.
      std::optional<uint32_t> stored = OwnedValue(zpkctl, who, field);
      if (written && stored && *stored != *written)
        tally_.Error(who, std::string("lost write: ") + field.name + " is " +
                              std::to_string(*stored) + ", written " + std::to_string(*written));
      uint32_t value = field.low + (round * 7919 + writer) % (field.high - field.low + 1);
      if (tally_.Expect(who,
                        zpkctl.RunAsAdmin({"global", "set",
                                           std::string(field.name) + "=" + std::to_string(value)}),
                        "global set"))
        written = value;
      WriteProfile(zpkctl, who, profile, round);
      if (round % 4 == 0)
        AddAndDelete(zpkctl, who, "Temp" + std::to_string(writer));
      if (round % 5 == 0 &&
          tally_.Expect(who, zpkctl.Run({"profile", "activate", profile}), "profile activate"))
        ++activations;
    }
    std::lock_guard lock(roundsMutex_);
    rounds_.push_back(who + " " + std::to_string(round - 1) + " rounds, " +
                      std::to_string(activations) + " activations");
    if (activations == 0)
      tally_.Error(who, "no activation went through");
  }

  void WriteProfile(ZpkctlRunner& zpkctl, const std::string& who, const std::string& profile,
                    uint32_t round) {
    const std::string ssid = profile + "-" + std::to_string(round);
    if (!tally_.Expect(who, zpkctl.RunAsAdmin({"profile", "set", profile, "SSID=" + ssid}),
                       "profile set"))
      return;
    ZpkctlResult show = zpkctl.Run({"--json", "profile", "show", profile});
    if (!tally_.Expect(who, show, "profile show"))
      return;
    json document = ParseJson(show);
    if (document.is_discarded() || document["profile"]["SSID"] != ssid)
      tally_.Error(who, "lost write: " + profile + " shows " + show.out + ", written SSID " + ssid);
  }

  // A profile added and deleted again renumbers the profiles above it under the other writers.
  void AddAndDelete(ZpkctlRunner& zpkctl, const std::string& who, const std::string& name) {
    if (tally_.Expect(who, zpkctl.RunAsAdmin({"profile", "add", name}), "profile add"))
      tally_.Expect(who, zpkctl.RunAsAdmin({"profile", "delete", name}), "profile delete");
  }

  void CheckSimulatorLog() {
    std::istringstream log(ReadWholeFile(Path("sim.err")));
    for (std::string line; std::getline(log, line);) {
      for (const char* error : kSimulatorReadErrors) {
        if (line.find(error) != std::string::npos)
          tally_.Error("mrwsimd", line);
      }
    }
  }

  void CheckFinalTree() {
    std::string error;
    auto registry = platform::SqliteRegistry::Open(Path("registry.db"), &error);
    if (!registry) {
      tally_.Error("final check", error);
      return;
    }
    for (const std::string& failure :
         CheckTree(*registry, {store::DefaultAdminPassword(), kOfficePassphrase}))
      tally_.Error("final check", failure);
  }

  int Report() {
    std::vector<std::string> errors = tally_.errors();
    for (const std::string& error : errors)
      std::cerr << error << "\n";
    std::cout << seconds_ << " s, " << tally_.operations() << " zpkctl runs, " << errors.size()
              << " errors\n";
    for (const std::string& rounds : rounds_)
      std::cout << rounds << "\n";
    if (!errors.empty()) {
      dir_.Keep();
      std::cerr << "store and logs kept in " << dir_.path() << "\n";
    }
    return errors.empty() ? 0 : 1;
  }

  int seconds_;
  testing::TempDir dir_;
  std::string adminFile_;
  std::unique_ptr<e2e::Process> simulator_;
  Tally tally_;
  std::mutex roundsMutex_;
  std::vector<std::string> rounds_;
};

}  // namespace
}  // namespace zpk::reliability

int main(int argc, char** argv) {
  int seconds = 10;
  if (argc == 3 && std::string(argv[1]) == "--seconds") {
    seconds = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::cerr << "usage: concurrency_soak [--seconds N]\n";
    return 2;
  }
  if (seconds <= 0) {
    std::cerr << "usage: concurrency_soak [--seconds N]\n";
    return 2;
  }
  return zpk::reliability::Soak(seconds).Run();
}
