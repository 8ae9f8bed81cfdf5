# What the presets promise, read from CMake's own view of CMakePresets.json:
# the quick start's presets (default, demo) warn without stopping, every
# other one, which CI runs, treats warnings as errors; each toolchain file in
# cmake/toolchains/ is used by the preset of its name; and the test presets
# that select keep what they are for: the sanitizers' own checks in the
# sanitize run, the valgrind runs in the valgrind one.
# Run with cmake -P and: SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

run(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" --list-presets=configure)
string(REGEX MATCHALL "\n  \"[^\"]+\"" presets "${output}")
list(TRANSFORM presets REPLACE "^\n  \"(.*)\"$" "\\1")
if(NOT "default" IN_LIST presets OR NOT "demo" IN_LIST presets)
  message(FATAL_ERROR "no default or demo preset among: ${presets}")
endif()

foreach(preset IN LISTS presets)
  # -N: the preset's variables, printed without configuring anything.
  run(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" --preset ${preset} -N)
  string(FIND "${output}" "HEAPPTR_WARNINGS_AS_ERRORS=\"ON\"" strict)
  if(preset MATCHES "^(default|demo)$")
    if(NOT strict EQUAL -1)
      fail("${preset}: the quick start's preset treats warnings as errors")
    endif()
  elseif(strict EQUAL -1)
    fail("${preset}: a preset CI runs does not treat warnings as errors")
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
    fail("${preset}: no preset of that name uses cmake/toolchains/${toolchain}")
  endif()
endforeach()
if(NOT toolchains)
  fail("no toolchain files in ${SOURCE_DIR}/cmake/toolchains")
endif()

# What each selecting test preset runs, as CTest selects it: the presets,
# copied beside a stand-in project whose tests carry the names and labels of
# the real ones, and listed by `ctest --preset`.
#   preset    test it must run              its labels
set(kept
    sanitize "Sanitizer.address.Reports" "sanitizer"
    sanitize "Sanitizer.undefined.Reports" "sanitizer"
    sanitize "OwnershipTest.StartsEmpty" ""
    valgrind "Valgrind.Demo" "valgrind"
    valgrind "Valgrind.heapptr_pointer_tests" "valgrind")
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}")
file(COPY "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${root}")
set(stand_in "cmake_minimum_required(VERSION 3.21)\nproject(StandIn LANGUAGES NONE)\nenable_testing()\n")
set(rows "${kept}")
set(selecting)
while(rows)
  list(POP_FRONT rows preset test labels)
  string(APPEND stand_in "add_test(NAME [[${test}]] COMMAND \${CMAKE_COMMAND} -E true)\n"
         "set_tests_properties([[${test}]] PROPERTIES LABELS [[${labels}]])\n")
  list(APPEND selecting ${preset})
endwhile()
file(WRITE "${root}/CMakeLists.txt" "${stand_in}")
list(REMOVE_DUPLICATES selecting)
foreach(preset IN LISTS selecting)
  # The preset's own build folder, as its test preset finds it.
  run(COMMAND ${CMAKE_COMMAND} -S "${root}" -B "${root}/build/${preset}")
  run(WORKING_DIRECTORY "${root}" COMMAND ${CMAKE_CTEST_COMMAND} --preset ${preset} -N)
  set(selected_${preset} "${output}")
endforeach()
set(rows "${kept}")
while(rows)
  list(POP_FRONT rows preset test labels)
  string(REPLACE "." "\\." pattern "${test}")
  if(NOT selected_${preset} MATCHES "Test +#[0-9]+: ${pattern}\n")
    fail("${preset}: its test preset does not run ${test} (labels: ${labels}):\n${selected_${preset}}")
  endif()
endwhile()

list(REMOVE_ITEM presets default demo)
finish("warnings are errors in ${presets}, not in default and demo; each toolchain has its preset; "
       "the sanitize and valgrind runs keep their checks")
