#include "mrwd/interface_name.h"

#include <algorithm>

namespace zpk::mrwd {
namespace {

constexpr size_t kInterfaceNameMax = 15;  // IFNAMSIZ - 1

}  // namespace

bool IsInterfaceName(const std::string& name) {
  return !name.empty() && name.size() <= kInterfaceNameMax && name != "." && name != ".." &&
         name[0] != '-' && std::none_of(name.begin(), name.end(), [](char c) {
           return c == '/' || c == ':' || c <= ' ' || c == 0x7F;
         });
}

}  // namespace zpk::mrwd
