# Runs the demo as the target platform runs it (through the cross build's
# emulator, if any): its transcript, byte for byte with the platform's line
# ends, its exit status, its failure when the transcript is lost, and the
# assertion diagnostics of an empty -> and *.
# Run with cmake -P and:
#   DEMO, EMPTY_ACCESS (the programs), EMULATOR (a list, may be empty),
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

# Both formats name the header, the line and the expression:
#   glibc:   HeapPtr.h:53: T* HeapPtr<T>::operator->() ...: Assertion `m_ptr != 0' failed.
#   Windows: Assertion failed: m_ptr != 0, file ...HeapPtr.h, line 53
# An assertion ends the process abnormally: SIGABRT, or status 3 on Windows.
foreach(use IN ITEMS "->;53" "*;60")
  list(GET use 0 operator)
  list(GET use 1 line)
  execute_process(COMMAND ${EMULATOR} "${EMPTY_ACCESS}" "${operator}" OUTPUT_QUIET ERROR_VARIABLE diagnostic
                  RESULT_VARIABLE status TIMEOUT 120)
  if(WINDOWS)
    set(pattern "Assertion failed: m_ptr != 0, file [^\n]*HeapPtr\\.h, line ${line}\r?\n")
    set(aborted "3")
  else()
    set(pattern "HeapPtr\\.h:${line}: [^\n]*Assertion `m_ptr != 0' failed\\.")
    set(aborted "(Child|Subprocess) aborted")
  endif()
  if(NOT diagnostic MATCHES "${pattern}")
    string(APPEND failures "empty ${operator}: the diagnostic does not match \"${pattern}\":\n${diagnostic}\n")
  endif()
  if(NOT status MATCHES "^${aborted}$")
    string(APPEND failures "empty ${operator}: ended with status \"${status}\", not \"${aborted}\"\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "transcript, exit status and assertion diagnostics as expected")
