#pragma once

#include <string>

namespace zpk::mrwd {

// True for a name the kernel could give an interface and that is safe to put into a path or an
// argument list: 1 to 15 characters, not "." or "..", no '/', ':', white space, and no leading
// '-' (which a program would read as an option).
bool IsInterfaceName(const std::string& name);

}  // namespace zpk::mrwd
