# Runs the demo as the target platform runs it (through the cross build's
# emulator, if any), for everything a comparison of files shows: its
# transcript, byte for byte with the platform's line ends, whatever the input
# and the arguments; its exit status; nothing on standard error; and, when the
# transcript is lost, status 1 and one line saying so. What only a live pipe
# shows (the pause) is tests/demo/DemoTest.cpp's; the assertion diagnostics
# are the death tests' (tests/pointer/DeathTest.cpp).
# Run with cmake -P and:
#   DEMO, EMULATOR (a list, may be empty),
#   GOLDEN (the transcript with LF line ends), WINDOWS (ON or OFF), WORK_DIR,
#   README (optional: its transcript block must be the transcript too)
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)
file(MAKE_DIRECTORY "${WORK_DIR}")

file(READ "${GOLDEN}" expected)
if(WINDOWS)
  # Text mode writes every end of line as CRLF.
  string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
file(WRITE "${WORK_DIR}/expected" "${expected}")

# Runs the demo with `input` on standard input and the arguments after it,
# standard output to `output`. A status that is not a number is a crash, a
# signal or a timeout, in execute_process's words.
function(run_demo label input output)
  file(WRITE "${WORK_DIR}/input" "${input}")
  run(ALLOW_FAILURE RESULT status ERROR errors INPUT_FILE "${WORK_DIR}/input" OUTPUT_FILE "${output}" TIMEOUT 120
      COMMAND ${EMULATOR} "${DEMO}" ${ARGN})
  if(NOT status MATCHES "^[0-9]+$")
    fail("${label}: the demo ended abnormally (${status}): ${errors}")
  endif()
  set(status "${status}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The same transcript, status 0 and silence on standard error, whatever is
# typed (a line longer than the demo's buffer included) and whatever the
# arguments. Compared as files, byte for byte: both OUTPUT_VARIABLE and
# file(READ) drop the CR of a CRLF.
function(expect_golden label input)
  string(MAKE_C_IDENTIFIER "${label}" name)
  set(transcript "${WORK_DIR}/${name}.transcript")
  run_demo("${label}" "${input}" "${transcript}" ${ARGN})
  run(ALLOW_FAILURE RESULT differs COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/expected" "${transcript}")
  if(differs)
    fail("${label}: the transcript differs from ${GOLDEN} (see ${transcript})")
  endif()
  if(status MATCHES "^[0-9]+$" AND NOT status STREQUAL "0")
    fail("${label}: the demo ended with status ${status}: ${errors}")
  endif()
  if(NOT errors STREQUAL "")
    fail("${label}: the demo wrote to standard error: ${errors}")
  endif()
endfunction()

string(REPEAT "x" 5000 overlong)
string(ASCII 1 255 254 13 9 27 binary)
expect_golden("an empty line" "\n")
expect_golden("no input" "")
expect_golden("one word" "continue\n")
expect_golden("several lines" "one\ntwo\nthree\n")
expect_golden("a line of 5000 characters" "${overlong}\n")
expect_golden("no newline" "abc")
expect_golden("control bytes" "${binary}[2J\n")
expect_golden("arguments" "\n" --help -v /etc/passwd "two words")

# A transcript that cannot be written is a failure, status 1, and says so.
run_demo("output on /dev/full" "\n" /dev/full)
if(status MATCHES "^[0-9]+$" AND NOT status STREQUAL "1")
  fail("with its output on /dev/full the demo ended with status ${status}, not 1")
endif()
if(NOT errors STREQUAL "heapptr_demo: could not write the transcript to standard output\n")
  fail("with its output on /dev/full the demo wrote to standard error: ${errors}")
endif()

if(README)
  heapptr_readme_block("${README}" transcript block)
  if(WINDOWS)
    string(REPLACE "\n" "\r\n" block "${block}")
  endif()
  file(WRITE "${WORK_DIR}/readme.transcript" "${block}")
  run(ALLOW_FAILURE RESULT differs COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/readme.transcript"
                                           "${WORK_DIR}/an_empty_line.transcript")
  if(differs)
    fail("the transcript block in ${README} is not the demo's transcript")
  endif()
endif()

finish("transcript, standard error and exit status as expected")
