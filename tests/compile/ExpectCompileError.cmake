# Builds CONTROL, which must succeed, then TARGET, the same source with the
# fault left in, which must fail with a message matching PATTERN; with
# FIRST_ERROR, the first error must, so that the reason comes before
# anything else. Run with cmake -P and: BUILD_DIR, CONTROL, TARGET, PATTERN,
# FIRST_ERROR (optional).
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

run(STEP "the control ${CONTROL}, which must build for the test to prove anything,"
    COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${CONTROL})
# A pattern that the control's own output matches would take any failure.
if(output MATCHES "${PATTERN}")
  fail("/${PATTERN}/ matches what building the control ${CONTROL} printed, so it tells no error apart:\n${output}")
  finish()
endif()
run(ALLOW_FAILURE RESULT result COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${TARGET})
if(result EQUAL 0)
  fail("${TARGET} compiled, and it must not:\n${output}")
elseif(NOT output MATCHES "${PATTERN}")
  fail("${TARGET} failed to compile, but not with /${PATTERN}/:\n${output}")
elseif(FIRST_ERROR)
  string(REGEX MATCH "[^\n]*error:[^\n]*" first "${output}")
  if(NOT first MATCHES "${PATTERN}")
    fail("${TARGET}: the first error is not /${PATTERN}/, but: ${first}\n${output}")
  endif()
endif()
finish("${TARGET}: refused with /${PATTERN}/")
