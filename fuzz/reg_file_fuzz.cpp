// Registry-editor files from outside: parsing never crashes, and whatever parses survives
// apply, export, parse and apply again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

#include "platform/memory_registry.h"
#include "platform/reg_file.h"
#include "platform/reg_file_registry.h"

namespace {

using namespace zpk::platform;

// Every top-level key the file created, exported one after the other.
std::vector<uint8_t> Export(Registry& registry, const std::set<std::string>& roots) {
  std::vector<RegFileKey> all;
  for (const std::string& root : roots) {
    std::vector<RegFileKey> keys;
    if (CollectRegFileKeys(registry, root, &keys) == RegStatus::kOk)
      all.insert(all.end(), keys.begin(), keys.end());
  }
  return FormatRegFile(all);
}

std::vector<uint8_t> ApplyAndExport(std::span<const uint8_t> file, std::set<std::string>* roots) {
  std::vector<RegFileOp> ops;
  RegFileError error;
  if (!ParseRegFile(file, &ops, &error))
    std::abort();  // the writer's output must always parse
  MemoryRegistry registry;
  if (ApplyRegFile(registry, ops) != RegStatus::kOk)
    std::abort();
  for (const RegFileOp& op : ops) {
    if (op.kind == RegFileOp::Kind::kCreateKey && roots->size() < 64)
      roots->insert(FoldName(op.key.substr(0, op.key.find('\\'))));
  }
  return Export(registry, *roots);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> input(data, size);
  std::vector<RegFileOp> ops;
  RegFileError error;
  if (!ParseRegFile(input, &ops, &error)) {
    if (error.line == 0 || error.message.empty() || !ops.empty())
      std::abort();
    return 0;
  }
  std::set<std::string> roots;
  std::vector<uint8_t> first = ApplyAndExport(input, &roots);
  std::vector<uint8_t> second = ApplyAndExport(first, &roots);
  if (first != second)
    std::abort();
  return 0;
}
