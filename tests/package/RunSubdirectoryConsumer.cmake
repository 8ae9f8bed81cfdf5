# Builds and runs the consumer project that adds this source tree with
# add_subdirectory. Run with cmake -P and:
#   SOURCE_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CXX, CXX_FLAGS,
#   and for a cross build TOOLCHAIN and EMULATOR (a list)
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(configure ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
              "-DHEAPPTR_SOURCE_DIR=${SOURCE_DIR}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(TOOLCHAIN)
  list(APPEND configure "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
run(${configure})
run(${CMAKE_COMMAND} --build "${WORK_DIR}")
file(GLOB consumer "${WORK_DIR}/consumer" "${WORK_DIR}/consumer.exe")
run(${EMULATOR} ${consumer})
# Windows writes its end of line as CRLF.
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL "deep copies\n")
  message(FATAL_ERROR "consumer printed: ${output}")
endif()
message(STATUS "a project that adds the source tree builds with strict warnings")
