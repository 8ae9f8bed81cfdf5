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

# What each selecting test preset runs, and what it leaves out, as CTest
# selects it: the presets, copied beside a stand-in project whose tests carry
# the names and labels of the real ones, and listed by `ctest --preset`.
#   test                                  its labels
set(tests
    "Sanitizer.address.Reports" "sanitizer"
    "Sanitizer.undefined.Reports" "sanitizer"
    "OwnershipTest.StartsEmpty" ""
    "CompileError.ImplicitInt.Cxx17" "builds"
    "Readme.ExamplesAreTheCompiledFiles" "reads-sources,host-only"
    "Valgrind.Demo" "valgrind"
    "Valgrind.heapptr_pointer_tests" "valgrind")
#   preset    test                                 runs it
set(selection
    sanitize "Sanitizer.address.Reports" yes
    sanitize "Sanitizer.undefined.Reports" yes
    sanitize "OwnershipTest.StartsEmpty" yes
    sanitize "CompileError.ImplicitInt.Cxx17" no
    sanitize "Readme.ExamplesAreTheCompiledFiles" no
    valgrind "Valgrind.Demo" yes
    valgrind "Valgrind.heapptr_pointer_tests" yes
    valgrind "OwnershipTest.StartsEmpty" no)
set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}")
file(COPY "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${root}")
set(stand_in "cmake_minimum_required(VERSION 3.21)\nproject(StandIn LANGUAGES NONE)\nenable_testing()\n")
while(tests)
  list(POP_FRONT tests test labels)
  string(REPLACE "," ";" labels "${labels}")
  string(APPEND stand_in "add_test(NAME [[${test}]] COMMAND \${CMAKE_COMMAND} -E true)\n"
         "set_tests_properties([[${test}]] PROPERTIES LABELS [[${labels}]])\n")
endwhile()
set(rows "${selection}")
set(selecting)
while(rows)
  list(POP_FRONT rows preset test runs)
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
set(rows "${selection}")
while(rows)
  list(POP_FRONT rows preset test runs)
  string(REPLACE "." "\\." pattern "${test}")
  if(selected_${preset} MATCHES "Test +#[0-9]+: ${pattern}\n")
    set(ran yes)
  else()
    set(ran no)
  endif()
  if(runs AND NOT ran)
    fail("${preset}: its test preset does not run ${test}:\n${selected_${preset}}")
  elseif(NOT runs AND ran)
    fail("${preset}: its test preset runs ${test}, which it must leave out:\n${selected_${preset}}")
  endif()
endwhile()

list(REMOVE_ITEM presets default demo)
finish("warnings are errors in ${presets}, not in default and demo; each toolchain has its preset; "
       "the sanitize and valgrind runs keep their checks and leave out the rest")
