# Starts (ACTION=start) or stops (ACTION=stop) one wineserver for the whole
# test run, and makes the wine prefix before any test needs it: the setup and
# the cleanup of the wine fixture (see CMakeLists.txt here). Run with cmake -P
# and ACTION, EMULATOR (the cross build's wine command: env VAR=... wine64)
# and LOG_DIR.
#
# A wineserver started by a test inherits that test's output pipe and holds
# it open for three seconds after its last client, which CTest and
# execute_process wait out on every start; this one writes to a log instead.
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
  execute_process(COMMAND ${environment} "${bin}/wineserver" -p300 OUTPUT_FILE "${log}" ERROR_FILE "${log}"
                  RESULT_VARIABLE result)
  if(NOT result MATCHES "^[02]$")
    message(FATAL_ERROR "wineserver -p failed (${result}); see ${log}")
  endif()
  execute_process(COMMAND ${EMULATOR} wineboot OUTPUT_FILE "${log}.boot" ERROR_FILE "${log}.boot"
                  RESULT_VARIABLE result TIMEOUT 300)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineboot failed (${result}); see ${log}.boot")
  endif()
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND ${environment} "${bin}/wineserver" -k OUTPUT_QUIET ERROR_QUIET)
else()
  message(FATAL_ERROR "ACTION must be start or stop")
endif()
