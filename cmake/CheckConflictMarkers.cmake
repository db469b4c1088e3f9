# cmake -DCHECKOUT=dir -P CheckConflictMarkers.cmake: fails when a tracked file of the checkout
# holds a line that an unresolved merge left: seven '<' or '>' alone or followed by a space and
# text, or seven '=' alone. Longer runs of '=' (Markdown headings) are ordinary text.
# -DFILES_UNDER=dir looks at every file under dir instead, tracked or not (the check's own test).

cmake_minimum_required(VERSION 3.25)

find_program(GIT git REQUIRED)
set(patterns -e "^(<{7}|>{7})( .*)?$" -e "^={7}$")
if(DEFINED FILES_UNDER)
  set(where -C "${FILES_UNDER}" grep --no-index)
elseif(DEFINED CHECKOUT)
  set(where -C "${CHECKOUT}" grep)
else()
  message(FATAL_ERROR "pass -DCHECKOUT=<source dir> or -DFILES_UNDER=<dir>")
endif()

execute_process(COMMAND ${GIT} ${where} -n -I -E ${patterns}
  RESULT_VARIABLE found_none OUTPUT_VARIABLE lines ERROR_VARIABLE error)
if(found_none EQUAL 0)
  message(FATAL_ERROR "merge conflict markers left:\n${lines}")
elseif(NOT found_none EQUAL 1)
  message(FATAL_ERROR "git grep failed: ${error}")
endif()
