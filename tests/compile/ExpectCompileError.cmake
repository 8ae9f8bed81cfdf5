# Builds CONTROL, which must succeed, then TARGET, the same source with the
# fault left in, which must fail with a message matching PATTERN. Run with
# cmake -P and: BUILD_DIR, CONTROL, TARGET, PATTERN.
cmake_minimum_required(VERSION 3.21)
function(build target)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

build(${CONTROL})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the control ${CONTROL} does not build, so the test proves nothing:\n${output}")
endif()
# A pattern that the control's own output matches would take any failure.
if(output MATCHES "${PATTERN}")
  message(FATAL_ERROR "/${PATTERN}/ matches what building the control ${CONTROL} printed, so it tells "
                      "no error apart:\n${output}")
endif()
build(${TARGET})
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, and it must not:\n${output}")
endif()
if(NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "${TARGET} failed to compile, but not with /${PATTERN}/:\n${output}")
endif()
message(STATUS "${TARGET}: refused with /${PATTERN}/")
