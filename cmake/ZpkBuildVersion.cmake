# Writes the header of the version that --version prints: the project version, followed in a git
# checkout by what `git describe` says of the tree ("48.3.2.33+1a2b3c4", "+...-dirty"), so that a
# build from a checkout names its commit. Runs at every build (cmake -P), and rewrites the header
# only when the text changes, so that an unchanged tree recompiles nothing.
#
# cmake -DSOURCE_DIR=... -DPROJECT_VERSION=... -DOUTPUT=... -P ZpkBuildVersion.cmake
set(version "${PROJECT_VERSION}")
find_program(git_program git)
if(git_program AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${git_program}" describe --tags --always --dirty
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE describe OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE describe_result ERROR_QUIET)
  string(REGEX REPLACE "^v" "" describe "${describe}")
  if(describe_result EQUAL 0 AND NOT describe STREQUAL "" AND NOT describe STREQUAL version)
    set(version "${version}+${describe}")
  endif()
endif()
set(text "#pragma once

#include <string_view>

namespace zpk::platform {

// What --version prints in every program of the product.
inline constexpr std::string_view kBuildVersionText = \"${version}\";

}  // namespace zpk::platform
")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
