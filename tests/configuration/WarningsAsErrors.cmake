# Builds the warning probe, which the project's warning flags warn about: the
# build must stop on it exactly when STRICT (HEAPPTR_WARNINGS_AS_ERRORS) is
# on. Run with cmake -P and: BUILD_DIR, TARGET, STRICT.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
# Its object goes first, so that it is compiled, and warned about, each time.
file(GLOB_RECURSE objects "${BUILD_DIR}/tests/configuration/CMakeFiles/${TARGET}.dir/*.o"
     "${BUILD_DIR}/tests/configuration/CMakeFiles/${TARGET}.dir/*.obj")
if(objects)
  file(REMOVE ${objects})
endif()
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${TARGET})
if(NOT output MATCHES "-W(error=)?shadow")
  fail("${TARGET} was not warned about (${result}):\n${output}")
elseif(STRICT AND result EQUAL 0)
  fail("warnings are errors here, but ${TARGET} built with its warning:\n${output}")
elseif(NOT STRICT AND NOT result EQUAL 0)
  fail("warnings are not errors here, but ${TARGET} stopped the build (${result}):\n${output}")
endif()
finish("${TARGET}: warned, and the build stopped: ${STRICT}")
