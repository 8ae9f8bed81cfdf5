# The raw-pointer counterpart of the demo's copies (demo/raw/main.cpp) must
# be reported as a double free: by AddressSanitizer (CHECKER=address; the
# program is built to go on past a report, so that the double free after the
# first use of freed memory is reported too) or by valgrind memcheck
# (CHECKER=valgrind, MEMCHECK its command). Its transcript must be what the
# README's block marked <!-- raw pointers transcript --> shows, and with
# AddressSanitizer the report's SUMMARY lines those of the block marked
# <!-- raw pointers report -->, addresses and the process ID aside; valgrind's
# must be what the README says of it.
# Run with cmake -P and: PROGRAM, CHECKER, MEMCHECK, README.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)

if(CHECKER STREQUAL "address")
  set(ENV{ASAN_OPTIONS} "detect_leaks=1:halt_on_error=0:abort_on_error=0")
  set(command "${PROGRAM}")
  set(double_free "ERROR: AddressSanitizer: attempting double-free on ")
elseif(CHECKER STREQUAL "valgrind")
  set(command ${MEMCHECK} "${PROGRAM}")
  set(double_free "Invalid free\\(\\) / delete / delete\\[\\] / realloc\\(\\)")
else()
  fail("CHECKER is \"${CHECKER}\": address or valgrind")
  finish()
endif()
run(ALLOW_FAILURE RESULT status OUTPUT transcript ERROR report INPUT_FILE /dev/null COMMAND ${command})

# AddressSanitizer, told to go on, exits as the program does.
if(CHECKER STREQUAL "valgrind" AND status EQUAL 0)
  fail("valgrind passed the raw-pointer program: its copies were not reported\n${report}")
endif()
string(REGEX MATCHALL "${double_free}" frees "${report}")
list(LENGTH frees count)
if(count EQUAL 0)
  fail("${CHECKER} reported no double free for the raw-pointer program:\n${report}")
endif()
# As the README says: three owners of one Fred delete it twice too often,
# and the Fred that p1 = p3 dropped is lost.
if(CHECKER STREQUAL "valgrind" AND
   (NOT count EQUAL 2 OR NOT report MATCHES "Invalid read of size 4" OR NOT report MATCHES "definitely lost"))
  fail("valgrind's report is not the README's: two invalid frees (not ${count}), an invalid read and a Fred "
       "definitely lost:\n${report}")
endif()

# The lines before the checker steps in; a second destructor reads freed
# memory, so what it prints after them is not the program's to promise.
heapptr_readme_block("${README}" "raw pointers transcript" shown)
string(LENGTH "${shown}" length)
string(SUBSTRING "${transcript}" 0 ${length} printed)
if(NOT printed STREQUAL shown)
  fail("the raw-pointer program's transcript begins\n${transcript}\nnot as the README shows it:\n${shown}")
endif()

if(CHECKER STREQUAL "address")
  heapptr_readme_block("${README}" "raw pointers report" shown)
  string(REGEX MATCHALL "SUMMARY: [^\n]*" summaries "${report}")
  set(printed "")
  foreach(summary IN LISTS summaries)
    # Where the program and its sources lie, and the build's ID, differ from build to build.
    string(REGEX REPLACE " \\([^ )]*\\+0x[0-9a-f]+\\)" "" summary "${summary}")
    string(REGEX REPLACE " \\(BuildId: [0-9a-f]+\\)" "" summary "${summary}")
    string(REGEX REPLACE " [^ ]*/(samples/[^ ]+)" " \\1" summary "${summary}")
    string(APPEND printed "${summary}\n")
  endforeach()
  if(NOT printed STREQUAL shown)
    fail("AddressSanitizer's summary of the raw-pointer program:\n${printed}is not the README's:\n${shown}")
  endif()
endif()
finish("${CHECKER} reports the raw-pointer copies' double free, and the README shows what it says")
