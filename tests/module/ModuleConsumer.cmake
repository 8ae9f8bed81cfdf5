# Builds and runs the project in consumer/, which imports the module, at one
# standard and by one route, with a strict consumer's warnings as errors: its
# program must prove and run every member and report it; an empty `->` and
# `*` must end it at the header's assertion, naming HeapPtr.h and the line,
# and so must a copy that would slice;
# a derived-pointer adoption must not compile, with the reason, and its
# control must. Run with cmake -P and: SOURCE_DIR (the project's), WORK_DIR,
# GENERATOR, MAKE_PROGRAM, CXX, STANDARD, and PREFIX (the installed package)
# or none (the source tree, by add_subdirectory).
cmake_minimum_required(VERSION 3.28)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

# The installed route without the compiler's extensions, which the
# package's interface must then leave off too; the source tree with them.
if(PREFIX)
  set(route -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_CXX_EXTENSIONS=OFF)
  set(std "c")
else()
  set(route -DHEAPPTR_SOURCE_DIR=${SOURCE_DIR})
  set(std "gnu")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
# Debug: the assertions are on, as the consumer's build decides.
run(STEP "the consumer's configure"
    COMMAND ${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${WORK_DIR}" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Debug
            -DCMAKE_CXX_STANDARD=${STANDARD} -DCMAKE_CXX_STANDARD_REQUIRED=ON
            "-DCMAKE_PROJECT_INCLUDE=${SOURCE_DIR}/tests/package/StrictWarnings.cmake" ${route})
run(STEP "the consumer's build" COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --verbose)
if(NOT output MATCHES " -std=${std}\\+\\+${STANDARD} ")
  fail("the consumer was not built with -std=${std}++${STANDARD}:\n${output}")
endif()

run(COMMAND "${WORK_DIR}/consumer")
if(NOT output STREQUAL "every member: 1111111111\n")
  fail("the consumer printed: ${output}")
endif()

# glibc's message: `consumer: .../HeapPtr.h:53: ...: Assertion `m_ptr != 0' failed.`
#   fault  what must stop it
set(faults
    arrow "HeapPtr\\.h:53: [^\n]*m_ptr != 0"
    star "HeapPtr\\.h:60: [^\n]*m_ptr != 0"
    slice "HeapPtr\\.h:[0-9]+: [^\n]*a copy would slice this derived object")
while(faults)
  list(POP_FRONT faults fault pattern)
  run(ALLOW_FAILURE RESULT result TIMEOUT 60 COMMAND ${CMAKE_COMMAND} -E env HEAPPTR_FAULT=${fault} "${WORK_DIR}/consumer")
  if(result STREQUAL "0" OR NOT output MATCHES "${pattern}")
    fail("HEAPPTR_FAULT=${fault} did not stop at /${pattern}/ (${result}):\n${output}")
  endif()
endwhile()

set(reason "HeapPtr_adopts_no_derived_object_as_a_copy_would_slice_it")
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --target refused)
if(result STREQUAL "0")
  fail("a derived pointer was adopted through the module:\n${output}")
elseif(NOT output MATCHES "error: [^\n]*deleted[^\n]*HeapPtr<Base>.*${reason}")
  fail("the derived pointer was refused, but not with the reason ${reason}:\n${output}")
endif()
finish("C++${STANDARD}: every member through the module, the assertions at lines 53 and 60, the derived pointer refused")
