# Run.cmake's run(), fail() and finish() report what they are given: each
# case below is a script that uses them, run by a cmake -P of its own, and
# its status and output are held to the case's. This script reports with
# message() alone, since a Run.cmake that saw no failure would pass every
# script test, this one too, if it reported through it. Run with cmake -P
# and: WORK_DIR.
cmake_minimum_required(VERSION 3.21)
if(NOT WORK_DIR)
  message(FATAL_ERROR "Run with cmake -DWORK_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# A command that prints one line on each stream.
file(WRITE "${WORK_DIR}/speak.cmake" "execute_process(COMMAND \${CMAKE_COMMAND} -E echo to-output)\n"
                                     "message(NOTICE to-error)\n")
file(WRITE "${WORK_DIR}/speak-and-fail.cmake" "include(speak.cmake)\nmessage(FATAL_ERROR)\n")

# case                 status  what the output must hold       and must not
set(cases
    FinishAlone          0       "-- all fine"                   "^$"
    FailsReachFinish     failed  "first fault.*a[;] b"           "all fine"
    FailedRunStops       failed  "the probe ended with status 1" "went on"
    FailedRunShowsOutput failed  "to-output.*to-error"           "^$"
    AllowedFailure       0       "-- status 1, went on"          "^$"
    OutputAndError       0       "out=.to-output\n. err=.to-error\n." "^$"
    OutputTogether       0       "both=.to-output\nto-error\n."  "^$")
set(script_FinishAlone [=[finish("all " "fine")]=])
set(script_FailsReachFinish [=[
fail("first " "fault")
fail("a; b")
finish("all fine")
]=])
set(script_FailedRunStops [=[
run(STEP "the probe" COMMAND ${CMAKE_COMMAND} -E false)
message(STATUS "went on")
finish()
]=])
set(script_FailedRunShowsOutput [=[run(COMMAND ${CMAKE_COMMAND} -P speak-and-fail.cmake)]=])
set(script_AllowedFailure [=[
run(ALLOW_FAILURE RESULT status COMMAND ${CMAKE_COMMAND} -E false)
finish("status ${status}, went on")
]=])
set(script_OutputAndError [=[
run(OUTPUT out ERROR err COMMAND ${CMAKE_COMMAND} -P speak.cmake)
finish("out=[${out}] err=[${err}]")
]=])
set(script_OutputTogether [=[
run(COMMAND ${CMAKE_COMMAND} -P speak.cmake)
finish("both=[${output}]")
]=])

set(failures "")
while(cases)
  list(POP_FRONT cases name status holds lacks)
  file(WRITE "${WORK_DIR}/${name}.cmake" "include(\"${CMAKE_CURRENT_LIST_DIR}/Run.cmake\")\n${script_${name}}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${name}.cmake WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(wrong "")
  if(status STREQUAL "0" AND NOT result STREQUAL "0")
    string(APPEND wrong "${name}: ended with status ${result}, not 0\n")
  elseif(status STREQUAL "failed" AND result STREQUAL "0")
    string(APPEND wrong "${name}: ended with status 0, though it reported a failure\n")
  endif()
  if(NOT output MATCHES "${holds}")
    string(APPEND wrong "${name}: the output does not hold \"${holds}\"\n")
  endif()
  if(NOT lacks STREQUAL "^$" AND output MATCHES "${lacks}")
    string(APPEND wrong "${name}: the output holds \"${lacks}\"\n")
  endif()
  if(NOT wrong STREQUAL "")
    string(APPEND failures "${wrong}  its output:\n${output}\n")
  endif()
endwhile()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "tests/support/Run.cmake reports wrongly:\n${failures}")
endif()
message(STATUS "run(), fail() and finish() report every case as given")
