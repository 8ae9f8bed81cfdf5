# Installs the build tree into a fresh prefix, then builds and runs the
# consumer project against it. Run with cmake -P and:
#   BUILD_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CXX, CXX_FLAGS,
#   and for a cross build TOOLCHAIN and EMULATOR (a list)
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")

# Only the header and its package: the samples and the demo stay behind.
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
set(expected include/HeapPtr.h share/cmake/HeapPtr/HeapPtrConfig.cmake
             share/cmake/HeapPtr/HeapPtrConfigVersion.cmake share/cmake/HeapPtr/HeapPtrTargets.cmake)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()

set(configure ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}"
              "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(TOOLCHAIN)
  # A cross toolchain looks for packages in the target's root only.
  list(APPEND configure "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}" "-DHeapPtr_DIR=${prefix}/share/cmake/HeapPtr")
endif()
run(${configure} -B "${WORK_DIR}/build")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
file(GLOB consumer "${WORK_DIR}/build/consumer" "${WORK_DIR}/build/consumer.exe")
run(${EMULATOR} ${consumer})
# Windows writes its end of line as CRLF.
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL "deep copies\n")
  message(FATAL_ERROR "consumer printed: ${output}")
endif()

# The version file must turn away a request for another major version.
execute_process(COMMAND ${configure} -B "${WORK_DIR}/too-new" -DHEAPPTR_REQUIRED_VERSION=2.0
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "find_package(HeapPtr 2.0) accepted the 1.x package")
endif()
message(STATUS "installed package builds a consumer; version 2.0 is refused")
