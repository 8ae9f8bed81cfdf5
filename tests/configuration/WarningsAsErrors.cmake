# Builds the warning probe, which the project's warning flags warn about: the
# build must stop on it exactly when STRICT (HEAPPTR_WARNINGS_AS_ERRORS) is
# on, and each flag of FLAGS (heapptr_warning_flags) must report its fault
# there, so that a flag dropped from the list, or a list no longer given to
# the project's targets, is seen. Run with cmake -P and: BUILD_DIR, TARGET, STRICT, FLAGS.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
# Its object goes first, so that it is compiled, and warned about, each time.
file(GLOB_RECURSE objects "${BUILD_DIR}/tests/configuration/CMakeFiles/${TARGET}.dir/*.o"
     "${BUILD_DIR}/tests/configuration/CMakeFiles/${TARGET}.dir/*.obj")
if(objects)
  file(REMOVE ${objects})
endif()
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${TARGET})
# flag               the warnings of its fault in Warning.cpp, g++'s and clang++'s
set(faults
    -Wall              unused-variable
    -Wextra            unused-parameter
    -Wpedantic         "pedantic|zero-length-array"
    -Wshadow           shadow
    -Wconversion       "conversion|implicit-int-conversion"
    -Wsign-conversion  sign-conversion
    -Wold-style-cast   old-style-cast
    -Wnon-virtual-dtor non-virtual-dtor)
foreach(flag IN LISTS FLAGS)
  list(FIND faults "${flag}" at)
  if(at EQUAL -1)
    fail("${flag} has no fault in ${TARGET}'s source: add one, and its warning to the table above")
    continue()
  endif()
  math(EXPR at "${at} + 1")
  list(GET faults ${at} warnings)
  if(NOT output MATCHES "\\[-W(error=|error,-W)?(${warnings})\\]")
    fail("${TARGET}'s fault for ${flag} was not warned about (${result}):\n${output}")
  endif()
endforeach()
foreach(index RANGE 0 14 2)
  list(GET faults ${index} flag)
  if(NOT flag IN_LIST FLAGS)
    fail("heapptr_warning_flags lacks ${flag}, whose fault the table above holds: drop both, or neither")
  endif()
endforeach()
if(STRICT AND result EQUAL 0)
  fail("warnings are errors here, but ${TARGET} built with its warning:\n${output}")
elseif(NOT STRICT AND NOT result EQUAL 0)
  fail("warnings are not errors here, but ${TARGET} stopped the build (${result}):\n${output}")
endif()
finish("${TARGET}: warned for each of ${FLAGS}, and the build stopped: ${STRICT}")
