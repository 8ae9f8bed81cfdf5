# Configures the project with NDEBUG requested in CMAKE_CXX_FLAGS, as a user
# might, and checks that the request is answered and refused: the configure
# says so, the demo builds (it refuses to compile without assertions), and
# an empty dereference still stops at the assertion with its text.
# Run with cmake -P and: SOURCE_DIR, WORK_DIR, GENERATOR, CXX.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
run(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX}
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DNDEBUG)
if(NOT output MATCHES "NDEBUG is requested in CMAKE_CXX_FLAGS")
  fail("The configure did not report the NDEBUG request:\n${output}")
  finish()
endif()
run(COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --target heapptr_demo heapptr_assertion_probe)

run(ALLOW_FAILURE RESULT result TIMEOUT 60 COMMAND "${WORK_DIR}/tests/configuration/heapptr_assertion_probe")
if(result STREQUAL "0" OR NOT output MATCHES "m_ptr != 0")
  fail("An empty dereference built with NDEBUG requested did not stop at the assertion (${result}):\n${output}")
endif()
finish("NDEBUG reported, assertions live: ${output}")
