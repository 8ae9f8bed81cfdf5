# Installs the build tree into a fresh prefix, then builds and runs the
# consumer project against it. Run with cmake -P and:
#   BUILD_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CXX, CXX_FLAGS,
#   and for a cross build TOOLCHAIN and EMULATOR (a list)
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")

include(${CMAKE_CURRENT_LIST_DIR}/Consumer.cmake)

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
build_and_run_consumer("${WORK_DIR}/build")

# The version file must turn away a request for another major version, and
# say so: a configure that fails for any other reason proves nothing. The
# request is the consumer's own, with 2.0 for 1.0.
set(too_new "${WORK_DIR}/too-new")
file(COPY "${CONSUMER_DIR}/" DESTINATION "${too_new}/source")
file(READ "${CONSUMER_DIR}/CMakeLists.txt" listfile)
string(REPLACE "find_package(HeapPtr 1.0 " "find_package(HeapPtr 2.0 " asking "${listfile}")
if(asking STREQUAL listfile)
  message(FATAL_ERROR "${CONSUMER_DIR}/CMakeLists.txt has no find_package(HeapPtr 1.0 ...) to turn into 2.0")
endif()
file(WRITE "${too_new}/source/CMakeLists.txt" "${asking}")
execute_process(COMMAND ${configure} -S "${too_new}/source" -B "${too_new}/build" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " message "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "find_package(HeapPtr 2.0) accepted the 1.x package")
elseif(NOT message MATCHES "compatible with requested version \"2\\.0\""
       OR NOT message MATCHES "HeapPtrConfig\\.cmake, version: 1\\.[0-9.]+")
  message(FATAL_ERROR "the configure asking for HeapPtr 2.0 failed, but not by refusing "
                      "the installed 1.x package for its version:\n${output}")
endif()
message(STATUS "installed package builds a consumer; version 2.0 is refused")
