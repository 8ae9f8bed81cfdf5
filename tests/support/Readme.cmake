# The one reader of the README's fenced blocks, for every check of what the
# README shows. A block's marker is the line just before its opening fence,
# such as <!-- transcript -->.
#
# heapptr_readme_blocks(<readme> <prefix>)
#   Every fenced block, in order: <prefix>_COUNT, and for block I from 1,
#   <prefix>_<I>_LINE (its opening fence's line), <prefix>_<I>_MARKER,
#   <prefix>_<I>_LANGUAGE (the fence's info string) and <prefix>_<I>_TEXT
#   (its lines, each ending in a newline).
#
# heapptr_readme_block(<readme> <marker> <out>)
#   The text of the one block marked <!-- <marker> -->; a README without it,
#   or with two, fails the script.
#
# heapptr_lines_of(), heapptr_shown(): text as a list of lines (below).
#
# As a script, for the shell: prints the text of the block marked MARKER.
#   cmake -DREADME=README.md "-DMARKER=quick start" -P tests/support/Readme.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.21)
endif()
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Run.cmake)

function(heapptr_readme_blocks readme prefix)
  file(READ "${readme}" rest)
  set(rest "\n${rest}")
  set(line 0)
  set(count 0)
  # Each pass takes one fenced block off the front of `rest`.
  while(TRUE)
    string(FIND "${rest}" "\n```" fence)
    if(fence EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${fence} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines newline_count)
    math(EXPR line "${line} + ${newline_count} + 1")
    string(FIND "${before}" "\n" last REVERSE)
    math(EXPR last "${last} + 1")
    string(SUBSTRING "${before}" ${last} -1 marker)
    math(EXPR info "${fence} + 4")
    string(SUBSTRING "${rest}" ${info} -1 rest)
    string(FIND "${rest}" "\n" end_of_info)
    string(SUBSTRING "${rest}" 0 ${end_of_info} language)
    string(SUBSTRING "${rest}" ${end_of_info} -1 rest)
    string(FIND "${rest}" "\n```" close)
    if(close EQUAL -1)
      fail("${readme}:${line}: the block is never closed")
      finish()
    endif()
    string(SUBSTRING "${rest}" 1 ${close} text)
    string(REGEX MATCHALL "\n" newlines "${text}")
    list(LENGTH newlines newline_count)
    math(EXPR after "${close} + 4")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    math(EXPR count "${count} + 1")
    set(${prefix}_${count}_LINE ${line} PARENT_SCOPE)
    set(${prefix}_${count}_MARKER "${marker}" PARENT_SCOPE)
    set(${prefix}_${count}_LANGUAGE "${language}" PARENT_SCOPE)
    set(${prefix}_${count}_TEXT "${text}" PARENT_SCOPE)
    # Past the block's lines and its closing fence.
    math(EXPR line "${line} + ${newline_count} + 1")
  endwhile()
  set(${prefix}_COUNT ${count} PARENT_SCOPE)
endfunction()

function(heapptr_readme_block readme marker out)
  heapptr_readme_blocks("${readme}" block)
  set(found 0)
  foreach(index RANGE 1 ${block_COUNT})
    if(block_COUNT GREATER 0 AND block_${index}_MARKER STREQUAL "<!-- ${marker} -->")
      math(EXPR found "${found} + 1")
      set(text "${block_${index}_TEXT}")
    endif()
  endforeach()
  if(NOT found EQUAL 1)
    fail("${readme} has ${found} blocks marked <!-- ${marker} -->, not one")
    finish()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  heapptr_readme_block("${README}" "${MARKER}" text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${text}")
endif()

# heapptr_lines_of(<text> <out>), heapptr_shown(<text> <out>)
#   Text as a list of its lines, and one of them as written. CMake's lists
#   split at any `;` and not inside `[ ]`, both of which C++ statements hold:
#   they stand in as control characters until shown.
string(ASCII 1 heapptr_semicolon)
string(ASCII 2 heapptr_open)
string(ASCII 3 heapptr_close)
function(heapptr_lines_of text out)
  string(REPLACE ";" "${heapptr_semicolon}" text "${text}")
  string(REPLACE "[" "${heapptr_open}" text "${text}")
  string(REPLACE "]" "${heapptr_close}" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(heapptr_shown text out)
  string(REPLACE "${heapptr_semicolon}" ";" text "${text}")
  string(REPLACE "${heapptr_open}" "[" text "${text}")
  string(REPLACE "${heapptr_close}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
