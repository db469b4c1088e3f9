// Crash test of the configuration store: a child process loops over the store's multi-step
// operations (through zpkctl, as a user runs them) on one store, the parent kills it with SIGKILL
// after a random delay and checks the tree's invariants. An inconsistent tree fails the run and
// its store file is kept for inspection.
//
// Usage: store_crash [--kills N] [--max-delay-ms MS] [--seed S] [--keep-dir DIR]
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite_registry.h"
#include "reliability/tree_invariants.h"
#include "reliability/zpkctl_runner.h"
#include "store/global_settings.h"
#include "support/temp_dir.h"

namespace zpk::reliability {
namespace {

namespace fs = std::filesystem;

constexpr const char* kParmsKey =
    "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms";
constexpr const char* kConfigsKey =
    "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs";
constexpr const char* kGlobalConfigKey =
    "HKLM\\SYSTEM\\CurrentControlSet\\Services\\MRW_CF\\MRWCF1\\Parms\\Configs\\GlobalConfig";
// A BitRate outside every rate set: the start-up repair puts it back to automatic.
constexpr const char* kBadBitRate = "999";
// How far beyond NumConfigs the damage puts ActiveConfig.
constexpr uint32_t kActiveBeyondCount = 5;
// Without --max-delay-ms a kill comes within this many zpkctl runs' time, so that it falls
// anywhere in the first few operations however fast the machine is.
constexpr int kRunsPerKillWindow = 6;
// A run proves something only when the children's writes went through: at least one in this many
// kills, and at least one kill inside a write. Kills inside a write are common: the window spans
// a few zpkctl runs and most of them write.
constexpr int kKillsPerRequiredWrite = 4;

struct Options {
  int kills = 100;
  int maxDelayMs = 0;  // 0: a few zpkctl runs, as long as they take on this machine
  uint32_t seed = std::random_device{}();
  std::string keepDir;  // empty: the workspace itself stays
};

// The secrets the operations store; every one is distinct from every other text they write.
struct Secrets {
  std::vector<std::string> passphrases = {"crash-pass-phrase-alpha", "crash-pass-phrase-beta"};
  std::vector<std::string> users = {"crash-user-carol", "crash-user-dave"};
  std::vector<std::string> passwords = {"crash-eap-password-one", "crash-eap-password-two"};
  std::vector<std::string> admin = {store::DefaultAdminPassword(), "crash-admin-A",
                                    "crash-admin-B"};

  KnownSecrets All() const {
    KnownSecrets all;
    for (const auto* list : {&passphrases, &users, &passwords, &admin})
      all.insert(list->begin(), list->end());
    return all;
  }
};

// What the child tells the parent through shared memory.
struct Shared {
  // Set while the child's own damage of the tree waits for the start-up repair.
  std::atomic<int> damaged;
  // Operations the children finished before they were killed.
  std::atomic<long> operations;
  // Writes zpkctl carried out (exit status 0) and writes it refused or failed.
  std::atomic<long> writes;
  std::atomic<long> failedWrites;
  // Set while a write's zpkctl runs: a kill then lands inside a write.
  std::atomic<int> writing;
};

std::string ConfigKey(int index) {
  char name[16];
  std::snprintf(name, sizeof name, "\\Config%02d", index);
  return std::string(kConfigsKey) + name;
}

class Workspace {
 public:
  explicit Workspace(const Secrets& secrets) : secrets_(secrets) {
    ::mkdir(Path("run").c_str(), 0700);  // owner-only, as the programs demand
    for (size_t i = 0; i < secrets.passphrases.size(); ++i)
      passphraseFiles_.push_back(
          WriteSecretFile(Path("pass" + std::to_string(i)), secrets.passphrases[i]));
    for (size_t i = 0; i < secrets.passwords.size(); ++i)
      passwordFiles_.push_back(
          WriteSecretFile(Path("eap" + std::to_string(i)), secrets.passwords[i]));
    for (size_t i = 0; i < secrets.admin.size(); ++i)
      adminFiles_.push_back(WriteSecretFile(Path("admin" + std::to_string(i)), secrets.admin[i]));
  }
  std::string Path(const std::string& name) const { return dir_.path() + "/" + name; }
  std::string registry() const { return Path("registry.db"); }
  ZpkctlRunner Runner(const std::string& registry, const std::string& name) const {
    ZpkctlRunner runner(ZPK_ZPKCTL_PATH, registry, Path("run"), dir_.path(), name);
    runner.set_admin_password_files(adminFiles_);
    return runner;
  }

  // A profile of a random kind (open, WPA2 pass phrase, PEAP) with the harness's secrets.
  std::vector<std::string> AddProfileArgs(const std::string& name, std::mt19937& random) const {
    switch (random() % 3) {
      case 0:
        return {"profile", "add", name, "SSID=open-" + name};
      case 1:
        return {"profile",
                "add",
                name,
                "SSID=psk-" + name,
                "WEPType=WPA2 PSK",
                "--passphrase-file",
                passphraseFiles_[random() % passphraseFiles_.size()]};
      default:
        return {"profile",
                "add",
                name,
                "SSID=peap-" + name,
                "WEPType=6",
                "EAPType=PEAP-MSCHAP",
                "--user",
                secrets_.users[random() % secrets_.users.size()],
                "--password-file",
                passwordFiles_[random() % passwordFiles_.size()],
                "--ca-cert",
                "HASH://MICROSOFT"};
    }
  }
  const std::vector<std::string>& adminFiles() const { return adminFiles_; }
  // Leaves the workspace in place for inspection.
  void Keep() { dir_.Keep(); }

 private:
  const Secrets& secrets_;
  testing::TempDir dir_;
  std::vector<std::string> passphraseFiles_, passwordFiles_, adminFiles_;
};

bool Check(const ZpkctlResult& result, const char* what) {
  if (result.status == 0)
    return true;
  std::cerr << what << " failed (" << result.status << "): " << result.err;
  return false;
}

// The profiles' names in index order; empty when the list cannot be read.
std::vector<std::string> ProfileNames(ZpkctlRunner& zpkctl) {
  ZpkctlResult list = zpkctl.Run({"--json", "profile", "list"});
  std::vector<std::string> names;
  nlohmann::json document = nlohmann::json::parse(list.out, nullptr, false);
  if (list.status != 0 || document.is_discarded())
    return names;
  for (const auto& profile : document["profiles"])
    names.push_back(profile["name"].get<std::string>());
  return names;
}

// The operations the child loops over.
class Operations {
 public:
  Operations(const Workspace& workspace, Shared& shared, const std::string& importFile,
             uint32_t seed)
      : workspace_(workspace),
        shared_(shared),
        importFile_(importFile),
        random_(seed),
        zpkctl_(workspace.Runner(workspace.registry(), "child")) {}

  [[noreturn]] void Loop() {
    for (;;) {
      switch (random_() % 9) {
        case 0:
        case 1:
          Add();
          break;
        case 2:
          DeleteMiddle();
          break;
        case 3:
          Rename();
          break;
        case 4:
          Activate();
          break;
        case 5:
          BootstrapDamagedTree();
          break;
        case 6:
          WriteAsAdmin({"import", importFile_, "--replace"});
          break;
        case 7:
          WriteAsAdmin({"global", "set", "RoamTrigger=" + std::to_string(50 + random_() % 41),
                        "PingDelay=" + std::to_string(random_() % 5000)});
          break;
        default:
          WriteAsAdmin({"global", "set", "--new-admin-password-file",
                        workspace_.adminFiles()[random_() % workspace_.adminFiles().size()]});
          break;
      }
      ++shared_.operations;
    }
  }

 private:
  std::string FreshName() {
    return "P" + std::to_string(getpid()) + "-" + std::to_string(counter_++);
  }

  std::string AnyName() {
    std::vector<std::string> names = ProfileNames(zpkctl_);
    return names.empty() ? "Default" : names[random_() % names.size()];
  }

  // One write through zpkctl, flagged while it runs and counted by its outcome.
  ZpkctlResult Write(const std::vector<std::string>& args, bool asAdmin = false) {
    shared_.writing = 1;
    ZpkctlResult result = asAdmin ? zpkctl_.RunAsAdmin(args) : zpkctl_.Run(args);
    shared_.writing = 0;
    ++(result.status == 0 ? shared_.writes : shared_.failedWrites);
    return result;
  }
  ZpkctlResult WriteAsAdmin(const std::vector<std::string>& args) { return Write(args, true); }

  void Add() { WriteAsAdmin(workspace_.AddProfileArgs(FreshName(), random_)); }

  // Deletes a profile in the middle of the list, with every profile selected for auto-profile
  // so that the deletion shifts the selection.
  void DeleteMiddle() {
    std::vector<std::string> names = ProfileNames(zpkctl_);
    if (names.size() < 3)
      return;
    uint32_t everyProfile = (uint32_t{1} << (names.size() + 1)) - 1;
    Write({"reg", "add", kGlobalConfigKey, "autoProfile", "--type", "dword", "--data",
           std::to_string(everyProfile)});
    WriteAsAdmin({"profile", "delete", names[names.size() / 2]});
  }

  void Rename() { WriteAsAdmin({"profile", "rename", AnyName(), FreshName()}); }

  void Activate() {
    std::string name = random_() % 5 == 0 ? "ThirdPartyConfig" : AnyName();
    Write({"profile", "activate", name});
  }

  // Damages the tree as a broken installation leaves it (ActiveConfig beyond the profiles, a rate
  // outside every set), asks for the start-up repair, and lets the next command run it.
  void BootstrapDamagedTree() {
    std::vector<std::string> names = ProfileNames(zpkctl_);
    if (names.empty())
      return;
    shared_.damaged = 1;
    Write({"reg", "add", kConfigsKey, "ActiveConfig", "--type", "dword", "--data",
           std::to_string(names.size() + kActiveBeyondCount)});
    Write({"reg", "add", ConfigKey(static_cast<int>(1 + random_() % names.size())), "BitRate",
           "--type", "dword", "--data", kBadBitRate});
    Write({"reg", "add", kParmsKey, "InstallKey", "--type", "dword", "--data", "1"});
    // The listing runs the start-up repair, a write of its own.
    if (Write({"profile", "list"}).status == 0)
      shared_.damaged = 0;
  }

  const Workspace& workspace_;
  Shared& shared_;
  std::string importFile_;
  std::mt19937 random_;
  ZpkctlRunner zpkctl_;
  int counter_ = 0;
};

// A settings file with three profiles (one of each kind) to import with replace.
bool MakeImportFile(const Workspace& workspace, const std::string& path) {
  ZpkctlRunner source = workspace.Runner(workspace.Path("import-source.db"), "source");
  std::mt19937 random(7);
  if (!Check(source.Run({"reg", "import", std::string(ZPK_SOURCE_DIR) + "/sim/installer.reg"}),
             "reg import"))
    return false;
  for (const char* name : {"Imported-A", "Imported-B", "Imported-C"}) {
    if (!Check(source.RunAsAdmin(workspace.AddProfileArgs(name, random)), "profile add"))
      return false;
  }
  return Check(source.RunAsAdmin({"export", path}), "settings export");
}

// After the repair that the next start runs when the child died inside its own damage.
void RepairDamage(ZpkctlRunner& zpkctl) {
  zpkctl.Run({"reg", "add", kParmsKey, "InstallKey", "--type", "dword", "--data", "1"});
  zpkctl.Run({"profile", "list"});
}

// Kills the child's whole process group and reaps it and every zpkctl it started.
void KillChild(pid_t child) {
  kill(-child, SIGKILL);
  while (waitpid(-1, nullptr, 0) > 0) {
  }
}

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc)
      return false;
    std::string value = argv[++i];
    if (arg == "--kills")
      options->kills = std::stoi(value);
    else if (arg == "--max-delay-ms")
      options->maxDelayMs = std::stoi(value);
    else if (arg == "--seed")
      options->seed = static_cast<uint32_t>(std::stoul(value));
    else if (arg == "--keep-dir")
      options->keepDir = value;
    else
      return false;
  }
  return options->kills > 0 && options->maxDelayMs >= 0;
}

// Where an inconsistent store stays: copied into --keep-dir when one is given, else in the
// workspace, which then is not removed.
std::string KeepStore(Workspace& workspace, const Options& options, int kill) {
  if (options.keepDir.empty()) {
    workspace.Keep();
    return workspace.registry();
  }
  std::string kept = options.keepDir + "/zpk-crash-kill" + std::to_string(kill) + "-" +
                     std::to_string(getpid()) + ".db";
  fs::copy_file(workspace.registry(), kept, fs::copy_options::overwrite_existing);
  return kept;
}

int Run(const Options& options) {
  const Secrets secrets;
  Workspace workspace(secrets);
  const std::string importFile = workspace.Path("import.zpk");
  ZpkctlRunner zpkctl = workspace.Runner(workspace.registry(), "parent");
  if (!MakeImportFile(workspace, importFile) ||
      !Check(zpkctl.Run({"reg", "import", std::string(ZPK_SOURCE_DIR) + "/sim/installer.reg"}),
             "reg import"))
    return 1;
  auto runStarted = std::chrono::steady_clock::now();
  if (!Check(zpkctl.Run({"profile", "list"}), "profile list"))
    return 1;
  auto runTime = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - runStarted);
  const int maxDelayMs = options.maxDelayMs > 0
                             ? options.maxDelayMs
                             : static_cast<int>(runTime.count()) * kRunsPerKillWindow + 1;
  // Every zpkctl the child starts becomes ours when the child dies, so that none outlives a kill.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  auto* shared = static_cast<Shared*>(
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  new (shared) Shared{};
  std::mt19937 random(options.seed);
  const KnownSecrets known = secrets.All();
  int killsInWrites = 0;
  auto started = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= options.kills; ++kill) {
    uint32_t childSeed = random();
    pid_t child = fork();
    if (child == 0) {
      setpgid(0, 0);
      Operations(workspace, *shared, importFile, childSeed).Loop();
    }
    setpgid(child, child);
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % maxDelayMs));
    killsInWrites += shared->writing.load();
    KillChild(child);
    shared->writing = 0;
    if (shared->damaged) {
      RepairDamage(zpkctl);
      shared->damaged = 0;
    }
    std::string error;
    std::vector<std::string> failures;
    {
      auto registry = platform::SqliteRegistry::Open(workspace.registry(), &error);
      if (!registry)
        failures.push_back("the store does not open: " + error);
      else
        failures = CheckTree(*registry, known);
    }
    if (!failures.empty()) {
      const std::string kept = KeepStore(workspace, options, kill);
      std::cerr << "inconsistent tree after kill " << kill << " (seed " << options.seed
                << ", kept in " << kept << "):\n";
      for (const std::string& failure : failures)
        std::cerr << "  " << failure << "\n";
      return 1;
    }
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << options.kills << " kills (seed " << options.seed << ") after " << shared->operations
            << " finished operations, " << shared->writes << " writes done and "
            << shared->failedWrites << " refused; " << killsInWrites
            << " kills inside a write (kills within " << maxDelayMs
            << " ms), every tree consistent (" << seconds << " s)\n";
  if (shared->writes < options.kills / kKillsPerRequiredWrite || killsInWrites == 0) {
    std::cerr << "too few writes went through (at least " << options.kills / kKillsPerRequiredWrite
              << " and one kill inside a write needed): the run proves nothing\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace zpk::reliability

int main(int argc, char** argv) {
  zpk::reliability::Options options;
  if (!zpk::reliability::ParseOptions(argc, argv, &options)) {
    std::cerr << "usage: store_crash [--kills N] [--max-delay-ms MS] [--seed S] [--keep-dir DIR]\n";
    return 2;
  }
  return zpk::reliability::Run(options);
}
