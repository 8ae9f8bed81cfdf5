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
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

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
  execute_process(COMMAND ${EMULATOR} "${DEMO}" ${ARGN} INPUT_FILE "${WORK_DIR}/input" OUTPUT_FILE "${output}"
                  ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status MATCHES "^[0-9]+$")
    string(APPEND failures "${label}: the demo ended abnormally (${status}): ${errors}\n")
  endif()
  set(status "${status}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The same transcript, status 0 and silence on standard error, whatever is
# typed (a line longer than the demo's buffer included) and whatever the
# arguments. Compared as files, byte for byte: both OUTPUT_VARIABLE and
# file(READ) drop the CR of a CRLF.
function(expect_golden label input)
  string(MAKE_C_IDENTIFIER "${label}" name)
  set(transcript "${WORK_DIR}/${name}.transcript")
  run_demo("${label}" "${input}" "${transcript}" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/expected" "${transcript}"
                  RESULT_VARIABLE differs)
  if(differs)
    string(APPEND failures "${label}: the transcript differs from ${GOLDEN} (see ${transcript})\n")
  endif()
  if(status MATCHES "^[0-9]+$" AND NOT status STREQUAL "0")
    string(APPEND failures "${label}: the demo ended with status ${status}: ${errors}\n")
  endif()
  if(NOT errors STREQUAL "")
    string(APPEND failures "${label}: the demo wrote to standard error: ${errors}\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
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
  string(APPEND failures "with its output on /dev/full the demo ended with status ${status}, not 1\n")
endif()
if(NOT errors STREQUAL "heapptr_demo: could not write the transcript to standard output\n")
  string(APPEND failures "with its output on /dev/full the demo wrote to standard error: ${errors}\n")
endif()

if(README)
  file(READ "${README}" readme)
  set(marker "<!-- transcript -->\n```text\n")
  string(FIND "${readme}" "${marker}" begin)
  if(begin EQUAL -1)
    string(APPEND failures "${README} has no transcript block\n")
  else()
    string(LENGTH "${marker}" length)
    math(EXPR begin "${begin} + ${length}")
    string(SUBSTRING "${readme}" ${begin} -1 block)
    string(FIND "${block}" "```" end)
    string(SUBSTRING "${block}" 0 ${end} block)
    if(WINDOWS)
      string(REPLACE "\n" "\r\n" block "${block}")
    endif()
    file(WRITE "${WORK_DIR}/readme.transcript" "${block}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/readme.transcript"
                            "${WORK_DIR}/an_empty_line.transcript" RESULT_VARIABLE differs)
    if(differs)
      string(APPEND failures "the transcript block in ${README} is not the demo's transcript\n")
    endif()
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "transcript, standard error and exit status as expected")
