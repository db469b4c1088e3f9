/*
 * Launches zpkctl as a child process on each call, always passing this runner's registry and
 * runtime directory first. After the process ends, it reads back the stdout and stderr the process
 * wrote to this runner's two scratch files. Run is the single launch path; RunAsAdmin wraps it,
 * appends an administrator password file and moves on to the next file while stderr says the
 * password was refused. The output paths are fixed per runner, so two runs through one runner at
 * once would write into the same files.
 */
#include "reliability/zpkctl_runner.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "e2e/process.h"

namespace zpk::reliability {

namespace {

// Generous: a loaded machine with sanitizers may take seconds for one run.
constexpr auto kRunLimit = std::chrono::seconds(120);
constexpr const char* kIncorrectPassword = "Incorrect Password";

}  // namespace

ZpkctlRunner::ZpkctlRunner(std::string zpkctl, std::string registry, std::string runtimeDir,
                           std::string scratch, std::string name)
    : zpkctl_(std::move(zpkctl)),
      registry_(std::move(registry)),
      runtimeDir_(std::move(runtimeDir)),
      outPath_(scratch + "/" + name + ".out"),
      errPath_(scratch + "/" + name + ".err") {}

ZpkctlResult ZpkctlRunner::Run(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {zpkctl_, "--registry", registry_, "--runtime-dir", runtimeDir_};
  argv.insert(argv.end(), args.begin(), args.end());
  ZpkctlResult result;
  {
    // The process object lives only in this block, so it is destroyed before the output files are
    // read.
    e2e::Process process(argv, outPath_, errPath_);
    result.status = process.Wait(kRunLimit);
  }
  result.out = ReadWholeFile(outPath_);
  result.err = ReadWholeFile(errPath_);
  return result;
}

ZpkctlResult ZpkctlRunner::RunAsAdmin(std::vector<std::string> args) {
  args.push_back("--admin-password-file");
  args.push_back("");
  ZpkctlResult result;
  // There is at most one try per file. current_ keeps the last file that was not refused, so the
  // next call starts with it. With no files set, the loop never runs and the default result, with
  // status -1, is returned.
  for (size_t tries = 0; tries < adminPasswordFiles_.size(); ++tries) {
    args.back() = adminPasswordFiles_[current_];
    result = Run(args);
    if (result.err.find(kIncorrectPassword) == std::string::npos)
      return result;
    // Wraps around, so a refusal on the last file moves on to the first.
    current_ = (current_ + 1) % adminPasswordFiles_.size();
  }
  return result;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WriteSecretFile(const std::string& path, const std::string& text) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
  }
  // The mode is set once the stream has been closed, after the text is written.
  chmod(path.c_str(), 0600);
  return path;
}

}  // namespace zpk::reliability
