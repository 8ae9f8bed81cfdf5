# The quick start's first command, cmake/RunDemo.cmake, run on a copy of the
# project's presets whose demo is a stand-in with a chosen ending: it must
# run the demo preset's own binary, pass its output through, and fail when
# the demo fails or ends by a signal. Run with cmake -P and: SOURCE_DIR,
# WORK_DIR.
cmake_minimum_required(VERSION 3.21)
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/cmake")
file(COPY "${SOURCE_DIR}/cmake/RunDemo.cmake" DESTINATION "${root}/cmake")
file(COPY "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${root}")
# The stand-in is put where the build's demo would be, and ends as
# HEAPPTR_STAND_IN says: a status, or a signal.
file(WRITE "${root}/stand-in.sh" [[#!/bin/sh
echo "the stand-in ran"
case $HEAPPTR_STAND_IN in
abort) kill -ABRT $$ ;;
*) exit "$HEAPPTR_STAND_IN" ;;
esac
]])
file(WRITE "${root}/CMakeLists.txt" [[cmake_minimum_required(VERSION 3.21)
project(StandIn LANGUAGES NONE)
configure_file(stand-in.sh demo/heapptr_demo COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_custom_target(heapptr_demo)
]])

# ending   what cmake -P must end with (empty: success)
set(cases 0 "" 3 "The demonstration ended with status 3" abort "The demonstration ended abnormally")
set(failures "")
while(cases)
  list(POP_FRONT cases ending expected)
  set(ENV{HEAPPTR_STAND_IN} ${ending})
  execute_process(COMMAND ${CMAKE_COMMAND} -P "${root}/cmake/RunDemo.cmake" INPUT_FILE /dev/null
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
  if(NOT output MATCHES "the stand-in ran")
    string(APPEND failures "ending ${ending}: the demo preset's program did not run (${result}):\n${output}\n")
  elseif(expected STREQUAL "" AND NOT result EQUAL 0)
    string(APPEND failures "ending ${ending}: cmake -P failed (${result}):\n${output}\n")
  elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "${expected}"))
    string(APPEND failures "ending ${ending}: cmake -P ended ${result}, without \"${expected}\":\n${output}\n")
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "cmake/RunDemo.cmake runs the demo preset's program and fails when it does")
