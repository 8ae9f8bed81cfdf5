# Builds and runs the project in consumer/, which imports the module, at one
# standard and by one route, with a strict consumer's warnings as errors: its
# program must prove and run every member and report it; an empty `->` and
# `*` must end it at the header's assertion, naming HeapPtr.h and the line;
# a derived-pointer adoption must not compile, with the reason, and its
# control must. Run with cmake -P and: SOURCE_DIR (the project's), WORK_DIR,
# GENERATOR, MAKE_PROGRAM, CXX, STANDARD, and PREFIX (the installed package)
# or none (the source tree, by add_subdirectory).
cmake_minimum_required(VERSION 3.28)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

if(PREFIX)
  set(route -DCMAKE_PREFIX_PATH=${PREFIX})
else()
  set(route -DHEAPPTR_SOURCE_DIR=${SOURCE_DIR})
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
# Debug: the assertions are on, as the consumer's build decides.
run(STEP "the consumer's configure"
    COMMAND ${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${WORK_DIR}" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Debug
            -DCMAKE_CXX_STANDARD=${STANDARD} -DCMAKE_CXX_STANDARD_REQUIRED=ON
            "-DCMAKE_PROJECT_INCLUDE=${SOURCE_DIR}/tests/package/StrictWarnings.cmake" ${route})
run(STEP "the consumer's build" COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --verbose)
if(NOT output MATCHES "-std=(c|gnu)\\+\\+${STANDARD}")
  fail("the consumer was not built at C++${STANDARD}:\n${output}")
endif()

run(COMMAND "${WORK_DIR}/consumer")
if(NOT output STREQUAL "every member: 1111111111\n")
  fail("the consumer printed: ${output}")
endif()

# glibc's message: `consumer: .../HeapPtr.h:53: ...: Assertion `m_ptr != 0' failed.`
foreach(access_line IN ITEMS arrow:53 star:60)
  string(REPLACE ":" ";" access_line "${access_line}")
  list(GET access_line 0 access)
  list(GET access_line 1 line)
  run(ALLOW_FAILURE RESULT result TIMEOUT 60
      COMMAND ${CMAKE_COMMAND} -E env HEAPPTR_EMPTY_ACCESS=${access} "${WORK_DIR}/consumer")
  if(result STREQUAL "0" OR NOT output MATCHES "HeapPtr\\.h:${line}: [^\n]*m_ptr != 0")
    fail("an empty ${access} did not stop at HeapPtr.h:${line}, m_ptr != 0 (${result}):\n${output}")
  endif()
endforeach()

set(reason "HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it")
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --target refused)
if(result STREQUAL "0")
  fail("a derived pointer was adopted through the module:\n${output}")
elseif(NOT output MATCHES "error: [^\n]*deleted[^\n]*HeapPtr<Base>.*${reason}")
  fail("the derived pointer was refused, but not with the reason ${reason}:\n${output}")
endif()
finish("C++${STANDARD}: every member through the module, the assertions at lines 53 and 60, the derived pointer refused")
