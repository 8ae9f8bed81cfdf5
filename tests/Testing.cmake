# How every test is registered. Each helper goes through heapptr_add_test(),
# which gives the test what it needs by what it declares: its kind, its
# timeout, its labels, the lock on the build tree, the fixtures it requires,
# and, for a Windows build run by wine, the wine session (tests/wine). So a
# test added anywhere, by any of these, gets them; nothing else calls add_test.
#
# heapptr_add_test(<name> [<option>...] COMMAND <command>...)
#   (the options first: an argument of the command may look like one)
#   HOST_ONLY        registered on native builds only: what it checks is the
#                    same on every platform, or needs the host's tools
#   BUILDS           compiles, configures, builds or installs something
#                    itself (label `builds`: the sanitize run skips it)
#   BUILDS_IN_TREE   BUILDS, in this build tree: one such test at a time
#   READS_SOURCES    reads the project's own files, not what the build made
#                    (label `reads-sources`: the sanitize run skips it)
#   VALGRIND         a run under valgrind (HEAPPTR_MEMCHECK, label
#                    `valgrind`), registered with HEAPPTR_VALGRIND only
#   LABELS <label>...        further labels
#   TIMEOUT <seconds>        instead of the default, 300
#   REQUIRES <fixture>...    fixtures it needs set up first
#   SETS_UP <fixture>, CLEANS_UP <fixture>   it is that fixture's setup, cleanup
#   PROPERTIES <property> <value>...         any other test property (not
#                    LABELS, TIMEOUT or the fixtures: the options above set them)
#
# The kinds of test, each on top of it, taking its options too:
#   heapptr_add_gtest(<target> <source>...)     a GoogleTest suite
#   heapptr_add_script_test(<name> <script> [DEFINE <variable>=<value>...])
#                                               a cmake -P script
#   heapptr_add_readme_test(<name> <script> ...)   a script that holds a README
#                                               block to what it describes
#   heapptr_expect_compile_error(<name> <standard> <pattern> ...)   see below
#   heapptr_add_consumer_test(<name> <project-dir> ...)             see below
#   heapptr_add_demo_test(<name> <target> [README <file>])  the demo's run
#   heapptr_add_skipped_test(<name> <reason>)   a test that cannot run here
#
# What the tests of one folder may take from another is here, and nothing
# else: these functions and the HEAPPTR_* variables below.
#   HEAPPTR_WINE_FIXTURE     the fixture of the wine session every test of a
#                            Windows build run by wine requires (else empty)
#   HEAPPTR_FRESH            `--fresh` where CMake has it: a configure of a
#                            test's own starts afresh, nothing cached counting
#   HEAPPTR_INSTALLED_PREFIX (tests/CMakeLists.txt) the prefix the package
#                            tests install into, fixture heapptr_installed;
#                            empty where this build installs nothing
#   HEAPPTR_EXAMPLES         (examples/CMakeLists.txt) the README's examples
#                            built, each the program heapptr_example_<lower>
#
# Labels: builds, builds-in-tree, reads-sources, valgrind, host-only (what
# the options give: HEAPPTR_TEST_OPTION_EFFECTS), sanitizer
# (tests/configuration), and kind:<kind>, which each helper stamps; the test
# presets select by them. CONTRIBUTING.md ("Adding a
# test") has an example of each kind.
include_guard(GLOBAL)

# What each kind of test is. The helper of a kind stamps it on every test it
# registers, as the label kind:<kind>, and gives it the options of its row:
# the labels and the lock they mean follow (heapptr_test_properties()).
# tests/configuration's registration and presets checks read this table.
#   kind           the options it implies
set(HEAPPTR_TEST_KINDS
    gtest          ""
    command        ""
    script         ""
    readme         "HOST_ONLY,READS_SOURCES"
    compile-error  "BUILDS_IN_TREE"
    consumer       "BUILDS"
    demo           ""
    valgrind       "VALGRIND"
    skipped        "")
# What an option gives a test, beyond whether it is registered: a label of
# its own each (and `builds` for both that build), so that what a test was
# declared shows, and the lock where it has one.
#   option          labels                  lock
set(HEAPPTR_TEST_OPTION_EFFECTS
    HOST_ONLY       host-only               ""
    BUILDS          builds                  ""
    BUILDS_IN_TREE  "builds,builds-in-tree" heapptr_build_tree
    READS_SOURCES   reads-sources           ""
    VALGRIND        valgrind                "")

option(HEAPPTR_VALGRIND "Also run the demo and each suite under valgrind memcheck (tests labelled valgrind)" OFF)
if(HEAPPTR_VALGRIND)
  find_program(HEAPPTR_VALGRIND_COMMAND valgrind REQUIRED)
  # Quiet unless it finds something; any error or leak, reachable blocks
  # included, fails the run. The counting operator new of the allocation
  # tests is left in place of valgrind's own, which would count nothing.
  set(HEAPPTR_MEMCHECK ${HEAPPTR_VALGRIND_COMMAND} -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all
                       --errors-for-leak-kinds=all --soname-synonyms=somalloc=nouserintercepts)
endif()

# One wineserver and one wine prefix serve the whole run of a Windows build.
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(HEAPPTR_WINE_FIXTURE heapptr_wine)
else()
  set(HEAPPTR_WINE_FIXTURE)
endif()

set(HEAPPTR_FRESH)
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.24)
  set(HEAPPTR_FRESH --fresh)
endif()

set(heapptr_test_options HOST_ONLY BUILDS BUILDS_IN_TREE READS_SOURCES VALGRIND)
# KIND is the helpers' own: each stamps its kind, which forwarding leaves out.
set(heapptr_test_values KIND TIMEOUT SETS_UP CLEANS_UP)
# COMMAND is heapptr_add_test()'s own, read past by the other two.
set(heapptr_test_lists LABELS REQUIRES PROPERTIES COMMAND)

# In a helper that parsed its arguments with the options above (prefix
# `arg`): those options again, for heapptr_add_test(). A value that is a list
# stays one argument.
function(heapptr_forward_options out)
  set(forward)
  foreach(option IN LISTS heapptr_test_options)
    if(arg_${option})
      list(APPEND forward ${option})
    endif()
  endforeach()
  foreach(keyword IN LISTS heapptr_test_values heapptr_test_lists)
    if(DEFINED arg_${keyword} AND NOT keyword MATCHES "^(COMMAND|KIND)$")
      list(APPEND forward ${keyword})
      foreach(value IN LISTS arg_${keyword})
        string(REPLACE ";" "\\;" value "${value}")
        list(APPEND forward "${value}")
      endforeach()
    endif()
  endforeach()
  set(${out} "${forward}" PARENT_SCOPE)
endfunction()

# The kind a helper stamps: the caller's KIND (a helper built on another
# passes its own), else the helper's.
macro(heapptr_kind out default)
  if(arg_KIND)
    set(${out} ${arg_KIND})
  else()
    set(${out} ${default})
  endif()
endmacro()

# The one reading of the two tables above, for the helpers here and for the
# checks of tests/configuration, which include this file as scripts.
# heapptr_test_kinds(<out>): the kinds.
function(heapptr_test_kinds out)
  set(kinds)
  set(rows "${HEAPPTR_TEST_KINDS}")
  while(rows)
    list(POP_FRONT rows kind implied)
    list(APPEND kinds ${kind})
  endwhile()
  set(${out} "${kinds}" PARENT_SCOPE)
endfunction()
# heapptr_kind_options(<kind> <out>): the options the kind implies.
function(heapptr_kind_options kind out)
  set(rows "${HEAPPTR_TEST_KINDS}")
  while(rows)
    list(POP_FRONT rows name implied)
    if(name STREQUAL kind)
      string(REPLACE "," ";" implied "${implied}")
      set(${out} "${implied}" PARENT_SCOPE)
      return()
    endif()
  endwhile()
  message(FATAL_ERROR "\"${kind}\" is no kind of HEAPPTR_TEST_KINDS in tests/Testing.cmake")
endfunction()
# heapptr_option_effects(<option> <labels-out> <lock-out>): what it gives.
function(heapptr_option_effects option labels_out lock_out)
  set(rows "${HEAPPTR_TEST_OPTION_EFFECTS}")
  while(rows)
    list(POP_FRONT rows name labels lock)
    if(name STREQUAL option)
      string(REPLACE "," ";" labels "${labels}")
      set(${labels_out} "${labels}" PARENT_SCOPE)
      set(${lock_out} "${lock}" PARENT_SCOPE)
      return()
    endif()
  endwhile()
  message(FATAL_ERROR "${option} is no option of HEAPPTR_TEST_OPTION_EFFECTS in tests/Testing.cmake")
endfunction()

# After parsing (prefix `arg`): the options that KIND implies, as though given.
macro(heapptr_add_kind_options)
  heapptr_kind_options("${arg_KIND}" heapptr_implied)
  foreach(heapptr_option IN LISTS heapptr_implied)
    set(arg_${heapptr_option} TRUE)
  endforeach()
endmacro()

# Whether a test declared so is registered in this build.
function(heapptr_test_is_registered out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "${heapptr_test_options}" "${heapptr_test_values}" "${heapptr_test_lists}")
  if(arg_KIND)
    heapptr_add_kind_options()
  endif()
  if((arg_HOST_ONLY AND CMAKE_CROSSCOMPILING) OR (arg_VALGRIND AND NOT HEAPPTR_VALGRIND))
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The test properties that the kind and the options declare, as a list of
# property-value pairs; `default_timeout` unless TIMEOUT says otherwise.
function(heapptr_test_properties out default_timeout)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${heapptr_test_options}" "${heapptr_test_values}" "${heapptr_test_lists}")
  heapptr_add_kind_options()
  set(labels kind:${arg_KIND} ${arg_LABELS})
  set(locks)
  foreach(option IN LISTS heapptr_test_options)
    if(arg_${option})
      heapptr_option_effects(${option} option_labels lock)
      list(APPEND labels ${option_labels})
      list(APPEND locks ${lock})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES labels)
  set(timeout ${default_timeout})
  if(arg_TIMEOUT)
    set(timeout ${arg_TIMEOUT})
  endif()
  set(required ${arg_REQUIRES})
  if(HEAPPTR_WINE_FIXTURE AND NOT arg_SETS_UP STREQUAL HEAPPTR_WINE_FIXTURE
     AND NOT arg_CLEANS_UP STREQUAL HEAPPTR_WINE_FIXTURE)
    list(APPEND required ${HEAPPTR_WINE_FIXTURE})
  endif()

  list(JOIN labels "\\;" labels)
  set(properties TIMEOUT ${timeout} LABELS "${labels}")
  if(required)
    list(JOIN required "\\;" required)
    list(APPEND properties FIXTURES_REQUIRED "${required}")
  endif()
  if(locks)
    list(JOIN locks "\\;" locks)
    list(APPEND properties RESOURCE_LOCK "${locks}")
  endif()
  if(arg_SETS_UP)
    list(APPEND properties FIXTURES_SETUP ${arg_SETS_UP})
  endif()
  if(arg_CLEANS_UP)
    list(APPEND properties FIXTURES_CLEANUP ${arg_CLEANS_UP})
  endif()
  # Set here after the rest, these would replace what the options gave.
  foreach(owned IN ITEMS LABELS TIMEOUT RESOURCE_LOCK FIXTURES_REQUIRED FIXTURES_SETUP FIXTURES_CLEANUP)
    if(owned IN_LIST arg_PROPERTIES)
      message(FATAL_ERROR "PROPERTIES ${owned} would replace what the options give: "
                          "use LABELS, TIMEOUT, BUILDS_IN_TREE, REQUIRES, SETS_UP or CLEANS_UP")
    endif()
  endforeach()
  list(APPEND properties ${arg_PROPERTIES})
  set(${out} "${properties}" PARENT_SCOPE)
endfunction()

function(heapptr_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "${heapptr_test_options}" "${heapptr_test_values}" "${heapptr_test_lists}")
  if(NOT arg_COMMAND OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "heapptr_add_test(${name}): options, then COMMAND <command>..., not: ${ARGN}")
  endif()
  heapptr_kind(kind command)
  # The options alone, not the command: an argument of it may look like one.
  heapptr_forward_options(options)
  heapptr_test_is_registered(registered KIND ${kind} ${options})
  if(NOT registered)
    return()
  endif()
  heapptr_test_properties(properties 300 KIND ${kind} ${options})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ${properties})
endfunction()

# heapptr_add_gtest(<target> <source>... [<option>...]): builds the suite
# and registers it: each case as a test of its own, or, under an emulator,
# where each start is expensive, the suite as one test that CTest runs
# through the emulator. With HEAPPTR_VALGRIND, Valgrind.<target> runs the
# whole suite under memcheck.
function(heapptr_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "${heapptr_test_options}" "${heapptr_test_values}" "${heapptr_test_lists}")
  set(sources ${arg_UNPARSED_ARGUMENTS})
  heapptr_forward_options(options)
  heapptr_kind(kind gtest)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE heapptr_test_support heapptr_warnings)
  # clang-tidy's checks read the suites, its static analyzer does not: it
  # walks every path through GoogleTest's macros, which took over 40% of the
  # clang workflow, to find what the sanitizers and valgrind see running the
  # same tests. It reads the header where every member is instantiated (the
  # standards matrix), and the samples, the demo and the examples.
  if(CMAKE_CXX_CLANG_TIDY)
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${CMAKE_CXX_CLANG_TIDY};--checks=-clang-analyzer-*")
  endif()
  heapptr_test_is_registered(registered KIND ${kind} ${options})
  if(registered)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      heapptr_add_test(${target} KIND ${kind} TIMEOUT 600 ${options} COMMAND ${target})
    else()
      heapptr_test_properties(properties 120 KIND ${kind} ${options})
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 PROPERTIES ${properties})
    endif()
  endif()
  heapptr_add_test(Valgrind.${target} KIND valgrind TIMEOUT 600 ${options} COMMAND ${HEAPPTR_MEMCHECK}
                   $<TARGET_FILE:${target}>)
endfunction()

# heapptr_add_script_test(<name> <script> [DEFINE <variable>=<value>...]
# [<option>...]): runs `cmake -D<variable>=<value>... -P <script>`; a
# relative script is the current folder's.
function(heapptr_add_script_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${heapptr_test_options}" "${heapptr_test_values}"
                        "${heapptr_test_lists};DEFINE")
  heapptr_forward_options(options)
  heapptr_kind(kind script)
  get_filename_component(script "${script}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(defines)
  foreach(define IN LISTS arg_DEFINE)
    # A value that is a list (an emulator's command) stays one argument.
    string(REPLACE ";" "\\;" define "${define}")
    list(APPEND defines "-D${define}")
  endforeach()
  heapptr_add_test(${name} KIND ${kind} ${options} COMMAND ${CMAKE_COMMAND} ${defines} -P ${script})
endfunction()

# heapptr_add_readme_test(<name> <script> [DEFINE <variable>=<value>...]
# [<option>...]): a script test that holds a block of README.md, or a
# statement of it, to what it describes; it reads the sources, the same on
# every platform (kind readme: HOST_ONLY, READS_SOURCES).
function(heapptr_add_readme_test name script)
  heapptr_add_script_test(${name} ${script} KIND readme ${ARGN})
endfunction()

# heapptr_expect_compile_error(<name> <standard> <pattern> [SOURCE <file>]
# [DEFINITIONS <definition>...] [OPTIONS <option>...] [FIRST_ERROR] [NDEBUG]): the test
# CompileError.<name>.Cxx<standard> builds fail/<SOURCE>.cpp (fail/<name>.cpp
# by default) twice: with HEAPPTR_CONTROL defined, which must compile, and
# without, which must fail with a message matching the pattern, in its
# first error with FIRST_ERROR (see
# tests/compile/ExpectCompileError.cmake). The targets take no warning flags:
# a warning turned into an error would pass for the error that is expected.
# Where the warning is the subject, OPTIONS turns that one into an error.
# DEFINITIONS selects the case in a file shared by several. Their assertions
# are on, as in every target of this project, whatever the configuration;
# NDEBUG builds both with NDEBUG defined, as a consumer's release build does.
function(heapptr_expect_compile_error name standard pattern)
  cmake_parse_arguments(PARSE_ARGV 3 arg "${heapptr_test_options};FIRST_ERROR;NDEBUG" "${heapptr_test_values};SOURCE"
                        "${heapptr_test_lists};DEFINITIONS;OPTIONS")
  heapptr_forward_options(options)
  if(NOT arg_SOURCE)
    set(arg_SOURCE ${name})
  endif()
  foreach(variant IN ITEMS fault control)
    set(target heapptr_${name}_${standard}_${variant})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL fail/${arg_SOURCE}.cpp)
    target_link_libraries(${target} PRIVATE HeapPtr::HeapPtr)
    if(arg_NDEBUG)
      target_compile_definitions(${target} PRIVATE NDEBUG)
    else()
      target_link_libraries(${target} PRIVATE heapptr_assertions)
    endif()
    # Nor clang-tidy: its findings would pass for the error that is expected.
    set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
    heapptr_use_standard(${target} ${standard})
    target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
    target_compile_options(${target} PRIVATE ${arg_OPTIONS})
    if(variant STREQUAL "control")
      target_compile_definitions(${target} PRIVATE HEAPPTR_CONTROL)
    endif()
  endforeach()
  heapptr_add_script_test(
    CompileError.${name}.Cxx${standard} ${PROJECT_SOURCE_DIR}/tests/compile/ExpectCompileError.cmake
    DEFINE BUILD_DIR=${PROJECT_BINARY_DIR} CONTROL=heapptr_${name}_${standard}_control
           TARGET=heapptr_${name}_${standard}_fault "PATTERN=${pattern}" FIRST_ERROR=${arg_FIRST_ERROR}
    KIND compile-error TIMEOUT 120 ${options})
endfunction()

# heapptr_add_consumer_test(<name> <project-dir> [RUN] [INSTALLS_ALONE]
# [OWN_TOOLCHAIN <file>] [OPTIONS <cmake-option>...] [<option>...]):
# Package.<name> has ctest --build-and-test configure afresh and build the
# project in <project-dir> with this build's compiler, flags, build type and
# toolchain file, and the OPTIONS. RUN then runs its program, `consumer`
# (through the emulator, on a cross build), which must say its copies were
# deep; INSTALLS_ALONE runs it and installs the project too, which must
# install its program and nothing else. OWN_TOOLCHAIN builds it with that
# toolchain file instead of this build's settings, and runs its program
# directly.
function(heapptr_add_consumer_test name source_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${heapptr_test_options};RUN;INSTALLS_ALONE"
                        "${heapptr_test_values};OWN_TOOLCHAIN" "${heapptr_test_lists};OPTIONS")
  heapptr_forward_options(test_options)
  set(build_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(options ${HEAPPTR_FRESH})
  if(arg_OWN_TOOLCHAIN)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${arg_OWN_TOOLCHAIN})
    set(emulator "")
    set(program ${build_dir}/consumer)
  else()
    list(APPEND options "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
         "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}" "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}")
    if(CMAKE_TOOLCHAIN_FILE)
      list(APPEND options "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
    endif()
    # The emulator is a list: kept one argument through the lists below.
    string(REPLACE ";" "\\;" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
    set(program ${build_dir}/consumer${CMAKE_EXECUTABLE_SUFFIX})
  endif()
  set(test_command)
  if(arg_RUN OR arg_INSTALLS_ALONE)
    set(test_command --test-command ${CMAKE_COMMAND} "-DEMULATOR=${emulator}" -DPROGRAM=${program})
    if(arg_INSTALLS_ALONE)
      list(APPEND test_command -DBUILD_DIR=${build_dir} -DPREFIX=${build_dir}-prefix -DBINDIR=${CMAKE_INSTALL_BINDIR})
    endif()
    list(APPEND test_command -P ${PROJECT_SOURCE_DIR}/tests/package/RunConsumer.cmake)
  endif()
  heapptr_add_test(
    Package.${name} KIND consumer ${test_options}
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${source_dir} ${build_dir} --build-generator ${CMAKE_GENERATOR}
            --build-makeprogram ${CMAKE_MAKE_PROGRAM} --build-options ${options} ${arg_OPTIONS} ${test_command})
endfunction()

# heapptr_add_demo_test(<name> <target> [README <file>] [<option>...]): runs
# the demo program that `target` builds through tests/demo/CheckDemo.cmake,
# the one runner of its transcript and status on every platform, as the
# platform runs it (through the emulator, if any), or under memcheck when
# VALGRIND. README: that file's transcript block must be the transcript too.
function(heapptr_add_demo_test name target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${heapptr_test_options}" "${heapptr_test_values};README"
                        "${heapptr_test_lists}")
  heapptr_forward_options(options)
  set(kind demo)
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  if(arg_VALGRIND)
    set(kind valgrind)
    set(emulator ${HEAPPTR_MEMCHECK})
  endif()
  set(readme)
  if(arg_README)
    set(readme README=${arg_README})
  endif()
  heapptr_add_script_test(
    ${name} ${PROJECT_SOURCE_DIR}/tests/demo/CheckDemo.cmake
    DEFINE DEMO=$<TARGET_FILE:${target}> "EMULATOR=${emulator}"
           GOLDEN=${PROJECT_SOURCE_DIR}/tests/demo/transcript.golden WINDOWS=${WIN32}
           WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name} ${readme}
    KIND ${kind} ${options})
endfunction()

# heapptr_add_skipped_test(<name> <reason> [<option>...]): a test that
# cannot run here says why and shows as skipped, never as passed. Where the
# environment sets HEAPPTR_CI when the test runs, as .ci/run does, it fails
# instead: CI installs what every test needs, and a skip would leave it green
# with a package missing from its list (tests/support/Skip.cmake).
function(heapptr_add_skipped_test name reason)
  cmake_parse_arguments(PARSE_ARGV 2 arg "${heapptr_test_options}" "${heapptr_test_values}" "${heapptr_test_lists}")
  heapptr_forward_options(options)
  heapptr_add_test(${name} KIND skipped ${options} PROPERTIES SKIP_REGULAR_EXPRESSION ": not run here"
                   COMMAND ${CMAKE_COMMAND} "-DREASON=${reason}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support/Skip.cmake)
endfunction()
