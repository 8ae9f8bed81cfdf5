# Runs the demo as the target platform runs it (through the cross build's
# emulator, if any): its transcript, byte for byte with the platform's line
# ends, its exit status and its failure when the transcript is lost. The
# assertion diagnostics are the death tests' (tests/pointer/DeathTest.cpp),
# which run on every platform.
# Run with cmake -P and:
#   DEMO, EMULATOR (a list, may be empty),
#   GOLDEN (the transcript with LF line ends), WINDOWS (ON or OFF), WORK_DIR
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

file(READ "${GOLDEN}" expected)
if(WINDOWS)
  # Text mode writes every end of line as CRLF.
  string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
file(WRITE "${WORK_DIR}/input" "\n")
file(WRITE "${WORK_DIR}/expected" "${expected}")
# Compared as files, byte for byte: both OUTPUT_VARIABLE and file(READ) drop
# the CR of a CRLF.
execute_process(COMMAND ${EMULATOR} "${DEMO}" INPUT_FILE "${WORK_DIR}/input" OUTPUT_FILE "${WORK_DIR}/transcript"
                ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/expected" "${WORK_DIR}/transcript"
                RESULT_VARIABLE differs)
if(differs)
  string(APPEND failures "the transcript differs from ${GOLDEN} (see ${WORK_DIR}/transcript)\n")
endif()
if(NOT status STREQUAL "0")
  string(APPEND failures "the demo ended with status ${status}: ${errors}\n")
endif()

# A transcript that cannot be written is a failure, status 1, and says so.
execute_process(COMMAND ${EMULATOR} "${DEMO}" INPUT_FILE "${WORK_DIR}/input" OUTPUT_FILE /dev/full
                ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status STREQUAL "1")
  string(APPEND failures "with its output on /dev/full the demo ended with status ${status}, not 1\n")
endif()
if(NOT errors STREQUAL "heapptr_demo: could not write the transcript to standard output\n")
  string(APPEND failures "with its output on /dev/full the demo wrote to standard error: ${errors}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "transcript and exit status as expected")
