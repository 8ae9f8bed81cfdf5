# Starts (ACTION=start) or stops (ACTION=stop) one wineserver for the whole
# test run, and makes the wine prefix before any test needs it: the setup and
# the cleanup of the wine fixture (see CMakeLists.txt here). Run with cmake -P
# and ACTION, EMULATOR (the cross build's wine command: env VAR=... wine64)
# and LOG_DIR.
#
# A wineserver started by a test inherits that test's output pipe and holds
# it open for three seconds after its last client, which CTest and
# execute_process wait out on every start; this one writes to a log instead.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
list(GET EMULATOR -1 wine)
get_filename_component(bin "${wine}" DIRECTORY)
set(environment ${EMULATOR})
list(REMOVE_AT environment -1)
set(log "${LOG_DIR}/wineserver.log")

if(ACTION STREQUAL "start")
  # The server needs the prefix directory; wineboot fills it in.
  foreach(variable IN LISTS environment)
    if(variable MATCHES "^WINEPREFIX=(.+)")
      file(MAKE_DIRECTORY "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Status 2 means a server already runs for this prefix: that one serves.
  run(ALLOW_FAILURE RESULT result OUTPUT_FILE "${log}" COMMAND ${environment} "${bin}/wineserver" -p300)
  if(NOT result MATCHES "^[02]$")
    fail("wineserver -p failed (${result}); see ${log}")
    finish()
  endif()
  run(STEP "wineboot (see ${log}.boot)" OUTPUT_FILE "${log}.boot" TIMEOUT 300 COMMAND ${EMULATOR} wineboot)
  finish("one wineserver serves the whole run; its log: ${log}")
elseif(ACTION STREQUAL "stop")
  # None may be running: the session's end, whatever it was.
  run(ALLOW_FAILURE OUTPUT_FILE "${log}.stop" COMMAND ${environment} "${bin}/wineserver" -k)
  finish("the wineserver is stopped")
else()
  fail("ACTION must be start or stop")
  finish()
endif()
