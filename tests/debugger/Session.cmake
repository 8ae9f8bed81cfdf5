# A README session in gdb or lldb, run against the demo as the quick start
# builds it (cmake/RunDemo.cmake, in a copy of the sources: ROOT, the
# fixture's, Build.cmake): what the
# debugger prints must be what the block after <!-- MARKER --> shows. Its first line is the
# shell's `$ gdb -q PROGRAM` or `$ lldb PROGRAM`; each `(gdb) ` or `(lldb) `
# line is a command (but lldb's own `target create`), and the lines between
# are the debugger's and the program's output. Run with cmake -P and:
# README, MARKER, TOOL (gdb or lldb), DEBUGGER (its path), ROOT, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)

heapptr_readme_block("${README}" "${MARKER}" shown)
if(TOOL STREQUAL "gdb")
  set(start "gdb -q")
else()
  set(start "lldb")
endif()
if(NOT shown MATCHES "^\\$ ${start} ([^\n]+)\n(.*)$")
  fail("${README}: the session marked ${MARKER} does not begin with `$ ${start} PROGRAM`")
  finish()
endif()
set(program "${CMAKE_MATCH_1}")
set(session "${CMAKE_MATCH_2}")

string(REGEX MATCHALL "\\(${TOOL}\\) [^\n]+" commands "${session}")
set(arguments)
foreach(command IN LISTS commands)
  string(REGEX REPLACE "^\\(${TOOL}\\) " "" command "${command}")
  if(TOOL STREQUAL "gdb")
    # Announced as gdb's prompt would show it, so that the output reads as
    # the terminal does.
    list(APPEND arguments -ex "echo (gdb) ${command}\\n" -ex "${command}")
  elseif(NOT command MATCHES "^target create ")
    # lldb announces each command itself.
    list(APPEND arguments -o "${command}")
  endif()
endforeach()

set(root "${ROOT}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Not the user's settings or the terminal's: no init files, no line
# wrapping or paging, no questions, no downloads, no colours.
unset(ENV{DEBUGINFOD_URLS})
if(TOOL STREQUAL "gdb")
  set(end_marker "-- end of the session --")
  run(STEP "the session in gdb" WORKING_DIRECTORY "${root}" INPUT_FILE /dev/null
      COMMAND ${DEBUGGER} -q -nx -iex "set width 0" -iex "set height 0" -iex "set confirm off" ${arguments}
              -ex "echo ${end_marker}\\n" ${program})
  string(FIND "${output}" "${end_marker}" end)
  string(SUBSTRING "${output}" 0 ${end} printed)
else()
  run(STEP "the session in lldb" WORKING_DIRECTORY "${root}" INPUT_FILE /dev/null
      COMMAND ${DEBUGGER} -b -x --no-use-colors ${arguments} ${program})
  # Batch mode's farewell: the process it kills on leaving.
  string(REGEX REPLACE "\n(\\(lldb\\) quit|Process [0-9]+ exited[^\n]*|Process [0-9]+ killed[^\n]*)\n?$" "\n" printed
                       "${output}")
endif()

if(printed MATCHES "<optimized out>|optimized out")
  fail("the demo preset's build is optimised: ${TOOL} says so\n${printed}")
  finish()
endif()

# What differs from machine to machine: the clone's place, addresses (the same
# address stays the same one), process IDs, the libthread_db lines of some C
# libraries, and tabs, shown as a terminal expands them.
string(REPLACE "${root}" "/path/to/HeapPtr" printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9])\t" "\\1\\2       " printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9][0-9])\t" "\\1\\2      " printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9][0-9][0-9])\t" "\\1\\2     " printed "${printed}")
# lldb's source lines: seven columns, then a tab to the eighth.
string(REGEX REPLACE "(^|\n)([^\n\t][^\n\t][^\n\t][^\n\t][^\n\t][^\n\t][^\n\t])\t" "\\1\\2 " printed "${printed}")
string(REGEX REPLACE "(^|\n)    \t" "\\1        " printed "${printed}")
string(REGEX REPLACE "\nwarning: Error disabling address space randomization[^\n]*" "" printed "${printed}")
# As the README would show it, for whoever updates the block.
file(WRITE "${WORK_DIR}/printed.txt" "$ ${start} ${program}\n${printed}")
function(normalise text_variable)
  set(text "${${text_variable}}")
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "[ \t]+$" "" text "${text}")
  string(REGEX REPLACE "\n(\\[Thread debugging using libthread_db enabled\\]|Using host libthread_db library [^\n]*)" ""
                       text "${text}")
  string(REGEX REPLACE "Process [0-9]+" "Process <pid>" text "${text}")
  set(result "")
  set(addresses "")
  while(text MATCHES "0x[0-9a-f]+")
    set(address "${CMAKE_MATCH_0}")
    string(FIND "${text}" "${address}" at)
    string(LENGTH "${address}" length)
    string(SUBSTRING "${text}" 0 ${at} before)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 text)
    # lldb pads a pointer to 16 digits; the same address is the same one.
    string(REGEX REPLACE "^0x0*" "0x" address "${address}")
    list(FIND addresses "${address}" index)
    if(index EQUAL -1)
      list(LENGTH addresses index)
      list(APPEND addresses "${address}")
    endif()
    string(APPEND result "${before}<address ${index}>")
  endwhile()
  set(${text_variable} "${result}${text}" PARENT_SCOPE)
endfunction()
normalise(printed)
normalise(session)

if(NOT printed STREQUAL session)
  # The first line that differs, counted from the block's first line.
  set(line 1)
  set(rest_printed "${printed}\n")
  set(rest_shown "${session}\n")
  while(TRUE)
    math(EXPR line "${line} + 1")
    string(FIND "${rest_printed}" "\n" printed_end)
    string(FIND "${rest_shown}" "\n" shown_end)
    string(SUBSTRING "${rest_printed}" 0 ${printed_end} printed_line)
    string(SUBSTRING "${rest_shown}" 0 ${shown_end} shown_line)
    if(NOT printed_line STREQUAL shown_line OR printed_end EQUAL -1 OR shown_end EQUAL -1)
      break()
    endif()
    math(EXPR printed_end "${printed_end} + 1")
    math(EXPR shown_end "${shown_end} + 1")
    string(SUBSTRING "${rest_printed}" ${printed_end} -1 rest_printed)
    string(SUBSTRING "${rest_shown}" ${shown_end} -1 rest_shown)
  endwhile()
  fail("the README's ${MARKER} differs from what ${TOOL} prints at the block's line ${line}:\n"
       "  README: ${shown_line}\n  ${TOOL}: ${printed_line}\n"
       "(addresses numbered in order of appearance)\n-- ${TOOL} printed:\n${printed}")
endif()
list(LENGTH commands count)
finish("${TOOL} prints the README's ${MARKER}, ${count} commands, on the demo preset's build")
