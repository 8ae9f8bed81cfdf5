# What the presets promise, read from CMake's own view of CMakePresets.json:
# the quick start's presets (default, demo) warn without stopping, every
# other one, which CI runs, treats warnings as errors; and each toolchain
# file in cmake/toolchains/ is used by the preset of its name.
# Run with cmake -P and: SOURCE_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" --list-presets=configure)
string(REGEX MATCHALL "\n  \"[^\"]+\"" presets "${output}")
list(TRANSFORM presets REPLACE "^\n  \"(.*)\"$" "\\1")
if(NOT "default" IN_LIST presets OR NOT "demo" IN_LIST presets)
  message(FATAL_ERROR "no default or demo preset among: ${presets}")
endif()

set(failures "")
foreach(preset IN LISTS presets)
  # -N: the preset's variables, printed without configuring anything.
  run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" --preset ${preset} -N)
  string(FIND "${output}" "HEAPPTR_WARNINGS_AS_ERRORS=\"ON\"" strict)
  if(preset MATCHES "^(default|demo)$")
    if(NOT strict EQUAL -1)
      string(APPEND failures "${preset}: the quick start's preset treats warnings as errors\n")
    endif()
  elseif(strict EQUAL -1)
    string(APPEND failures "${preset}: a preset CI runs does not treat warnings as errors\n")
  endif()
  set(variables_${preset} "${output}")
endforeach()

file(GLOB toolchains RELATIVE "${SOURCE_DIR}/cmake/toolchains" "${SOURCE_DIR}/cmake/toolchains/*.cmake")
foreach(toolchain IN LISTS toolchains)
  string(REGEX REPLACE "\\.cmake$" "" preset "${toolchain}")
  set(used "")
  if("${variables_${preset}}" MATCHES "CMAKE_TOOLCHAIN_FILE:FILEPATH=\"([^\"]+)\"")
    file(REAL_PATH "${CMAKE_MATCH_1}" used)
  endif()
  file(REAL_PATH "${SOURCE_DIR}/cmake/toolchains/${toolchain}" expected)
  if(NOT used STREQUAL expected)
    string(APPEND failures "${preset}: no preset of that name uses cmake/toolchains/${toolchain}\n")
  endif()
endforeach()
if(NOT toolchains)
  string(APPEND failures "no toolchain files in ${SOURCE_DIR}/cmake/toolchains\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(REMOVE_ITEM presets default demo)
message(STATUS "warnings are errors in ${presets}, not in default and demo; each toolchain has its preset")
