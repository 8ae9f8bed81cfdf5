# The README's route without CMake, run as it stands: its lines, in a folder
# holding this repository's pointer/ and the consumer's main.cpp, must build
# the program `app`, which must prove and run every member; its assertions
# must end an empty access, named by the header and its line, and a slicing
# copy, even when the program itself is compiled with NDEBUG, and only
# NDEBUG on the line that precompiles the module turns them off.
# Run with cmake -P and: README, SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)

heapptr_readme_block("${README}" "module without CMake" text)
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/pointer" DESTINATION "${WORK_DIR}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" DESTINATION "${WORK_DIR}")
foreach(line IN LISTS lines)
  run(WORKING_DIRECTORY "${WORK_DIR}" COMMAND sh -c "${line}")
endforeach()

run(COMMAND "${WORK_DIR}/app")
if(NOT output STREQUAL "every member: 1111111111\n")
  fail("app printed: ${output}")
endif()
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} -E env HEAPPTR_FAULT=arrow "${WORK_DIR}/app")
if(result STREQUAL "0" OR NOT output MATCHES "HeapPtr\\.h:53: [^\n]*m_ptr != 0")
  fail("an empty -> did not stop at HeapPtr.h:53 (${result}):\n${output}")
endif()

# As the README says: NDEBUG on the program's line leaves the checks on...
list(GET lines 0 first)
list(GET lines -1 last)
run(WORKING_DIRECTORY "${WORK_DIR}" COMMAND sh -c "${last} -DNDEBUG")
foreach(fault_pattern IN ITEMS "star=HeapPtr\\.h:60: [^\n]*m_ptr != 0" "slice=a copy would slice")
  string(REGEX REPLACE "=.*" "" fault "${fault_pattern}")
  string(REGEX REPLACE "^[a-z]+=" "" pattern "${fault_pattern}")
  run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} -E env HEAPPTR_FAULT=${fault} "${WORK_DIR}/app")
  if(result STREQUAL "0" OR NOT output MATCHES "${pattern}")
    fail("the program built with NDEBUG, HEAPPTR_FAULT=${fault} did not stop at /${pattern}/ (${result}):\n${output}")
  endif()
endforeach()
# ...and on the first line turns them off: the copy slices, unchecked.
foreach(line IN LISTS lines)
  if(line STREQUAL first)
    set(line "${line} -DNDEBUG")
  endif()
  run(WORKING_DIRECTORY "${WORK_DIR}" COMMAND sh -c "${line}")
endforeach()
run(RESULT result COMMAND ${CMAKE_COMMAND} -E env HEAPPTR_FAULT=slice "${WORK_DIR}/app")
if(NOT output STREQUAL "sliced: a Shape of 4 sides\n")
  fail("the module precompiled with NDEBUG still checked the copy: ${output}")
endif()
finish("the README's lines built app, which ran every member and stopped at lines 53 and 60; "
       "NDEBUG counted where the module was precompiled alone")
