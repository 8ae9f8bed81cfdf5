# The README's gdb session, run in gdb against the demo as the quick start
# builds it (cmake/RunDemo.cmake, in a copy of the sources): what gdb prints
# must be what the block after <!-- gdb session --> shows. Its first line is
# the shell's `$ gdb -q PROGRAM`; each `(gdb) ` line is a command, and the
# lines between are gdb's and the program's output. Run with cmake -P and:
# README, SOURCE_DIR, GDB, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)

heapptr_readme_block("${README}" "gdb session" shown)
if(NOT shown MATCHES "^\\$ gdb -q ([^\n]+)\n(.*)$")
  fail("${README}: the gdb session does not begin with `$ gdb -q PROGRAM`")
  finish()
endif()
set(program "${CMAKE_MATCH_1}")
set(shown "${CMAKE_MATCH_2}")

# Each command is announced as gdb's prompt would show it, so that the output
# reads as the terminal does; the marker ends the session before gdb quits.
string(REGEX MATCHALL "\\(gdb\\) [^\n]+" commands "${shown}")
set(arguments)
foreach(command IN LISTS commands)
  string(REGEX REPLACE "^\\(gdb\\) " "" command "${command}")
  list(APPEND arguments -ex "echo (gdb) ${command}\\n" -ex "${command}")
endforeach()
set(end_marker "-- end of the session --")
list(APPEND arguments -ex "echo ${end_marker}\\n")

set(root "${WORK_DIR}/HeapPtr")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${root}")
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(REMOVE_ITEM entries build .git)
foreach(entry IN LISTS entries)
  file(COPY "${SOURCE_DIR}/${entry}" DESTINATION "${root}")
endforeach()
# The demo and gdb read standard input, which would otherwise be ctest's.
run(STEP "the quick start's build" WORKING_DIRECTORY "${root}" INPUT_FILE /dev/null
    COMMAND ${CMAKE_COMMAND} -P cmake/RunDemo.cmake)

# Not the user's settings or the terminal's: no init files, no line
# wrapping or paging, no questions, no downloads.
unset(ENV{DEBUGINFOD_URLS})
run(STEP "the session in gdb" WORKING_DIRECTORY "${root}" INPUT_FILE /dev/null
    COMMAND ${GDB} -q -nx -iex "set width 0" -iex "set height 0" -iex "set confirm off" ${arguments} ${program})
string(FIND "${output}" "${end_marker}" end)
string(SUBSTRING "${output}" 0 ${end} printed)

if(printed MATCHES "<optimized out>")
  fail("the demo preset's build is optimised: gdb shows <optimized out>\n${printed}")
  finish()
endif()

# What differs from machine to machine: the clone's place, addresses (the same
# address stays the same one), the libthread_db lines of some C libraries,
# and the tab after a source line's number, shown as a terminal expands it.
string(REPLACE "${root}" "/path/to/HeapPtr" printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9])\t" "\\1\\2       " printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9][0-9])\t" "\\1\\2      " printed "${printed}")
string(REGEX REPLACE "(^|\n)([0-9][0-9][0-9])\t" "\\1\\2     " printed "${printed}")
string(REGEX REPLACE "\nwarning: Error disabling address space randomization[^\n]*" "" printed "${printed}")
function(normalise text_variable)
  set(text "${${text_variable}}")
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n(\\[Thread debugging using libthread_db enabled\\]|Using host libthread_db library [^\n]*)" ""
                       text "${text}")
  set(result "")
  set(addresses "")
  while(text MATCHES "0x[0-9a-f]+")
    set(address "${CMAKE_MATCH_0}")
    string(FIND "${text}" "${address}" at)
    string(LENGTH "${address}" length)
    string(SUBSTRING "${text}" 0 ${at} before)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 text)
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
normalise(shown)

if(NOT printed STREQUAL shown)
  # The first line that differs, counted from the block's first line.
  set(line 1)
  set(rest_printed "${printed}")
  set(rest_shown "${shown}")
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
  fail("the README's gdb session differs from gdb's at the block's line ${line}:\n"
       "  README: ${shown_line}\n  gdb:    ${printed_line}\n"
       "(addresses numbered in order of appearance)\n-- gdb printed:\n${printed}")
endif()
list(LENGTH commands count)
finish("gdb prints the README's session, ${count} commands, on the demo preset's build")
