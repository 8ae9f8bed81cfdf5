# What the presets promise, as CMake itself reads CMakePresets.json: the
# quick start's presets (default, demo) warn without stopping, every other
# one, which CI runs, treats warnings as errors; each toolchain file in
# cmake/toolchains/ is used by the preset of its name; and the test presets
# that select keep what they are for: the sanitizers' own checks and the
# suites in the sanitize run, the valgrind runs in the valgrind one, the
# module's tests alone in the module one, and of every kind of test
# (tests/Testing.cmake) what each says. Each configure
# preset configures a stand-in project beside a copy of the presets, which
# records what it was given; its tests stand for the kinds. So the check
# reads no tool's report of the presets, whose form changes between CMake
# versions (CMake 4 prints nothing for `--preset <name> -N`).
# The kinds are tests/Testing.cmake's table. Run with cmake -P and:
# SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../Testing.cmake)
heapptr_test_kinds(kinds)

#   preset    a test of kind (+ a label)   runs it
set(selection
    sanitize  command+sanitizer            yes
    sanitize  gtest                        yes
    sanitize  command                      yes
    sanitize  script                       yes
    sanitize  demo                         yes
    sanitize  skipped                      yes
    sanitize  readme                       no
    sanitize  compile-error                no
    sanitize  consumer                     no
    sanitize  script+builds                no
    sanitize  valgrind                     yes
    valgrind  valgrind                     yes
    valgrind  gtest                        no
    valgrind  command                      no
    valgrind  script                       no
    valgrind  demo                         no
    valgrind  skipped                      no
    valgrind  readme                       no
    valgrind  compile-error                no
    valgrind  consumer                     no
    module    script+module                yes
    module    command+module               yes
    module    readme+module                yes
    module    skipped+module               yes
    module    gtest                        no
    module    command                      no
    module    script                       no
    module    demo                         no
    module    skipped                      no
    module    readme                       no
    module    compile-error                no
    module    consumer                     no
    module    valgrind                     no)

set(root "${WORK_DIR}/root")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/cmake")
file(COPY "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${root}")
file(COPY "${SOURCE_DIR}/cmake/toolchains" DESTINATION "${root}/cmake")

# One stand-in test per row: the labels its kind's helper gives it.
string(CONCAT stand_in "cmake_minimum_required(VERSION 3.21)\nproject(StandIn LANGUAGES NONE)\n"
                     "file(WRITE \"\${CMAKE_BINARY_DIR}/given.cmake\" \"set(strict [[\${HEAPPTR_WARNINGS_AS_ERRORS}]])\\n"
                     "set(toolchain [[\${CMAKE_TOOLCHAIN_FILE}]])\\nset(compiler [[\$CACHE{CMAKE_CXX_COMPILER}]])\\n"
                     "set(expected_compiler [[\${HEAPPTR_EXPECTED_COMPILER}]])\\n\")\nenable_testing()\n")
set(rows "${selection}")
set(selecting)
set(stood_in)
while(rows)
  list(POP_FRONT rows preset test runs)
  list(APPEND selecting ${preset})
  if(test IN_LIST stood_in)
    continue()
  endif()
  list(APPEND stood_in ${test})
  string(REPLACE "+" ";" parts "${test}")
  list(POP_FRONT parts kind)
  if(NOT kind IN_LIST kinds)
    fail("the selection names a kind ${kind} that HEAPPTR_TEST_KINDS does not have")
    continue()
  endif()
  heapptr_kind_options(${kind} implied)
  set(labels kind:${kind} ${parts})
  foreach(option IN LISTS implied)
    heapptr_option_effects(${option} option_labels lock)
    list(APPEND labels ${option_labels})
  endforeach()
  string(APPEND stand_in "add_test(NAME [[${test}]] COMMAND \${CMAKE_COMMAND} -E true)\n"
         "set_tests_properties([[${test}]] PROPERTIES LABELS [[${labels}]])\n")
endwhile()
file(WRITE "${root}/CMakeLists.txt" "${stand_in}")
list(REMOVE_DUPLICATES selecting)

# Every kind has its row in every selecting preset: a new kind says where it runs.
foreach(kind IN LISTS kinds)
  foreach(preset IN LISTS selecting)
    if(NOT "${selection}" MATCHES "(^|;)${preset};${kind};")
      fail("the selection does not say whether ${preset}'s test preset runs a test of kind ${kind}")
    endif()
  endforeach()
endforeach()

run(WORKING_DIRECTORY "${root}" COMMAND ${CMAKE_COMMAND} --list-presets=configure)
string(REGEX MATCHALL "\n  \"[^\"]+\"" presets "${output}")
list(TRANSFORM presets REPLACE "^\n  \"(.*)\"$" "\\1")
if(NOT "default" IN_LIST presets OR NOT "demo" IN_LIST presets)
  fail("no default or demo preset among: ${presets}")
  finish()
endif()

foreach(preset IN LISTS presets)
  run(WORKING_DIRECTORY "${root}" STEP "configuring the stand-in with preset ${preset}"
      COMMAND ${CMAKE_COMMAND} --preset ${preset})
  include("${root}/build/${preset}/given.cmake")
  if(preset MATCHES "^(default|demo)$")
    if(strict)
      fail("${preset}: the quick start's preset treats warnings as errors")
    endif()
  elseif(NOT strict)
    fail("${preset}: a preset CI runs does not treat warnings as errors")
  endif()
  set(toolchain_${preset} "${toolchain}")
  # A compiler named is a compiler checked (Toolchain.IsTheOneTheBuildNames).
  if(NOT compiler STREQUAL "" AND expected_compiler STREQUAL "")
    fail("${preset}: names the compiler ${compiler}, but not HEAPPTR_EXPECTED_COMPILER, which the build checks it against")
  endif()
endforeach()

file(GLOB toolchains RELATIVE "${root}/cmake/toolchains" "${root}/cmake/toolchains/*.cmake")
foreach(toolchain IN LISTS toolchains)
  string(REGEX REPLACE "\\.cmake$" "" preset "${toolchain}")
  set(used "")
  if(NOT "${toolchain_${preset}}" STREQUAL "")
    file(REAL_PATH "${toolchain_${preset}}" used BASE_DIRECTORY "${root}")
  endif()
  file(REAL_PATH "${root}/cmake/toolchains/${toolchain}" expected)
  if(NOT used STREQUAL expected)
    fail("${preset}: no preset of that name uses cmake/toolchains/${toolchain}")
  endif()
endforeach()
if(NOT toolchains)
  fail("no toolchain files in ${SOURCE_DIR}/cmake/toolchains")
endif()

foreach(preset IN LISTS selecting)
  run(WORKING_DIRECTORY "${root}" COMMAND ${CMAKE_CTEST_COMMAND} --preset ${preset} -N)
  set(selected_${preset} "${output}")
endforeach()
set(rows "${selection}")
while(rows)
  list(POP_FRONT rows preset test runs)
  string(REPLACE "+" "[+]" pattern "${test}")
  if(selected_${preset} MATCHES "Test +#[0-9]+: ${pattern}\n")
    set(ran yes)
  else()
    set(ran no)
  endif()
  if(runs AND NOT ran)
    fail("${preset}: its test preset does not run a test of kind ${test}:\n${selected_${preset}}")
  elseif(NOT runs AND ran)
    fail("${preset}: its test preset runs a test of kind ${test}, which it must leave out:\n${selected_${preset}}")
  endif()
endwhile()

list(REMOVE_ITEM presets default demo)
finish("warnings are errors in ${presets}, not in default and demo; each toolchain has its preset; "
       "the sanitize and valgrind runs keep their checks and leave out the rest")
