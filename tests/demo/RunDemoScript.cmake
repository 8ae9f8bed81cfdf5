# The quick start's first command, cmake/RunDemo.cmake, run on a copy of the
# project's presets whose demo is a stand-in with a chosen ending: it must
# run the demo preset's own binary, pass its output through, and fail when
# the demo fails or ends by a signal. Run with cmake -P and: SOURCE_DIR,
# WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/cmake" "${root}/tests/support")
file(COPY "${SOURCE_DIR}/cmake/RunDemo.cmake" "${SOURCE_DIR}/cmake/Ninja.cmake" DESTINATION "${root}/cmake")
file(COPY "${SOURCE_DIR}/tests/support/Run.cmake" DESTINATION "${root}/tests/support")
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
while(cases)
  list(POP_FRONT cases ending expected)
  set(ENV{HEAPPTR_STAND_IN} ${ending})
  run(ALLOW_FAILURE RESULT result INPUT_FILE /dev/null TIMEOUT 120 COMMAND ${CMAKE_COMMAND} -P "${root}/cmake/RunDemo.cmake")
  if(NOT output MATCHES "the stand-in ran")
    fail("ending ${ending}: the demo preset's program did not run (${result}):\n${output}")
  elseif(expected STREQUAL "" AND NOT result EQUAL 0)
    fail("ending ${ending}: cmake -P failed (${result}):\n${output}")
  elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR NOT output MATCHES "${expected}"))
    fail("ending ${ending}: cmake -P ended ${result}, without \"${expected}\":\n${output}")
  endif()
endwhile()
finish("cmake/RunDemo.cmake runs the demo preset's program and fails when it does")
