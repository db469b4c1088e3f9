#pragma once

#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "store/records.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

// What "profile add" and "profile set" change: FIELD=VALUE assignments of the record's fields and
// the credentials, which go through the credential accessors. Secrets come from files or standard
// input only.

namespace zpk::cli {

class ProfileEditOptions {
 public:
  // Adds the FIELD=VALUE positionals and the credential options.
  void Configure(CLI::App& app);
  // True when nothing is to be changed.
  bool Empty() const;
  // How many options read standard input ("-").
  int StandardInputUses() const;

  // Applies the assignments, then the credentials, to `record`. Returns kExitOk, or kExitUsage /
  // kExitFailed after writing the reason.
  int Apply(CliContext& context, store::ProfileRecord* record) const;

 private:
  int ApplyAssignments(CliContext& context, store::ProfileRecord* record) const;
  int ApplyPassphrase(CliContext& context, store::ProfileRecord* record) const;
  int ApplyEapCredentials(CliContext& context, store::ProfileRecord* record) const;
  int ApplyWepKeys(CliContext& context, store::ProfileRecord* record) const;
  bool EapOptionsGiven() const;

  std::vector<std::string> assignments_;
  std::string user_;
  std::string passwordFile_;
  std::string passphraseFile_;
  std::string pacFile_;
  std::string pacPasswordFile_;
  std::string caCert_;
  std::string userCert_;
  std::vector<std::string> wepKeys_;
  int txKey_ = 0;
  CLI::Option* userOption_ = nullptr;
  CLI::Option* pacFileOption_ = nullptr;
  CLI::Option* caOption_ = nullptr;
};

}  // namespace zpk::cli
